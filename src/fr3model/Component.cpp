#include "fr3model/Component.h"

#include <algorithm>

#include "fr3model/Errors.h"
#include "fr3model/Page.h"
#include "fr3model/PropTable.h"
#include "fr3model/Report.h"
#include "platform/TextUtil.h"
#include "platform/Unicode.h"

namespace frx {

const ClassInfo& TfrxComponent::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&TfrxComponent::Name, &TfrxComponent::SetName>("Name", kStoredNever),
        Int<&TfrxComponent::Tag, &TfrxComponent::SetTag>("Tag", 0),
    };
    static const ClassInfo info("TfrxComponent", nullptr, props);
    return info;
}

TfrxComponent::TfrxComponent(TfrxComponent* owner) {
    if (owner) {
        FOwner = owner->Report();
        if (FOwner) FOwner->FOwned.insert(this);
    }
    FFont.OnChange = [this] { FontChanged(); };
    if (owner) SetParent(owner);
}

TfrxComponent::~TfrxComponent() {
    Detach();
    TfrxComponent::Clear();
    if (FOwner) FOwner->FOwned.erase(this);
    // What is left was created under this component and detached since.
    while (!FOwned.empty()) {
        TfrxComponent* c = *FOwned.begin();
        FOwned.erase(FOwned.begin());
        c->FOwner = nullptr;
        delete c;
    }
}

void TfrxComponent::Detach() {
    if (FParent) std::erase(FParent->FObjects, this);
    FParent = nullptr;
}

void TfrxComponent::SetParent(TfrxComponent* parent) {
    if (parent == FParent) return;
    Detach();
    FParent = parent;
    if (parent) {
        parent->FObjects.push_back(this);
        SetParentFont(FParentFont);
    }
}

void TfrxComponent::Clear() {
    std::vector<TfrxComponent*> children;
    children.swap(FObjects);
    for (TfrxComponent* c : children) {
        c->FParent = nullptr;
        delete c;
    }
}

std::vector<TfrxComponent*> TfrxComponent::AllObjects() const {
    std::vector<TfrxComponent*> out;
    auto walk = [&out](const TfrxComponent& c, auto& self) -> void {
        for (TfrxComponent* child : c.FObjects) {
            out.push_back(child);
            self(*child, self);
        }
    };
    walk(*this, walk);
    return out;
}

TfrxComponent* TfrxComponent::FindObject(std::string_view name) const {
    for (TfrxComponent* child : FObjects) {
        if (SameTextAscii(child->FName, name)) return child;
        if (TfrxComponent* found = child->FindObject(name)) return found;
    }
    return nullptr;
}

TfrxReport* TfrxComponent::Report() const {
    for (const TfrxComponent* c = this; c; c = c->FParent)
        if (auto* r = frxCast<TfrxReport>(c)) return const_cast<TfrxReport*>(r);
    return nullptr;
}

TfrxPage* TfrxComponent::Page() const {
    for (const TfrxComponent* c = this; c; c = c->FParent)
        if (auto* p = frxCast<TfrxPage>(c)) return const_cast<TfrxPage*>(p);
    return nullptr;
}

std::string TfrxComponent::BaseName() const {
    std::string name(ClassName());
    if (auto p = name.find("Tfrx"); p != std::string::npos) name.erase(p, 4);
    if (auto p = name.find("View"); p != std::string::npos) name.erase(p, 4);
    return name;
}

namespace {
bool IsIdentifier(std::string_view s) {
    std::size_t pos = 0;
    bool first = true;
    while (pos < s.size()) {
        char32_t c = NextCodePoint(s, pos);
        bool ok = c == '_' || IsLetter(c) || (!first && c >= '0' && c <= '9');
        if (!ok) return false;
        first = false;
    }
    return !s.empty();
}
}  // namespace

void TfrxComponent::ValidateName(const std::string& value) const {
    if (value.empty()) return;
    if (TfrxReport* report = Report()) {
        TfrxComponent* other = report->FindObject(value);
        if (other && other != this) throw EDuplicateName();
    }
    if (!IsIdentifier(value)) throw EComponentError("''" + value + "'' is not a valid component name");
    if (FOwner) {
        for (TfrxComponent* c : FOwner->FOwned)
            if (c != this && SameTextAscii(c->FName, value))
                throw EComponentError("A component named " + value + " already exists");
    }
}

void TfrxComponent::SetName(std::string value) {
    if (SameTextAscii(value, FName)) return;
    ValidateName(value);
    FName = std::move(value);
}

namespace {

// N when `name` is `base` followed by N in decimal (ignoring ASCII case), else 0.
long GeneratedNumber(std::string_view name, std::string_view base) {
    if (name.size() <= base.size() || name.size() - base.size() > 18) return 0;
    if (!SameTextAscii(name.substr(0, base.size()), base)) return 0;
    const std::string_view digits = name.substr(base.size());
    if (digits.front() == '0') return 0;
    long n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

void TfrxComponent::CreateUniqueName() {
    // Only names of the form base + N can take a candidate, and the first free N
    // is at most one more than the count of names: mark the ones taken. This keeps
    // naming thousands of unnamed objects from costing a sorted copy of every name.
    const std::string base = BaseName();
    std::vector<TfrxComponent*> names;
    const TfrxComponent* scope = Report();
    if (!scope) scope = FParent;
    if (scope) names = scope->AllObjects();
    // The Name setter also refuses the names of components the owner keeps
    // outside the tree; skipping them keeps this from failing.
    if (FOwner) names.insert(names.end(), FOwner->FOwned.begin(), FOwner->FOwned.end());
    std::vector<bool> taken(names.size() + 2);
    for (const TfrxComponent* c : names) {
        const long n = GeneratedNumber(c->FName, base);
        if (n > 0 && static_cast<std::size_t>(n) < taken.size()) taken[static_cast<std::size_t>(n)] = true;
    }
    std::size_t n = 1;
    while (taken[n]) ++n;
    SetName(base + std::to_string(n));
}

void TfrxComponent::SetBounds(double left, double top, double width, double height) {
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

double TfrxComponent::AbsLeft() const {
    if (!FParent || frxCast<TfrxDialogPage>(FParent)) return FLeft;
    return FParent->AbsLeft() + FLeft;
}

double TfrxComponent::AbsTop() const {
    if (!FParent || frxCast<TfrxDialogPage>(FParent)) return FTop;
    return FParent->AbsTop() + FTop;
}

void TfrxComponent::SetFont(const TFont& font) { FFont = font; }

void TfrxComponent::SetParentFont(bool value) {
    if (value && FParent) SetFont(FParent->FFont);
    FParentFont = value;
}

void TfrxComponent::FontChanged() {
    FParentFont = false;
    for (TfrxComponent* child : FObjects)
        if (child->FParentFont) child->SetParentFont(true);
}

}  // namespace frx
