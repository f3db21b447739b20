/*
 * Draws an FR2 page straight from the conversion log's records, without the converted report. The
 * page size comes from the page record, or from the reach of the controls on dialog pages. The
 * background is painted first, then bands, then every other object over them, then mark outlines
 * and finally the selection outline. Record positions come from each record's view fields and are
 * shifted by the client origin on dialog pages.
 */
#include "ui/render/Fr2PageDrawing.h"

#include <QPainter>
#include <array>

#include "fr3model/Font.h"
#include "fr3model/Frame.h"
#include "fr3model/Page.h"
#include "ui/render/Colors.h"
#include "ui/render/DialogDrawing.h"
#include "ui/render/Fonts.h"
#include "ui/render/FrameAndFill.h"
#include "ui/render/GraphicImage.h"
#include "ui/render/LabelledBox.h"
#include "ui/render/Outline.h"
#include "ui/render/TextBox.h"

namespace frx::render {

namespace {

// Record types not listed here, such as add-ins (10), are drawn as labelled boxes named by their
// class.
enum Fr2RecordType { kMemo = 0, kPicture = 1, kBand = 2, kSubreport = 3, kLine = 4, kAddIn = 10 };

// FR2 band types, by the low byte of the band record's frame-type word.
constexpr std::array<const char*, 22> kBandTypeNames = {
    "报表标题", "报表汇总", "页头", "页脚", "主项头", "主项数据", "主项脚", "明细头",
    "明细数据", "明细脚", "子明细头", "子明细数据", "子明细脚", "覆盖层", "栏头", "栏脚",
    "分组头", "分组脚", "交叉头", "交叉数据", "交叉脚", "子带",
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A page is a dialog only when its page record carries page fields with the Dialog flag set.
bool IsDialog(const Fr2Page& page) { return page.PageRecord && page.PageRecord->HasPage && page.PageRecord->Page.Dialog; }

QRectF RawRect(const Fr2Page& page, const RecordLogEntry& r) {
    const ViewLogFields& v = r.View;
    QPointF at(v.Left, v.Top);
    if (IsDialog(page)) at += DialogClientOrigin();
    // Width and height can be negative, and the rectangle is left un-normalized here because lines
    // need the raw direction.
    return {at, QSizeF(v.Width, v.Height)};
}

// The FR2 frame: the record's frame bits with one width, colour and style for all sides.
TfrxFrame FrameOf(const ViewLogFields& v) {
    TfrxFrame frame;
    frame.SetColor(v.FrameColor);
    frame.SetWidth(v.FrameWidth);
    // Styles beyond fsDouble fall back to solid.
    frame.SetStyle(v.FrameStyle <= static_cast<int>(TfrxFrameStyle::fsDouble) ? static_cast<TfrxFrameStyle>(v.FrameStyle)
                                                                              : TfrxFrameStyle::fsSolid);
    // FR2 frame bits: right, bottom, left, top.
    const int bits = v.FrameTyp;
    // Frame bits 10 (binary 1010) give bottom and top.
    frame.Typ = (bits & 1 ? ftRight : 0) | (bits & 2 ? ftBottom : 0) | (bits & 4 ? ftLeft : 0) | (bits & 8 ? ftTop : 0);
    return frame;
}

void DrawMemo(QPainter& painter, const RecordLogEntry& r, const QRectF& rect) {
    const ViewLogFields& v = r.View;
    if (!IsNoColor(v.FillColor)) painter.fillRect(rect, ToQColor(v.FillColor));
    TextBoxStyle style;
    if (r.HasFont) {
        const FontLogFields& f = r.Font;
        style.Font = ToQFont(f.Name, f.Size, f.Style, f.Charset);
        style.Color = ToQColor(f.Color);
        // The low two bits choose the horizontal alignment; 0 keeps the style's default.
        switch (f.Alignment & 3) {
            case 1: style.Horizontal = Qt::AlignRight; break;
            case 2: style.Horizontal = Qt::AlignHCenter; break;
            case 3: style.Horizontal = Qt::AlignJustify; break;
            default: break;
        }
        if (f.Alignment & 4) style.Rotation = 90;
        if (f.Alignment & 8) style.Vertical = Qt::AlignVCenter;
        // When bits 8 and 16 are both set, bottom wins because it is assigned last.
        if (f.Alignment & 16) style.Vertical = Qt::AlignBottom;
    }
    // Flags bit 2 turns on word wrap and bit 4 word breaking.
    style.WordWrap = (v.Flags & 2) != 0;
    style.WordBreak = (v.Flags & 4) != 0;
    QStringList lines;
    for (const std::string& line : v.Text) lines << Q(line);
    // A font colour of "no colour" gives an invalid colour, and the text is then skipped.
    if (style.Color.isValid()) DrawTextBox(painter, rect, lines.join('\n'), style);
    // The frame is drawn last, over the fill and the text.
    DrawFrame(painter, rect, FrameOf(v));
}

void DrawLine(QPainter& painter, const RecordLogEntry& r, const QRectF& raw) {
    // FR2 lines run along the longer side of their box.
    const ViewLogFields& v = r.View;
    const TfrxFrame frame = FrameOf(v);
    LineLook line = LookOf(frame);
    // Lines are at least one pixel wide, even with a frame width of zero.
    line.Width = std::max(1.0, line.Width);
    const QPointF a = raw.topLeft();
    // A box 200 wide and 1 high draws a horizontal line to (x+200, y); equal extents go
    // horizontal; a negative extent draws left or up from the raw corner.
    const QPointF b = std::abs(v.Width) >= std::abs(v.Height) ? QPointF(a.x() + v.Width, a.y()) : QPointF(a.x(), a.y() + v.Height);
    DrawStyledLine(painter, a, b, line);
}

void DrawPicture(QPainter& painter, const RecordLogEntry& r, const QRectF& rect) {
    const ViewLogFields& v = r.View;
    if (!IsNoColor(v.FillColor)) painter.fillRect(rect, ToQColor(v.FillColor));
    // With no picture, or one that does not decode, a labelled placeholder is drawn instead,
    // naming metafiles as such.
    const QImage image = r.HasPicture ? DecodeGraphic(r.Picture.Kind, r.Picture.Bytes) : QImage();
    if (image.isNull())
        DrawLabelledBox(painter, rect, "TfrPictureView " + Q(v.Name) + (r.HasPicture && r.Picture.Kind == TGraphicKind::Metafile ? "\nTMetafile" : ""));
    else
        DrawImage(painter, rect, image, (v.Flags & 1) != 0, (v.Flags & 4) != 0, (v.Flags & 2) != 0);
    DrawFrame(painter, rect, FrameOf(v));
}

void DrawBand(QPainter& painter, const RecordLogEntry& r, const QRectF& rect, bool label) {
    painter.fillRect(rect, QColor(250, 247, 240));
    QPen edge(QColor(200, 180, 140), 0, Qt::DashLine);
    // A cosmetic pen stays one device pixel wide at any zoom.
    edge.setCosmetic(true);
    painter.setPen(edge);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (!label) return;
    // The low byte of the frame-type word is the band type; a value past the name table is shown
    // as its number.
    const unsigned type = r.View.FrameTyp & 0xFF;
    const QString kind = type < kBandTypeNames.size() ? QString::fromUtf8(kBandTypeNames[type]) : QString::number(type);
    DrawTextBox(painter, rect, Q(r.View.Name) + ": " + kind, CaptionStyle(QColor(160, 130, 80), 9));
}

void DrawRecord(QPainter& painter, const Fr2Page& page, const RecordLogEntry& r, bool bandLabels) {
    // Lines get the raw rectangle to keep their direction; every other kind gets the normalized
    // one.
    const QRectF raw = RawRect(page, r), rect = raw.normalized();
    switch (r.Type) {
        case kBand: DrawBand(painter, r, rect, bandLabels); break;
        case kMemo: DrawMemo(painter, r, rect); break;
        case kLine: DrawLine(painter, r, raw); break;
        case kPicture: DrawPicture(painter, r, rect); break;
        case kSubreport: DrawLabelledBox(painter, rect, "TfrSubReportView " + Q(r.View.Name)); break;
        default:
            DrawLabelledBox(painter, rect, (r.ClassName.empty() ? QString::number(r.Type) : Q(r.ClassName)) + " " + Q(r.View.Name));
            break;
    }
}

}  // namespace

QSizeF Fr2PageSize(const Fr2Page& page) {
    // Without page fields the default is 794×1123 pixels.
    if (!page.PageRecord || !page.PageRecord->HasPage) return {794, 1123};
    const PageLogFields& p = page.PageRecord->Page;
    if (p.Dialog) {
        // A form as large as its controls reach.
        QRectF all(QPointF(), QSizeF(300, 200));
        for (const RecordLogEntry* r : page.Objects) all |= RawRect(page, *r).normalized();
        return all.adjusted(0, 0, TfrxDialogPage::kFrameWidth, TfrxDialogPage::kFrameWidth).size();
    }
    // Paper sizes are in millimetres and are turned into page pixels.
    return {p.PaperWidth * kPixelsPerMm, p.PaperHeight * kPixelsPerMm};
}

QRectF Fr2RecordRect(const Fr2Page& page, const RecordLogEntry& record) { return RawRect(page, record).normalized(); }

void DrawFr2Page(QPainter& painter, const Fr2Page& page, const Fr2DrawOptions& options) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = Fr2PageSize(page);
    if (IsDialog(page)) {
        // These are the same window and client colours that DrawDialogFrame uses. The client area
        // loses the frames on both sides, and the caption plus both frames vertically.
        painter.fillRect(QRectF(QPointF(), size), QColor(210, 220, 235));
        painter.fillRect(QRectF(DialogClientOrigin(), size - QSizeF(2 * TfrxDialogPage::kFrameWidth,
                                                                    DialogClientOrigin().y() + TfrxDialogPage::kFrameWidth)),
                         QColor(240, 240, 240));
    } else {
        painter.fillRect(QRectF(QPointF(), size), Qt::white);
        if (page.PageRecord && page.PageRecord->HasPage) {
            const PageLogFields& p = page.PageRecord->Page;
            QPen margins(QColor(190, 190, 190), 0, Qt::DotLine);
            margins.setCosmetic(true);
            painter.setPen(margins);
            // Margins are used in the order left, top, right, bottom, each in millimetres.
            painter.drawRect(QRectF(QPointF(p.Margins[0], p.Margins[1]) * kPixelsPerMm,
                                    QPointF(p.PaperWidth - p.Margins[2], p.PaperHeight - p.Margins[3]) * kPixelsPerMm));
        }
    }
    // Bands are drawn first so that the objects on them paint over their background.
    for (const RecordLogEntry* r : page.Objects)
        if (r->Type == kBand) DrawRecord(painter, page, *r, options.BandLabels);
    for (const RecordLogEntry* r : page.Objects)
        if (r->Type != kBand) DrawRecord(painter, page, *r, options.BandLabels);
    // Each mark outlines every record at its offset, grown by one pixel so that it clears the
    // selection outline.
    for (const auto& [offset, color] : options.Marks)
        for (const RecordLogEntry* r : page.Objects)
            if (r->Offset == offset) DrawOutline(painter, Fr2RecordRect(page, *r).adjusted(-1, -1, 1, 1), color, false);
    // The selection is drawn last, so it stays on top of any mark.
    for (const RecordLogEntry* r : page.Objects)
        if (r->Offset == options.SelectedOffset) DrawOutline(painter, Fr2RecordRect(page, *r), kSelectionColor, true);
    painter.restore();
}

}  // namespace frx::render
