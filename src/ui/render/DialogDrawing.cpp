/*
 * Draws dialog pages as on-screen forms. The frame paints the window, a caption strip and the
 * client area. Each control is then matched against its classes in a fixed order and drawn as a
 * button, check box, radio button, label, drop-down or sunken field. All controls start from one
 * text style taken from the control's font and enabled state. Callers shift controls by
 * DialogClientOrigin so they land inside the client area.
 */
#include "ui/render/DialogDrawing.h"

#include <QPainter>

#include "fr3model/ButtonControls.h"
#include "fr3model/DBLookupControl.h"
#include "fr3model/ListControls.h"
#include "fr3model/Page.h"
#include "fr3model/TextControls.h"
#include "ui/render/Colors.h"
#include "ui/render/Fonts.h"
#include "ui/render/TextBox.h"

namespace frx::render {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// What a control shows, read through its class's published properties.
QString ShownText(const TfrxDialogControl& c) {
    // The first String-kind property among Caption and Text wins; a property of another kind is
    // passed over.
    for (std::string_view name : {"Caption", "Text"}) {
        const PropInfo* p = FindProp(c, name);
        if (p && p->Kind == PropKind::String) return Q(p->Get(c).AsString());
    }
    // Only then are string lists tried, joined into lines by their Text(). A control with none of
    // these shows nothing.
    for (std::string_view name : {"Lines", "Items"}) {
        const PropInfo* p = FindProp(c, name);
        if (p && p->Kind == PropKind::StringList) return Q(p->Get(c).AsStrings()->Text());
    }
    return {};
}

TextBoxStyle ControlText(const TfrxDialogControl& c) {
    TextBoxStyle style;
    style.Font = ToQFont(c.Font());
    // A disabled control is always gray. An invalid colour, such as "no colour", falls back to
    // black on the next line.
    style.Color = c.Enabled ? ToQColor(c.Font().Color()) : QColor(Qt::gray);
    if (!style.Color.isValid()) style.Color = Qt::black;
    style.WordWrap = false;
    style.LineSpacing = 0;
    return style;
}

void Sunken(QPainter& painter, const QRectF& r, const QColor& fill) {
    // The fill goes first, and a 1-pixel gray border is drawn over its edge.
    painter.fillRect(r, fill);
    painter.setPen(QPen(QColor(122, 122, 122), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

void DropButton(QPainter& painter, const QRectF& r) {
    // For r = (0,0,100,21) the button strip is (83,1,16,19), inside the field's border.
    const QRectF b(r.right() - 17, r.top() + 1, 16, r.height() - 2);
    painter.fillRect(b, QColor(225, 225, 225));
    const QPointF c = b.center();
    painter.setBrush(Qt::black);
    // A down-pointing triangle, 8 wide and 4 high, around the strip's centre.
    painter.drawPolygon(QPolygonF{c + QPointF(-4, -2), c + QPointF(4, -2), c + QPointF(0, 2)});
}

void Mark(QPainter& painter, const QRectF& r, bool round, bool checked) {
    // A 13×13 box at the left edge, centred vertically; the text beside it starts 15 pixels in.
    const QRectF box(r.left(), r.center().y() - 6.5, 13, 13);
    painter.setPen(QColor(51, 51, 51));
    painter.setBrush(Qt::white);
    if (round) {
        painter.drawEllipse(box);
        if (checked) {
            painter.setBrush(Qt::black);
            // Insetting 4 on every side leaves a 5×5 dot.
            painter.drawEllipse(box.adjusted(4, 4, -4, -4));
        }
    } else {
        painter.drawRect(box);
        if (checked) painter.drawPolyline(QPolygonF{box.topLeft() + QPointF(3, 6), box.topLeft() + QPointF(5.5, 9.5),
                                                    box.topLeft() + QPointF(10, 3)});
    }
}

}  // namespace

QPointF DialogClientOrigin() {
    // The client area starts after the side frame horizontally, and after the caption plus the top
    // frame vertically.
    return {TfrxDialogPage::kFrameWidth, TfrxDialogPage::kFrameWidth + TfrxDialogPage::kCaptionHeight};
}

void DrawDialogFrame(QPainter& painter, const TfrxDialogPage& page) {
    const QRectF window(0, 0, page.Width(), page.Height());
    painter.fillRect(window, QColor(210, 220, 235));
    painter.setPen(QColor(100, 110, 130));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(window);
    // The caption strip runs between the side frames, and its height takes in the top frame.
    const QRectF caption(TfrxDialogPage::kFrameWidth, 0, window.width() - 2 * TfrxDialogPage::kFrameWidth,
                         TfrxDialogPage::kCaptionHeight + TfrxDialogPage::kFrameWidth);
    TextBoxStyle style;
    style.Font = ToQFont(page.Font());
    style.Vertical = Qt::AlignVCenter;
    style.WordWrap = false;
    DrawTextBox(painter, caption, Q(page.Caption), style);
    QColor client = ToQColor(page.Color);
    // A page with no colour gets a light gray client area.
    if (!client.isValid()) client = QColor(240, 240, 240);
    painter.fillRect(QRectF(DialogClientOrigin(), QSizeF(page.ClientWidth(), page.ClientHeight())), client);
}

void DrawDialogControl(QPainter& painter, const TfrxDialogControl& c, const QRectF& r) {
    // save and restore keep this control's pen, brush and fill from leaking into the next one.
    painter.save();
    TextBoxStyle text = ControlText(c);
    const QString shown = ShownText(c);
    // The first matching class wins; anything that matches none falls through to the sunken field
    // at the end.
    if (frxCast<TfrxButtonControl>(&c)) {
        painter.fillRect(r, QColor(225, 225, 225));
        painter.setPen(QColor(173, 173, 173));
        painter.drawRect(r);
        text.Horizontal = Qt::AlignHCenter;
        text.Vertical = Qt::AlignVCenter;
        DrawTextBox(painter, r, shown, text);
    } else if (const auto* check = frxCast<TfrxCheckBoxControl>(&c)) {
        Mark(painter, r, false, check->Checked());
        text.Vertical = Qt::AlignVCenter;
        DrawTextBox(painter, r.adjusted(15, 0, 0, 0), shown, text);
    } else if (const auto* radio = frxCast<TfrxRadioButtonControl>(&c)) {
        Mark(painter, r, true, radio->Checked);
        text.Vertical = Qt::AlignVCenter;
        DrawTextBox(painter, r.adjusted(15, 0, 0, 0), shown, text);
    } else if (frxCast<TfrxLabelControl>(&c)) {
        text.WordWrap = true;
        text.GapX = text.GapY = 0;
        DrawTextBox(painter, r, shown, text);
    } else if (frxCast<TfrxComboBoxControl>(&c) || frxCast<TfrxDBLookupComboBox>(&c) ||
               frxCast<TfrxDateEditControl>(&c)) {
        Sunken(painter, r, Qt::white);
        DropButton(painter, r);
        text.Vertical = Qt::AlignVCenter;
        // Drop-downs show only the first line of their text, and keep 17 pixels on the right for
        // the button.
        DrawTextBox(painter, r.adjusted(0, 0, -17, 0), shown.section('\n', 0, 0), text);
    } else {
        // Edits, memos and list boxes: a sunken white field with their text.
        QColor fill = ToQColor(c.Color());
        // Unlike the other kinds, this one honours the control's own colour, with white when it
        // has none.
        Sunken(painter, r, fill.isValid() ? fill : QColor(Qt::white));
        DrawTextBox(painter, r, shown, text);
    }
    painter.restore();
}

}  // namespace frx::render
