#pragma once
// An application for tests of name resolution: forms and data modules (plain
// components whose children are the components they own), field lists of its
// data sets, its FR3 data sets and the form that holds each report.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter/GlobalComponents.h"
#include "fr3model/DBDataSet.h"
#include "fr3model/DataAccess.h"
#include "platform/TextUtil.h"

namespace frx::test {

class TestApplication : public GlobalComponents {
public:
    // A form or data module, registered under its name.
    TfrxComponent& AddForm(const std::string& name) {
        auto& form = forms_.emplace_back(std::make_unique<TfrxComponent>(nullptr));
        form->SetName(name);
        return *form;
    }
    // A plain component owned by `owner` (a form or another component).
    TfrxComponent& AddComponent(TfrxComponent& owner, const std::string& name) {
        auto* component = &owner.Add<TfrxComponent>();
        component->SetName(name);
        return *component;
    }
    TDataAccessTable& AddTable(TfrxComponent& owner, const std::string& name, std::vector<std::string> fields) {
        auto fresh = std::make_unique<TDataAccessTable>();
        fresh->SetName(name);
        TDataAccessTable& table = owner.Adopt(std::move(fresh));
        fields_[&table] = std::move(fields);
        return table;
    }
    // An FR3 data set of the application that wraps `dataSet`.
    TfrxDBDataset& AddWrapper(const std::string& userName, TDataAccessDataSet* dataSet) {
        auto& wrapper = wrappers_.emplace_back(std::make_unique<TfrxDBDataset>(nullptr));
        if (!userName.empty()) wrapper->SetUserName(userName);
        wrapper->SetDataSet(dataSet);
        return *wrapper;
    }
    void Hold(const TfrxReport& report, TfrxComponent& form) { holders_[&report] = &form; }

    // Every look-up of a global or owned component throws.
    bool FailLookups = false;
    // Data sets whose field list cannot be fetched.
    std::vector<const TDataAccessDataSet*> Unopenable;

    TfrxComponent* ReportOwner(const TfrxReport& report) const override {
        const auto it = holders_.find(&report);
        return it == holders_.end() ? nullptr : it->second;
    }
    TfrxComponent* FindGlobalComponent(std::string_view name) const override {
        if (FailLookups) throw std::runtime_error("look-up failed");
        for (const auto& form : forms_)
            if (SameTextAscii(form->Name(), name)) return form.get();
        return nullptr;
    }
    TfrxComponent* FindOwnedComponent(const TfrxComponent& owner, std::string_view name) const override {
        if (FailLookups) throw std::runtime_error("look-up failed");
        for (TfrxComponent* child : owner.Objects())
            if (SameTextAscii(child->Name(), name)) return child;
        return nullptr;
    }
    std::vector<std::string> FieldNames(const TDataAccessDataSet& dataSet) const override {
        for (const TDataAccessDataSet* failing : Unopenable)
            if (failing == &dataSet) throw std::runtime_error("cannot open " + dataSet.Name());
        const auto it = fields_.find(&dataSet);
        return it == fields_.end() ? std::vector<std::string>{} : it->second;
    }
    std::vector<TfrxDataSet*> DataSets() const override {
        std::vector<TfrxDataSet*> out;
        for (const auto& wrapper : wrappers_) out.push_back(wrapper.get());
        return out;
    }

private:
    std::vector<std::unique_ptr<TfrxComponent>> forms_;
    std::map<const TDataAccessDataSet*, std::vector<std::string>> fields_;
    std::vector<std::unique_ptr<TfrxDBDataset>> wrappers_;
    std::map<const TfrxReport*, TfrxComponent*> holders_;
};

}  // namespace frx::test
