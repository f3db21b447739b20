/*
 * Builds the class metadata of the simple band classes. Each StaticClassInfo creates its ClassInfo
 * once and chains it to TfrxBand's metadata. It adds only the rows that class publishes, taken
 * from the shared band rows or its own fields, plus a create function for the class. The row
 * tables are function-local statics, so the spans handed to ClassInfo stay valid for the program's
 * life.
 */
#include "fr3model/Bands.h"

#include <span>

#include "fr3model/BandRows.h"

namespace frx {

namespace rows = band_rows;

namespace {

// Report title, report summary and child publish the same options.
std::span<const PropInfo> TitleLikeRows() {
    // One static array serves all three classes. The returned span points into it, so it has to
    // stay static rather than local.
    static const PropInfo props[] = {
        rows::AllowSplit, rows::Child, rows::KeepChild, rows::PrintChildIfInvisible, rows::StartNewPage,
        rows::Stretched,
    };
    return props;
}

}  // namespace

const ClassInfo& TfrxReportTitle::StaticClassInfo() {
    // Allocated with new and kept by reference, so the metadata is built on the first call and is
    // not torn down with the function-local statics at exit.
    static const ClassInfo& info = *new ClassInfo("TfrxReportTitle", &TfrxBand::StaticClassInfo(), TitleLikeRows(),
                                &CreateComponent<TfrxReportTitle>);
    return info;
}

const ClassInfo& TfrxReportSummary::StaticClassInfo() {
    static const ClassInfo& info = *new ClassInfo("TfrxReportSummary", &TfrxBand::StaticClassInfo(), TitleLikeRows(),
                                &CreateComponent<TfrxReportSummary>);
    return info;
}

const ClassInfo& TfrxChild::StaticClassInfo() {
    static const ClassInfo& info = *new ClassInfo("TfrxChild", &TfrxBand::StaticClassInfo(), TitleLikeRows(),
                                &CreateComponent<TfrxChild>);
    return info;
}

// Sets PrintOnFirstPage to true, the value its published row declares, because the TfrxBand field
// starts false.
TfrxPageHeader::TfrxPageHeader(TfrxComponent* owner) : TfrxBand(owner) { PrintOnFirstPage = true; }

const ClassInfo& TfrxPageHeader::StaticClassInfo() {
    static const PropInfo props[] = {
        rows::Child,
        rows::PrintChildIfInvisible,
        rows::PrintOnFirstPage,
        rows::Stretched,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxPageHeader", &TfrxBand::StaticClassInfo(), props,
                                &CreateComponent<TfrxPageHeader>);
    return info;
}

TfrxPageFooter::TfrxPageFooter(TfrxComponent* owner) : TfrxBand(owner) { PrintOnFirstPage = true; }

// Publishes only PrintOnFirstPage and its own PrintOnLastPage. Child, Stretched and the other
// shared rows are not read or written for a page footer.
const ClassInfo& TfrxPageFooter::StaticClassInfo() {
    static const PropInfo props[] = {
        rows::PrintOnFirstPage,
        Bool<&TfrxPageFooter::PrintOnLastPage>("PrintOnLastPage", true),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxPageFooter", &TfrxBand::StaticClassInfo(), props,
                                &CreateComponent<TfrxPageFooter>);
    return info;
}

// Differs from the footer below in also publishing ReprintOnNewPage and StartNewPage.
const ClassInfo& TfrxHeader::StaticClassInfo() {
    static const PropInfo props[] = {
        rows::AllowSplit,       rows::Child,        rows::KeepChild, rows::PrintChildIfInvisible,
        rows::ReprintOnNewPage, rows::StartNewPage, rows::Stretched,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxHeader", &TfrxBand::StaticClassInfo(), props,
                                                  &CreateComponent<TfrxHeader>);
    return info;
}

const ClassInfo& TfrxFooter::StaticClassInfo() {
    static const PropInfo props[] = {
        rows::AllowSplit, rows::Child, rows::KeepChild, rows::PrintChildIfInvisible, rows::Stretched,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxFooter", &TfrxBand::StaticClassInfo(), props,
                                                  &CreateComponent<TfrxFooter>);
    return info;
}

const ClassInfo& TfrxColumnHeader::StaticClassInfo() {
    static const PropInfo props[] = {rows::Child, rows::Stretched};
    static const ClassInfo& info = *new ClassInfo("TfrxColumnHeader", &TfrxBand::StaticClassInfo(), props,
                                &CreateComponent<TfrxColumnHeader>);
    return info;
}

const ClassInfo& TfrxColumnFooter::StaticClassInfo() {
    // Passes an empty row list, so a column footer publishes only what TfrxBand does; the null
    // band below does the same.
    static const ClassInfo& info = *new ClassInfo("TfrxColumnFooter", &TfrxBand::StaticClassInfo(), {},
                                &CreateComponent<TfrxColumnFooter>);
    return info;
}

const ClassInfo& TfrxOverlay::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&TfrxOverlay::PrintOnTop>("PrintOnTop", false),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxOverlay", &TfrxBand::StaticClassInfo(), props,
                                                  &CreateComponent<TfrxOverlay>);
    return info;
}

const ClassInfo& TfrxNullBand::StaticClassInfo() {
    static const ClassInfo& info = *new ClassInfo("TfrxNullBand", &TfrxBand::StaticClassInfo(), {},
                                                  &CreateComponent<TfrxNullBand>);
    return info;
}

}  // namespace frx
