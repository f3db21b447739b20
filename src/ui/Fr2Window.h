#pragma once
// The FR2 window: an ".frf" template as its records — each page drawn from
// them, the record list with what the conversion made of each record, and a
// comparison of each page with the page of its conversion. Writes nothing.
#include <cstdint>
#include <vector>

#include "ui/TemplateDialog.h"
#include "ui/render/Fr2Template.h"

class QComboBox;
class QTabWidget;
class QTableWidget;

namespace frx::ui {

class PageCanvas;

class Fr2Window : public TemplateDialog {
    Q_OBJECT
public:
    Fr2Window(render::Fr2Template fr2, const QString& path, QWidget* parent = nullptr);
    ~Fr2Window() override;

    const render::Fr2Template& Template() const { return FTemplate; }
    // One row per record, in stream order.
    QTableWidget* Records() const { return FRecords; }
    // The pages, then the comparison.
    QTabWidget* Tabs() const { return FTabs; }
    QComboBox* ComparePage() const { return FComparePage; }
    // The changes of the compared page, one row per object.
    QTableWidget* Changes() const { return FChanges; }
    PageCanvas* CompareCanvas() const { return FCompareCanvas; }
    std::uint64_t SelectedOffset() const { return FSelectedOffset; }
    void SelectRecord(int row);
    void ShowComparison(int page);
    void FitWidth() override;

protected:
    void ApplyZoom(double zoom) override;

private:
    void FillRecords();
    void UpdateCanvases();

    render::Fr2Template FTemplate;
    std::vector<render::Fr2Page> FPages;
    std::vector<PageCanvas*> FCanvases;
    PageCanvas* FCompareCanvas = nullptr;
    std::uint64_t FSelectedOffset = UINT64_MAX;
    int FCompared = 0;

    QTableWidget* FRecords = nullptr;
    QTabWidget* FTabs = nullptr;
    QComboBox* FComparePage = nullptr;
    QTableWidget* FChanges = nullptr;
};

}  // namespace frx::ui
