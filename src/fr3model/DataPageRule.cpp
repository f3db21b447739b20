/*
 * Implements the rule that gathers a report's data components onto a single data page, creating
 * that page first when needed.
 */
#include "fr3model/DataPageRule.h"

#include <vector>

#include "fr3model/DataSet.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"

namespace frx {

void frxEnsureDataPage(TfrxReport& report) {
    TfrxDataPage* page = nullptr;
    // Stops at the first data page among the report's top-level objects; any later data pages are
    // left alone.
    for (TfrxComponent* c : report.Objects()) {
        if ((page = frxCast<TfrxDataPage>(c))) break;
    }
    if (!page) {
        page = &report.Add<TfrxDataPage>();
        if (report.FindObject("Data"))
            page->CreateUniqueName();
        else
            page->SetName("Data");
        page->MoveToFirst();
    }
    std::vector<TfrxDialogComponent*> components;
    // All components are collected first and moved afterwards, so reparenting never alters the
    // tree while AllObjects is being walked.
    for (TfrxComponent* c : report.AllObjects())
        if (auto* d = frxCast<TfrxDialogComponent>(c)) components.push_back(d);
    double left = 60;
    for (TfrxDialogComponent* d : components) {
        d->SetParent(*page);
        d->SetTop(20);
        d->SetLeft(left);
        left += 64;
    }
}

}  // namespace frx
