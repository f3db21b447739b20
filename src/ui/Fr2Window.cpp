/*
 * Shows a parsed FR2 template: a table of its records with their conversion outcome, one drawn tab
 * per page, and a comparison tab. The comparison tab draws an FR2 page beside its converted FR3
 * page, with each change marked in color and listed in a table. Selecting a record sets
 * FSelectedOffset, which each page canvas draws as the highlight, and switches to that record's
 * page tab. Clicking a page selects the record under the mouse. The canvases' callbacks keep
 * pointers into FPages and FTemplate, so their elements must stay in place while the window lives.
 * ApplyZoom hands one zoom to every canvas.
 */
#include "ui/Fr2Window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "fr3model/Page.h"
#include "ui/PageCanvas.h"
#include "ui/render/ConversionDiff.h"
#include "ui/render/Fr2PageDrawing.h"
#include "ui/render/PageDrawing.h"

namespace frx::ui {

namespace {

// Horizontal gap, in unzoomed page units, between the FR2 page and its conversion.
constexpr double kCompareGap = 24;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Known record types get a name. Any other type shows its number.
QString TypeText(const RecordLogEntry& r) {
    switch (r.Type) {
        case 0: return Fr2Window::tr("文本");
        case 1: return Fr2Window::tr("图片");
        case 2: return Fr2Window::tr("带区");
        case 3: return Fr2Window::tr("子报表");
        case 4: return Fr2Window::tr("线条");
        case 10: return Fr2Window::tr("插件");
        case 252: return Fr2Window::tr("报表信息");
        case 253: return Fr2Window::tr("结束标记");
        case 254: return Fr2Window::tr("数据字典");
        case 255: return Fr2Window::tr("页面");
        default: return Fr2Window::tr("类型 %1").arg(r.Type);
    }
}

// `stopped`: why the conversion ended, for the record it ended in.
QString ResultText(const RecordLogEntry& r, const std::string& stopped) {
    // For example, a record that ended the conversion after creating "Memo1", with one warning,
    // reads "转换中止: …; Memo1; 警告: …".
    QStringList parts;
    if (r.EndedConversion) parts << Fr2Window::tr("转换中止: %1").arg(Q(stopped));
    switch (r.Result) {
        case RecordLogEntry::Outcome::Created:
            for (const std::string& c : r.Created) parts << Q(c);
            break;
        case RecordLogEntry::Outcome::Skipped: parts << Fr2Window::tr("跳过"); break;
        case RecordLogEntry::Outcome::Error: parts << Fr2Window::tr("错误: %1").arg(Q(r.Error)); break;
        case RecordLogEntry::Outcome::Read: parts << Fr2Window::tr("已读取"); break;
    }
    for (const std::string& note : r.Notes) parts << Q(note);
    for (const std::string& warning : r.Warnings) parts << "警告: " + Q(warning);
    return parts.join("; ");
}

QString RectText(const QRectF& r) {
    // e.g. (10, 20, 100, 30) gives "10, 20, 100 × 30".
    return QString("%1, %2, %3 × %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The most telling change first.
QColor ChangeColor(int kinds) {
    // Red outranks teal, and teal outranks purple. Moved|Renamed is teal; orange is left for
    // changes with none of these four kinds.
    if (kinds & (render::ckUnreadable | render::ckDropped | render::ckSkipped)) return QColor(220, 30, 30);
    if (kinds & render::ckRenamed) return QColor(0, 150, 150);
    if (kinds & render::ckResized) return QColor(150, 60, 200);
    return QColor(255, 140, 0);
}

// Words come in a fixed order, joined with "、".
QString ChangeText(int kinds) {
    QStringList words;
    if (kinds & render::ckMoved) words << Fr2Window::tr("移动");
    if (kinds & render::ckResized) words << Fr2Window::tr("改变大小");
    if (kinds & render::ckRenamed) words << Fr2Window::tr("改名");
    if (kinds & render::ckDropped) words << Fr2Window::tr("丢弃");
    if (kinds & render::ckSkipped) words << Fr2Window::tr("跳过");
    if (kinds & render::ckUnreadable) words << Fr2Window::tr("无法读取");
    return words.join(Fr2Window::tr("、"));
}

}  // namespace

Fr2Window::Fr2Window(render::Fr2Template fr2, const QString& path, QWidget* parent)
    : TemplateDialog("Fr2Window", parent), FTemplate(std::move(fr2)) {
    // Filled once, before any canvas takes a pointer into it.
    FPages = FTemplate.Pages();
    setWindowTitle(Fr2Window::tr("FR2 模板 - %1").arg(QFileInfo(path).fileName()));

    QToolBar* toolBar = NewZoomToolBar();

    FRecords = new QTableWidget(0, 6);
    FRecords->setHorizontalHeaderLabels({Fr2Window::tr("偏移"), Fr2Window::tr("类型"), Fr2Window::tr("类"), Fr2Window::tr("名称"), Fr2Window::tr("位置"), Fr2Window::tr("转换结果")});
    FRecords->horizontalHeader()->setStretchLastSection(true);
    FRecords->verticalHeader()->hide();
    FRecords->setSelectionBehavior(QAbstractItemView::SelectRows);
    FRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    FRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FillRecords();
    // Only the new row matters; the slot ignores the other arguments.
    connect(FRecords, &QTableWidget::currentCellChanged, this, [this](int row) { SelectRecord(row); });

    FTabs = new QTabWidget;
    for (std::size_t i = 0; i < FPages.size(); ++i) {
        const render::Fr2Page* page = &FPages[i];
        // Each paint reads FSelectedOffset anew, so update() is enough to move the highlight.
        auto* canvas = new PageCanvas([page] { return render::Fr2PageSize(*page); },
                                      [this, page](QPainter& p) {
                                          render::Fr2DrawOptions options;
                                          options.SelectedOffset = FSelectedOffset;
                                          render::DrawFr2Page(p, *page, options);
                                      });
        // Non-band records are tried before bands, each newest-first, with a 2-unit margin. The
        // record found is matched to its table row by address, since rows follow the order of
        // Records. selectRow then fires currentCellChanged, and that runs SelectRecord.
        connect(canvas, &PageCanvas::Pressed, this, [this, page](QPointF pos) {
            // The top-most record under the mouse, bands last.
            for (int pass = 0; pass < 2; ++pass)
                for (auto it = page->Objects.rbegin(); it != page->Objects.rend(); ++it)
                    if (((*it)->Type == 2) == (pass == 1) && render::Fr2RecordRect(*page, **it).adjusted(-2, -2, 2, 2).contains(pos))
                        for (int row = 0; row < FRecords->rowCount(); ++row)
                            if (&FTemplate.Records[static_cast<std::size_t>(row)] == *it) return FRecords->selectRow(row);
        });
        FCanvases.push_back(canvas);
        FTabs->addTab(Scrolled(canvas), Fr2Window::tr("第 %1 页").arg(i + 1));
    }

    // The comparison: the FR2 page and its conversion side by side at one scale.
    FComparePage = new QComboBox;
    // Combo index equals page index.
    for (std::size_t i = 0; i < FPages.size(); ++i) FComparePage->addItem(Fr2Window::tr("第 %1 页").arg(i + 1));
    FCompareCanvas = new PageCanvas(
        [this]() -> QSizeF {
            // A placeholder size when the template has no pages.
            if (FPages.empty()) return {100, 100};
            const render::Fr2Page& page = FPages[static_cast<std::size_t>(FCompared)];
            const QSizeF left = render::Fr2PageSize(page);
            const TfrxPage* converted = render::ConvertedPage(FTemplate, page);
            // Without a converted page the right side is empty, so the width is the FR2 page plus
            // the gap.
            const QSizeF right = converted ? render::PageSize(*converted) : QSizeF();
            // e.g. left 600×800 and right 620×790 give 600+24+620 × 800 = 1244×800.
            return {left.width() + kCompareGap + right.width(), std::max(left.height(), right.height())};
        },
        [this](QPainter& p) {
            if (FPages.empty()) return;
            const render::Fr2Page& page = FPages[static_cast<std::size_t>(FCompared)];
            render::Fr2DrawOptions fr2;
            render::PageDrawOptions fr3;
            // The comparison is recomputed on every paint. Marks are keyed by record offset on the
            // FR2 side and by component on the FR3 side.
            for (const render::ConversionChange& c : render::CompareConversion(FTemplate, page)) {
                fr2.Marks[c.Record->Offset] = ChangeColor(c.Kinds);
                if (c.Component) fr3.Marks[c.Component] = ChangeColor(c.Kinds);
            }
            fr2.SelectedOffset = FSelectedOffset;
            render::DrawFr2Page(p, page, fr2);
            if (const TfrxPage* converted = render::ConvertedPage(FTemplate, page)) {
                // Shifts the FR3 page right past the FR2 page and the gap.
                p.translate(render::Fr2PageSize(page).width() + kCompareGap, 0);
                render::DrawPage(p, *converted, fr3);
            }
        });
    FChanges = new QTableWidget(0, 5);
    FChanges->setHorizontalHeaderLabels({Fr2Window::tr("FR2 名称"), Fr2Window::tr("FR3 名称"), Fr2Window::tr("变化"), Fr2Window::tr("FR2 位置"), Fr2Window::tr("FR3 位置")});
    FChanges->horizontalHeader()->setStretchLastSection(true);
    FChanges->verticalHeader()->hide();
    FChanges->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* compare = new QWidget;
    auto* compareLayout = new QVBoxLayout(compare);
    compareLayout->addWidget(FComparePage);
    auto* compareSplit = new QSplitter(Qt::Vertical);
    compareSplit->addWidget(Scrolled(FCompareCanvas));
    compareSplit->addWidget(FChanges);
    compareSplit->setStretchFactor(0, 1);
    compareLayout->addWidget(compareSplit);
    FTabs->addTab(compare, Fr2Window::tr("对比"));
    connect(FComparePage, &QComboBox::currentIndexChanged, this, &Fr2Window::ShowComparison);

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(FRecords);
    split->addWidget(FTabs);
    split->setStretchFactor(1, 1);
    split->setSizes({520, 760});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(toolBar);
    // A template whose conversion stopped shows the reason in a red banner above the tables.
    if (!FTemplate.Error.empty()) {
        auto* stopped = new QLabel(Fr2Window::tr("转换中止: %1").arg(Q(FTemplate.Error)));
        stopped->setStyleSheet("color: #c00000");
        stopped->setWordWrap(true);
        layout->addWidget(stopped);
    }
    layout->addWidget(split);

    RestoreSizeAndZoom(QSize(1320, 860));
    // Fills the change table for the first page. This returns at once when there are no pages.
    ShowComparison(0);
}

Fr2Window::~Fr2Window() = default;

void Fr2Window::FillRecords() {
    // Row i is record i; SelectRecord and the canvas click rely on this.
    FRecords->setRowCount(static_cast<int>(FTemplate.Records.size()));
    for (std::size_t i = 0; i < FTemplate.Records.size(); ++i) {
        const RecordLogEntry& r = FTemplate.Records[i];
        // The position stays blank for records without a view.
        const QString bounds = r.HasView ? RectText(QRectF(r.View.Left, r.View.Top, r.View.Width, r.View.Height)) : QString();
        const QStringList cells{QString::number(r.Offset), TypeText(r), Q(r.ClassName), Q(r.View.Name), bounds,
                                ResultText(r, FTemplate.Error)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Rows of failed records, and of the record that ended the conversion, get a pink
            // background.
            if (r.Result == RecordLogEntry::Outcome::Error || r.EndedConversion) item->setBackground(QColor(255, 210, 210));
            FRecords->setItem(static_cast<int>(i), column, item);
        }
    }
    FRecords->resizeColumnsToContents();
}

void Fr2Window::SelectRecord(int row) {
    // The row is -1 when the selection is cleared.
    if (row < 0 || row >= static_cast<int>(FTemplate.Records.size())) return;
    const RecordLogEntry& r = FTemplate.Records[static_cast<std::size_t>(row)];
    FSelectedOffset = r.Offset;
    // Skips reselecting when the change came from the table itself.
    if (FRecords->currentRow() != row) FRecords->selectRow(row);
    // Show the page the record lies on (the compare view stays if it is showing).
    if (r.PageIndex >= 0 && r.PageIndex < static_cast<int>(FPages.size()) && FTabs->currentIndex() < static_cast<int>(FPages.size()))
        FTabs->setCurrentIndex(r.PageIndex);
    UpdateCanvases();
}

void Fr2Window::ShowComparison(int page) {
    if (page < 0 || page >= static_cast<int>(FPages.size())) return;
    FCompared = page;
    const std::vector<render::ConversionChange> changes = render::CompareConversion(FTemplate, FPages[static_cast<std::size_t>(page)]);
    FChanges->setRowCount(static_cast<int>(changes.size()));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const render::ConversionChange& c = changes[i];
        const QStringList cells{Q(c.Fr2Name), Q(c.Fr3Name), ChangeText(c.Kinds), RectText(c.Fr2Rect),
                                c.Component ? RectText(c.Fr3Rect) : QString()};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setForeground(ChangeColor(c.Kinds));
            FChanges->setItem(static_cast<int>(i), column, item);
        }
    }
    FCompareCanvas->SetZoom(Zoom());
    UpdateCanvases();
}

void Fr2Window::UpdateCanvases() {
    for (PageCanvas* c : FCanvases) c->update();
    FCompareCanvas->update();
}

void Fr2Window::ApplyZoom(double zoom) {
    for (PageCanvas* c : FCanvases) c->SetZoom(zoom);
    FCompareCanvas->SetZoom(zoom);
}

void Fr2Window::FitWidth() {
    const int index = FTabs->currentIndex();
    // Page tabs are scroll areas. The comparison tab is a plain widget, so the cast gives null
    // there.
    auto* area = qobject_cast<QScrollArea*>(FTabs->widget(index));
    if (index < 0 || index >= static_cast<int>(FPages.size()) || !area) {
        // The comparison fits both pages.
        const QSizeF both = FPages.empty() ? QSizeF(100, 100) : FCompareCanvas->sizeHint() / Zoom();
        SetZoom(FitWidthZoom(both.width(), FTabs->width()));
        return;
    }
    // A page tab fits its own page to the visible width of its scroll area.
    SetZoom(FitWidthZoom(render::Fr2PageSize(FPages[static_cast<std::size_t>(index)]).width(), area->viewport()->width()));
}

}  // namespace frx::ui
