/*
 * Shows one loaded report for viewing and editing, and keeps the model, the widgets and the undo
 * stack in step. The constructor builds a tree whose items carry raw component pointers. It also
 * builds one canvas per page and the script, variable, data-set and warning views. Select is the
 * single point that moves the selection into the tree, the page tab, the property list and the
 * canvases. Property, script, variable and mouse edits change the model at once and then push an
 * undo command whose callback reapplies text through SetScript or SetVariableText, or calls
 * Refresh. FSyncing and FFillingViews stop the signals raised by programmatic updates from being
 * taken as user edits.
 */
#include "ui/Fr3Window.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "fr3model/Band.h"
#include "fr3model/DataSetItems.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3model/Variables.h"
#include "fr3xml/ReportSaving.h"
#include "ui/EditCommands.h"
#include "ui/GeneralError.h"
#include "ui/PageCanvas.h"
#include "ui/PropertyDelegate.h"
#include "ui/UserDialogs.h"
#include "ui/render/PageDrawing.h"

namespace frx::ui {

namespace {

// Tree items for components store the component's address under this role. The variable and
// data-set entries store nothing, so reading the role gives a null pointer for them.
constexpr int kComponentRole = Qt::UserRole;
constexpr int kScriptEditId = 1;  // typing in the script is undone as a whole
// A press counts as grabbing the resize handle when it lies within this distance of the
// bottom-right corner on both axes. With the corner at (120, 80), a press at (124, 77) resizes,
// but a press at (126, 80) does not.
constexpr double kHandleReach = 5;  // page pixels around the corner handle

// The explicit length means the view need not be null-terminated.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The script as the editor holds it: lines ended by LF.
QString ScriptShown(const TfrxReport& report) { return Q(report.ScriptText.Text()).replace("\r\n", "\n"); }

// Category entries are named with a leading blank and have no value.
bool IsCategory(const TfrxVariable& v) { return v.Name.starts_with(' '); }

// An unnamed component is labelled "-" followed by its class name in parentheses. Refresh rebuilds
// these labels after a rename.
QString ItemText(const TfrxComponent& c) { return Q(c.Name().empty() ? std::string("-") : c.Name()) + "  (" + Q(c.ClassName()) + ")"; }

// Bands and pages stay where the layout puts them.
bool CanDrag(const TfrxComponent* c) { return c && !frxCast<TfrxBand>(c) && !frxCast<TfrxPage>(c); }

}  // namespace

// The views are filled before their change signals are connected, so the initial fill cannot push
// undo commands. The page-tab loop at the end runs after Select(report), so the tab it picks is
// the one that stays.
Fr3Window::Fr3Window(std::unique_ptr<TfrxReport> report, const QString& path, QWidget* parent)
    : TemplateDialog("Fr3Window", parent), FReport(std::move(report)), FPath(path) {
    setWindowTitle(Fr3Window::tr("FR3 模板 - %1").arg(QFileInfo(path).fileName()));
    FUndo = new QUndoStack(this);

    QToolBar* toolBar = NewZoomToolBar();
    toolBar->addSeparator();
    QAction* undo = FUndo->createUndoAction(this, Fr3Window::tr("撤销"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = FUndo->createRedoAction(this, Fr3Window::tr("重做"));
    redo->setShortcut(QKeySequence::Redo);
    toolBar->addAction(undo);
    toolBar->addAction(redo);
    toolBar->addSeparator();
    toolBar->addAction(Fr3Window::tr("另存为…"), this, &Fr3Window::SaveAsDialog);

    FTree = new QTreeWidget;
    FTree->setHeaderLabel(Fr3Window::tr("组件"));
    FPageTabs = new QTabWidget;
    FProperties = new QTableWidget(0, 2);
    FProperties->setHorizontalHeaderLabels({Fr3Window::tr("属性"), Fr3Window::tr("值")});
    FProperties->horizontalHeader()->setStretchLastSection(true);
    FProperties->verticalHeader()->hide();
    FProperties->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::SelectedClicked);
    // The row getter returns a pointer into FRows only for an index in range. FillProperties
    // replaces FRows, so that pointer is good only until the next fill. Accepted text goes through
    // ApplyRow.
    FProperties->setItemDelegateForColumn(
        1, new PropertyDelegate([this](int row) { return row >= 0 && row < static_cast<int>(FRows.size()) ? &FRows[row] : nullptr; },
                                [this](int row, const QString& text) { ApplyRow(row, text); }, this));

    FScript = new QPlainTextEdit;
    FScript->setLineWrapMode(QPlainTextEdit::NoWrap);
    FScript->setUndoRedoEnabled(false);  // the window's undo covers it
    FVariables = new QTableWidget(0, 2);
    FVariables->setHorizontalHeaderLabels({Fr3Window::tr("名称"), Fr3Window::tr("值")});
    FVariables->horizontalHeader()->setStretchLastSection(true);
    FVariables->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::SelectedClicked);
    FDataSets = new QListWidget;
    FWarnings = new QListWidget;
    auto* views = new QTabWidget;
    views->addTab(FScript, Fr3Window::tr("脚本"));
    views->addTab(FVariables, Fr3Window::tr("变量"));
    views->addTab(FDataSets, Fr3Window::tr("数据集"));
    views->addTab(FWarnings, Fr3Window::tr("加载警告"));

    // Canvas i, tab i and page i correspond. OnPressed and FitWidth rely on this by using the tab
    // or canvas index as the page index. The paint lambda reads FSelected at draw time, so the
    // highlight follows Select without rebuilding the canvas.
    for (std::size_t i = 0; i < FReport->PagesCount(); ++i) {
        TfrxPage* page = FReport->Pages(i);
        auto* canvas = new PageCanvas([page] { return render::PageSize(*page); },
                                      [this, page](QPainter& p) {
                                          render::PageDrawOptions options;
                                          options.Selected = FSelected;
                                          render::DrawPage(p, *page, options);
                                      });
        const int index = static_cast<int>(i);
        // Only Pressed needs to know the page; dragging and releasing act on FSelected, whichever
        // page it is on.
        connect(canvas, &PageCanvas::Pressed, this, [this, index](QPointF pos) { OnPressed(index, pos); });
        connect(canvas, &PageCanvas::Dragged, this, &Fr3Window::OnDragged);
        connect(canvas, &PageCanvas::Released, this, &Fr3Window::OnReleased);
        FCanvases.push_back(canvas);
        // A page with an empty name is labelled by its class name.
        FPageTabs->addTab(Scrolled(canvas), Q(page->Name().empty() ? std::string(page->ClassName()) : page->Name()));
    }

    auto* main = new QSplitter(Qt::Horizontal);
    main->addWidget(FTree);
    main->addWidget(FPageTabs);
    main->addWidget(FProperties);
    main->setStretchFactor(1, 1);
    main->setSizes({220, 700, 300});
    auto* outer = new QSplitter(Qt::Vertical);
    outer->addWidget(main);
    outer->addWidget(views);
    outer->setStretchFactor(0, 1);
    outer->setSizes({600, 160});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(toolBar);
    layout->addWidget(outer);

    BuildTree();
    FillReportViews();
    connect(FTree, &QTreeWidget::itemSelectionChanged, this, &Fr3Window::OnTreeSelection);
    connect(FScript, &QPlainTextEdit::textChanged, this, &Fr3Window::OnScriptEdited);
    connect(FVariables, &QTableWidget::itemChanged, this, &Fr3Window::OnVariableEdited);
    RestoreSizeAndZoom(QSize(1280, 860));
    Select(FReport.get());
    // Loading puts the data page first; one opens a report for its own pages.
    for (std::size_t i = 0; i < FReport->PagesCount(); ++i)
        if (!frxCast<TfrxDataPage>(FReport->Pages(i))) {
            // The first page that is not a data page is shown; if every page is a data page,
            // Select's choice stands.
            FPageTabs->setCurrentIndex(static_cast<int>(i));
            break;
        }
}

Fr3Window::~Fr3Window() = default;

// The report is the root, and each of its Objects becomes a top-level page item. The children of
// FVariablesNode are created in the same order as Variables, so child(row) matches table row row,
// which SetVariableText relies on.
void Fr3Window::BuildTree() {
    FTree->clear();
    auto* root = new QTreeWidgetItem(FTree, {ItemText(*FReport)});
    root->setData(0, kComponentRole, QVariant::fromValue(static_cast<void*>(FReport.get())));
    for (TfrxComponent* page : FReport->Objects()) AddTreeItems(root, *page);
    FVariablesNode = new QTreeWidgetItem(root, {Fr3Window::tr("变量")});
    for (const auto& v : FReport->Variables) new QTreeWidgetItem(FVariablesNode, {Q(v->Name)});
    auto* dataSets = new QTreeWidgetItem(root, {Fr3Window::tr("数据集")});
    for (const auto& d : FReport->DataSets) new QTreeWidgetItem(dataSets, {Q(d->DataSetName())});
    FTree->expandToDepth(2);
}

// Adds the subtree depth-first in Objects order, each item tagged with its component's address.
void Fr3Window::AddTreeItems(QTreeWidgetItem* parent, TfrxComponent& component) {
    auto* item = new QTreeWidgetItem(parent, {ItemText(component)});
    item->setData(0, kComponentRole, QVariant::fromValue(static_cast<void*>(&component)));
    for (TfrxComponent* child : component.Objects()) AddTreeItems(item, *child);
}

// FFillingViews is set while rows are inserted because setItem raises itemChanged, which would
// otherwise reach OnVariableEdited. Category rows get a value cell that cannot be edited.
void Fr3Window::FillReportViews() {
    ShowScript();
    FFillingViews = true;
    FVariables->setRowCount(0);
    for (const auto& v : FReport->Variables) {
        const int row = FVariables->rowCount();
        FVariables->insertRow(row);
        FVariables->setItem(row, 0, new QTableWidgetItem(Q(v->Name)));
        auto* value = new QTableWidgetItem(Q(v->Value.ToText()));
        if (IsCategory(*v)) value->setFlags(value->flags() & ~Qt::ItemIsEditable);
        FVariables->setItem(row, 1, value);
    }
    FFillingViews = false;
    FDataSets->clear();
    for (const auto& d : FReport->DataSets) FDataSets->addItem(Q(d->DataSetName()));
    FWarnings->clear();
    for (const std::string& w : FReport->Errors) FWarnings->addItem(Q(w));
}

// Runs on every change of the editor text. It skips changes made by ShowScript and changes that
// leave the text equal to the model. The model is updated before the command is pushed, and the
// shared kScriptEditId is passed with each command.
void Fr3Window::OnScriptEdited() {
    if (FFillingViews) return;
    const QString before = ScriptShown(*FReport), after = FScript->toPlainText();
    if (before == after) return;
    FReport->ScriptText.SetText(after.toStdString());
    FUndo->push(new TextCommand(Fr3Window::tr("脚本"), before, after, [this](const QString& text) { SetScript(text); },
                                kScriptEditId));
    // The report lists ScriptText among its own properties, so that row is refreshed while the
    // report is selected.
    if (FSelected == FReport.get()) FillProperties();  // the report's ScriptText row
}

// Refresh reaches ShowScript, which rewrites the editor only when its text differs from the model.
void Fr3Window::SetScript(const QString& text) {
    FReport->ScriptText.SetText(text.toStdString());
    Refresh();
}

// Comparing first avoids resetting the editor (and its cursor) while the user types. The guard
// keeps the resulting textChanged from pushing a command.
void Fr3Window::ShowScript() {
    const QString shown = ScriptShown(*FReport);
    if (FScript->toPlainText() == shown) return;
    FFillingViews = true;
    FScript->setPlainText(shown);
    FFillingViews = false;
}

// Column 0 is the name and column 1 the value. A name that is blank after trimming is refused: the
// cell is restored to the old name before the error is shown, so renaming "Total" to "  " leaves
// "Total". Nothing is pushed in that case.
void Fr3Window::OnVariableEdited(QTableWidgetItem* item) {
    if (FFillingViews) return;
    const int row = item->row(), column = item->column();
    if (row < 0 || row >= static_cast<int>(FReport->Variables.Count())) return;
    const TfrxVariable& v = FReport->Variables[static_cast<std::size_t>(row)];
    const QString before = Q(column == 0 ? v.Name : v.Value.ToText()), after = item->text();
    if (before == after) return;
    if (column == 0 && after.trimmed().isEmpty()) {
        SetVariableText(row, column, before);
        ShowGeneralError(this, std::invalid_argument(Fr3Window::tr("变量名不能为空").toStdString()), FPath);
        return;
    }
    SetVariableText(row, column, after);
    FUndo->push(new TextCommand(Fr3Window::tr("变量"), before, after,
                                [this, row, column](const QString& text) { SetVariableText(row, column, text); }));
}

// Shared by the edit path and the undo callback. A rename also relabels the matching tree node. A
// value is always stored as text, whatever it held before. The cell is written, under the guard,
// only when it differs, which is the undo and redo case.
void Fr3Window::SetVariableText(int row, int column, const QString& text) {
    TfrxVariable& v = FReport->Variables[static_cast<std::size_t>(row)];
    if (column == 0) {
        v.Name = text.toStdString();
        FVariablesNode->child(row)->setText(0, text);
    } else {
        v.Value = TVariant(text.toStdString());
    }
    QTableWidgetItem* cell = FVariables->item(row, column);
    if (cell->text() == text) return;
    FFillingViews = true;
    cell->setText(text);
    FFillingViews = false;
}

// When Select is called from code, the tree is synced here. Setting the current item raises
// itemSelectionChanged, and OnTreeSelection returns early because FSyncing is set. When
// OnTreeSelection itself calls Select, FSyncing is already true, so the tree is left as the user
// set it.
void Fr3Window::Select(TfrxComponent* component) {
    FSelected = component;
    if (!FSyncing) {
        FSyncing = true;
        for (QTreeWidgetItemIterator it(FTree); *it; ++it)
            if ((*it)->data(0, kComponentRole).value<void*>() == component) {
                FTree->setCurrentItem(*it);
                FTree->scrollToItem(*it);
                break;
            }
        FSyncing = false;
    }
    // For a page, its own tab is shown; for any other component, the tab of the page returned by
    // Page(). A null component changes no tab and empties the property list.
    if (component)
        if (const TfrxPage* page = frxCast<TfrxPage>(component) ? frxCast<TfrxPage>(component) : component->Page())
            for (std::size_t i = 0; i < FReport->PagesCount(); ++i)
                if (FReport->Pages(i) == page) FPageTabs->setCurrentIndex(static_cast<int>(i));
    FillProperties();
    for (PageCanvas* c : FCanvases) c->update();
}

void Fr3Window::OnTreeSelection() {
    if (FSyncing) return;
    QTreeWidgetItem* item = FTree->currentItem();
    auto* component = item ? static_cast<TfrxComponent*>(item->data(0, kComponentRole).value<void*>()) : nullptr;
    if (!component) return;  // variables and data-set entries are no components
    FSyncing = true;
    Select(component);
    FSyncing = false;
}

// Rebuilds FRows from the selection. Names are never editable, and values are editable only where
// IsEditable allows.
void Fr3Window::FillProperties() {
    FRows = FSelected ? PropertyRows(*FSelected) : std::vector<PropertyRow>{};
    FProperties->setRowCount(static_cast<int>(FRows.size()));
    for (std::size_t i = 0; i < FRows.size(); ++i) {
        auto* name = new QTableWidgetItem(Q(FRows[i].Path));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* value = new QTableWidgetItem(DisplayText(FRows[i]));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (IsEditable(FRows[i])) flags |= Qt::ItemIsEditable;
        value->setFlags(flags);
        FProperties->setItem(static_cast<int>(i), 0, name);
        FProperties->setItem(static_cast<int>(i), 1, value);
    }
}

// Relabels every component item because a property edit or an undo may have renamed one. Canvases
// are resized to their size hint because page sizes may have changed.
void Fr3Window::Refresh() {
    // Names may have changed.
    for (QTreeWidgetItemIterator it(FTree); *it; ++it)
        if (auto* c = static_cast<TfrxComponent*>((*it)->data(0, kComponentRole).value<void*>())) (*it)->setText(0, ItemText(*c));
    FillProperties();
    ShowScript();  // the report's ScriptText may have been edited as a property
    for (PageCanvas* c : FCanvases) {
        c->resize(c->sizeHint());
        c->update();
    }
}

// The rows are looked up afresh rather than from FRows, so a deferred call still finds the path
// after a rebuild. Unchanged text returns true without adding an undo entry. If SetPropertyText
// throws, the error is shown, false is returned and nothing is pushed.
bool Fr3Window::EditProperty(const QString& path, const QString& text) {
    if (!FSelected) return false;
    for (const PropertyRow& row : PropertyRows(*FSelected)) {
        if (Q(row.Path) != path) continue;
        const QString before = PropertyText(row);
        if (before == text) return true;
        try {
            SetPropertyText(row, text);
        } catch (const std::exception& e) {
            ShowGeneralError(this, e, FPath);
            return false;
        }
        FUndo->push(new PropertyCommand(FSelected, row.Path, before, text, [this] { Refresh(); }));
        Refresh();
        return true;
    }
    return false;
}

void Fr3Window::ApplyRow(int row, const QString& text) {
    if (row < 0 || row >= static_cast<int>(FRows.size())) return;
    // Deferred: the list is rebuilt after the edit, under the editor's feet otherwise.
    const QString path = Q(FRows[static_cast<std::size_t>(row)].Path);
    // The path is captured by value, not the row index, because FRows may be rebuilt before the
    // queued call runs.
    QMetaObject::invokeMethod(this, [this, path, text] { EditProperty(path, text); }, Qt::QueuedConnection);
}

// A resize is chosen only when the selected draggable object lies on the pressed page and the
// press is near its corner. Otherwise the press selects the hit object, or the page itself when
// nothing is hit, and starts a move only for a draggable hit. The start bounds are taken after
// selecting, so they belong to the object being dragged.
void Fr3Window::OnPressed(int page, QPointF pos) {
    TfrxComponent* hit = render::ObjectAt(*FReport->Pages(static_cast<std::size_t>(page)), pos);
    FDrag = DragMode::None;
    if (CanDrag(FSelected) && FSelected->Page() == FReport->Pages(static_cast<std::size_t>(page))) {
        const QPointF corner = render::ObjectRect(*FSelected).bottomRight();
        if (std::abs(pos.x() - corner.x()) <= kHandleReach && std::abs(pos.y() - corner.y()) <= kHandleReach)
            FDrag = DragMode::Resize;
    }
    if (FDrag == DragMode::None) {
        Select(hit ? hit : FReport->Pages(static_cast<std::size_t>(page)));
        if (CanDrag(hit)) FDrag = DragMode::Move;
    }
    FDragStart = pos;
    if (FSelected) FDragBounds = BoundsOf(*FSelected);
}

// The offset is rounded, so starting at x 100 and moving to 103.6 gives dx 4. Size is clamped at
// 1: a width of 10 dragged by -15 becomes 1. The model changes live, and the undo entry is made on
// release.
void Fr3Window::OnDragged(QPointF pos) {
    if (FDrag == DragMode::None || !FSelected) return;
    // Whole pixels, as the designer moves objects.
    const double dx = std::round(pos.x() - FDragStart.x()), dy = std::round(pos.y() - FDragStart.y());
    if (FDrag == DragMode::Move) {
        FSelected->SetLeft(FDragBounds.x() + dx);
        FSelected->SetTop(FDragBounds.y() + dy);
    } else {
        FSelected->SetWidth(std::max(1.0, FDragBounds.width() + dx));
        FSelected->SetHeight(std::max(1.0, FDragBounds.height() + dy));
    }
    for (PageCanvas* c : FCanvases) c->update();
}

// A press released without any change in bounds, such as a plain click, adds no undo entry.
void Fr3Window::OnReleased() {
    if (FDrag == DragMode::None || !FSelected) return;
    FDrag = DragMode::None;
    const QRectF after = BoundsOf(*FSelected);
    if (after == FDragBounds) return;
    FUndo->push(new BoundsCommand(FSelected, FDragBounds, after, [this] { Refresh(); }));
    Refresh();
}

// FPath and the title change only after the write succeeds. A failure shows the error and keeps
// the old path.
bool Fr3Window::SaveAs(const QString& path) {
    try {
        SaveReportToFile(*FReport, path.toStdString());
    } catch (const std::exception& e) {
        ShowGeneralError(this, e, FPath);
        return false;
    }
    FPath = path;
    setWindowTitle(Fr3Window::tr("FR3 模板 - %1").arg(QFileInfo(path).fileName()));
    return true;
}

// The dialog suggests the source's base name with ".fr3" in the same folder. A missing extension
// is appended ("report" becomes "report.fr3"), and the check ignores case, so "A.FR3" is kept as
// it is.
void Fr3Window::SaveAsDialog() {
    const QFileInfo source(FPath);
    QString path = Dialogs().ChooseSaveFile(this, Fr3Window::tr("另存为…"), source.dir().filePath(source.completeBaseName() + ".fr3"),
                                            Fr3Window::tr("FR3 模板 (*.fr3)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(".fr3", Qt::CaseInsensitive)) path += ".fr3";
    SaveAs(path);
}

// All pages share one zoom.
void Fr3Window::ApplyZoom(double zoom) {
    for (PageCanvas* c : FCanvases) c->SetZoom(zoom);
}

// The current tab index is used as the page index. The available width is the scroll area's
// viewport, or the window width when the tab's widget is not a QScrollArea.
void Fr3Window::FitWidth() {
    const int index = FPageTabs->currentIndex();
    if (index < 0) return;
    auto* area = qobject_cast<QScrollArea*>(FPageTabs->widget(index));
    const QSizeF page = render::PageSize(*FReport->Pages(static_cast<std::size_t>(index)));
    SetZoom(FitWidthZoom(page.width(), area ? area->viewport()->width() : width()));
}

}  // namespace frx::ui
