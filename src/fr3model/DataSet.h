#pragma once
// Data components: dialog components (data sets and databases) and the
// process-wide registry behind look-up of data sets by name.
#include <string>
#include <string_view>

#include "fr3model/ReportComponent.h"

namespace frx {

// Data sets and databases: a fixed 28 x 28 size, and a position written as the
// defined properties "pLeft" and "pTop".
class TfrxDialogComponent : public TfrxReportComponent {
    FRX_CLASS_INFO
public:
    explicit TfrxDialogComponent(TfrxComponent* owner);
    void DefineProperties(TFiler& filer) override;
};

class TfrxDataSet : public TfrxDialogComponent {
    FRX_CLASS_INFO
public:
    explicit TfrxDataSet(TfrxComponent* owner);
    ~TfrxDataSet() override;

    // A data set without a user name takes its component name as one.
    void SetName(std::string value) override;

    bool Enabled = true;
    int RangeBegin = 0;     // rbFirst, rbCurrent
    int RangeEnd = 0;       // reLast, reCurrent, reCount
    int RangeEndCount = 0;

    // The name under which bands, views and expressions refer to the data set.
    const std::string& UserName() const { return FUserName; }
    void SetUserName(std::string value);

private:
    std::string FUserName;
};

// Looks a data set up by user name for `asking`: the first registered data set of
// the same report with that name (case-insensitive); `current` when none matches,
// when the name is empty gives none.
TfrxDataSet* frxFindDataSet(const TfrxComponent& asking, TfrxDataSet* current, std::string_view name);

}  // namespace frx
