#pragma once
// The FR3 window: a report's pages as tabs at a zoom, its component tree, the
// selected object's properties (editable, with undo), moving and resizing
// with the mouse, the script and variables (editable, with undo), the data
// sets, the warnings from loading, and saving as ".fr3".
#include <memory>
#include <vector>

#include "ui/PropertyText.h"
#include "ui/TemplateDialog.h"

class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QUndoStack;

namespace frx {
class TfrxComponent;
class TfrxReport;
}  // namespace frx

namespace frx::ui {

class PageCanvas;

class Fr3Window : public TemplateDialog {
    Q_OBJECT
public:
    // The report's Errors are listed as the warnings of its loading.
    Fr3Window(std::unique_ptr<TfrxReport> report, const QString& path, QWidget* parent = nullptr);
    ~Fr3Window() override;

    TfrxReport& Report() { return *FReport; }
    TfrxComponent* Selected() const { return FSelected; }
    void Select(TfrxComponent* component);

    // Sets a property of the selected component by its path ("Frame.Width",
    // "Text") as the property list does, through the undo stack. False, with
    // the error shown, for a value the property does not take.
    bool EditProperty(const QString& path, const QString& text);
    // Writes the report as ".fr3", replacing the file only once it is complete.
    bool SaveAs(const QString& path);
    void FitWidth() override;

    QTreeWidget* Tree() const { return FTree; }
    QTableWidget* Properties() const { return FProperties; }
    QTabWidget* PageTabs() const { return FPageTabs; }
    PageCanvas* Canvas(int page) const { return FCanvases.at(static_cast<std::size_t>(page)); }
    QListWidget* Warnings() const { return FWarnings; }
    QPlainTextEdit* Script() const { return FScript; }
    QTableWidget* Variables() const { return FVariables; }
    QListWidget* DataSets() const { return FDataSets; }
    QUndoStack* UndoStack() const { return FUndo; }
    // Redraws and lists again after a change of the model.
    void Refresh();

protected:
    void ApplyZoom(double zoom) override;

private:
    void BuildTree();
    void AddTreeItems(QTreeWidgetItem* parent, TfrxComponent& component);
    void FillProperties();
    void FillReportViews();
    void OnScriptEdited();
    void SetScript(const QString& text);
    void ShowScript();
    void OnVariableEdited(QTableWidgetItem* item);
    void SetVariableText(int row, int column, const QString& text);
    void OnTreeSelection();
    void OnPressed(int page, QPointF pos);
    void OnDragged(QPointF pos);
    void OnReleased();
    void ApplyRow(int row, const QString& text);
    void SaveAsDialog();

    std::unique_ptr<TfrxReport> FReport;
    QString FPath;
    TfrxComponent* FSelected = nullptr;
    std::vector<PropertyRow> FRows;
    std::vector<PageCanvas*> FCanvases;
    bool FSyncing = false;
    bool FFillingViews = false;  // the script and variable views shown anew, not edited

    enum class DragMode { None, Move, Resize };
    DragMode FDrag = DragMode::None;
    QPointF FDragStart;
    QRectF FDragBounds;  // Left, Top, Width, Height before the drag

    QTreeWidget* FTree = nullptr;
    QTableWidget* FProperties = nullptr;
    QTabWidget* FPageTabs = nullptr;
    QListWidget* FWarnings = nullptr;
    QPlainTextEdit* FScript = nullptr;
    QTableWidget* FVariables = nullptr;
    QTreeWidgetItem* FVariablesNode = nullptr;
    QListWidget* FDataSets = nullptr;
    QUndoStack* FUndo = nullptr;
};

}  // namespace frx::ui
