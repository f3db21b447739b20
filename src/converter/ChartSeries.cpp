#include <string>

#include "converter/ConvertState.h"
#include "converter/Passes.h"
#include "fr3model/ChartView.h"
#include "fr3model/DataBand.h"
#include "fr3model/Memo.h"
#include "fr3model/Report.h"

namespace frx {

namespace {

// Sources hold FR2 names; the memos got the valid form of theirs.
TfrxMemoView* FindMemo(const TfrxReport& report, const std::string& fr2Name) {
    if (fr2Name.empty()) return nullptr;
    return frxCast<TfrxMemoView>(report.FindObject(MakeValidName(fr2Name)));
}

// The memo's lines as one expression, without the line end after the last.
std::string SourceText(const TfrxMemoView& memo) {
    std::string text = memo.Text();
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text;
}

}  // namespace

void BindChartSeries(TfrxConvertState& state) {
    const TfrxReport& report = state.Report;
    for (TfrxComponent* object : report.AllObjects()) {
        auto* chart = frxCast<TfrxChartView>(object);
        if (!chart || chart->SeriesData().Count() == 0) continue;
        TfrxSeriesItem& item = chart->SeriesData()[0];
        TfrxMemoView* labels = FindMemo(report, item.Source1);
        auto* band = labels ? frxCast<TfrxDataBand>(labels->Parent()) : nullptr;
        if (!band) continue;
        item.SetDataBand(band);
        item.Source1 = SourceText(*labels);
        if (TfrxMemoView* values = FindMemo(report, item.Source2)) item.Source2 = SourceText(*values);
    }
}

}  // namespace frx
