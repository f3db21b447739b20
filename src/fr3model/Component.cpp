/*
 * Implements the component tree: each component owns its children through unique pointers, and a
 * component can be adopted, reparented, detached, destroyed or moved in bulk. Every change of
 * structure calls IndexNames before and after the child lists change, so the name indexes of the
 * reports at the parent and above stay in step. Name lookups go through those indexes, or walk the
 * tree in document order, and the results drive duplicate checks and generated unique names. A
 * component's font follows its parent's while ParentFont is set, and it is refreshed on each
 * reparenting and on each change of the parent's font.
 */
#include "fr3model/Component.h"

#include <algorithm>
#include <stdexcept>

#include "fr3model/Errors.h"
#include "fr3model/NameIndex.h"
#include "fr3model/Page.h"
#include "fr3model/PropTable.h"
#include "fr3model/References.h"
#include "fr3model/Report.h"
#include "platform/TextUtil.h"
#include "platform/Unicode.h"

namespace frx {

// The table and the class info are built on the first call, and every later call shares them.
const ClassInfo& TfrxComponent::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&TfrxComponent::Name, &TfrxComponent::SetName>("Name", kStoredNever),
        Int<&TfrxComponent::Tag, &TfrxComponent::SetTag>("Tag", 0),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxComponent", nullptr, props);
    return info;
}

// Font changes reported through OnChange reach FontChanged, which ends this component's following
// of its parent's font and refreshes the children that still follow this one.
TfrxComponent::TfrxComponent(TfrxComponent*) { FFont.OnChange = [this] { FontChanged(); }; }

// Destroyed components have left the name indexes already (DestroyChild, Clear).
TfrxComponent::~TfrxComponent() { TfrxComponent::Clear(); }

namespace {

// The name indexes of the reports at `parent` and above: a report's index
// holds all its descendants.
std::vector<TfrxNameIndex*> IndexesAbove(TfrxComponent* parent) {
    std::vector<TfrxNameIndex*> indexes;
    // Walks from `parent` up to the root, so the nearest report's index comes first.
    for (TfrxComponent* c = parent; c; c = c->Parent())
        if (auto* report = frxCast<TfrxReport>(c)) indexes.push_back(&report->Names());
    return indexes;
}

}  // namespace

void TfrxComponent::IndexNames(TfrxComponent* parent, bool add, bool withDescendants) {
    std::vector<TfrxNameIndex*> indexes = IndexesAbove(parent);
    // When removing, empty indexes are dropped, so a report whose index Clear emptied at once is
    // not searched name by name; with no index left the walk is skipped entirely.
    std::erase_if(indexes, [add](const TfrxNameIndex* index) { return !add && index->Empty(); });
    if (indexes.empty()) return;
    // The recursive lambda passes itself along to recurse; with withDescendants false, only this
    // component's own name is touched, as SetName needs.
    auto visit = [&](TfrxComponent& c, auto& self) -> void {
        for (TfrxNameIndex* index : indexes) add ? index->Add(c) : index->Remove(c);
        if (withDescendants)
            for (const auto& child : c.FObjects) self(*child, self);
    };
    visit(*this, visit);
}

void TfrxComponent::AdoptChild(std::unique_ptr<TfrxComponent> child) {
    if (child->FParent) throw std::logic_error("a component with a parent is moved through SetParent");
    TfrxComponent& c = *child;
    FObjects.push_back(std::move(child));
    // The parent link is set before the font refresh, because SetParentFont copies the font from
    // FParent when ParentFont is set.
    c.FParent = this;
    c.IndexNames(this, true);
    c.SetParentFont(c.FParentFont);
}

std::unique_ptr<TfrxComponent> TfrxComponent::TakeChild(TfrxComponent& child) {
    // Expects `child` to be listed here; the pointer is moved out before its slot is erased, and
    // the child's FParent is left for the caller to reset or replace.
    const auto it = std::ranges::find_if(FObjects, [&](const auto& c) { return c.get() == &child; });
    std::unique_ptr<TfrxComponent> taken = std::move(*it);
    FObjects.erase(it);
    return taken;
}

void TfrxComponent::SetParent(TfrxComponent& parent) {
    if (&parent == FParent) return;
    if (!FParent) throw std::logic_error("a component without parent comes in through Adopt");
    // The index of a report holds every descendant, so names only move when the nearest report
    // differs: they leave the old chain before the move and join the new one after it.
    const bool sameReport = FParent->Report() == parent.Report();
    if (!sameReport) IndexNames(FParent, false);
    std::unique_ptr<TfrxComponent> self = FParent->TakeChild(*this);
    // The component always lands at the end of the new parent's children, even when it came from
    // elsewhere in the same report.
    parent.FObjects.push_back(std::move(self));
    FParent = &parent;
    if (!sameReport) IndexNames(FParent, true);
    SetParentFont(FParentFont);
}

std::unique_ptr<TfrxComponent> TfrxComponent::Detach() {
    if (!FParent) throw std::logic_error("a component without parent cannot be detached");
    // A report being detached is its own Report(), so nothing is cleared for it; otherwise the
    // report drops its references to this component and to each descendant before they leave.
    if (TfrxReport* report = Report(); report && report != this) {
        frxClearReferencesTo(*report, *this);
        for (TfrxComponent* c : AllObjects()) frxClearReferencesTo(*report, *c);
    }
    IndexNames(FParent, false);
    std::unique_ptr<TfrxComponent> self = FParent->TakeChild(*this);
    // FParent is cleared last, after the names have left the indexes above the old parent.
    FParent = nullptr;
    return self;
}

void TfrxComponent::DestroyChild(TfrxComponent& child) {
    // Destroyed while still linked to its parent, so that destructors can find
    // their report; only the child list lets go of it first.
    child.IndexNames(this, false);
    std::unique_ptr<TfrxComponent> taken = TakeChild(child);
    // The child's destructor clears its own subtree while its FParent still points here.
    taken.reset();
}

void TfrxComponent::MoveToFirst() {
    if (!FParent) return;
    auto& siblings = FParent->FObjects;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Rotates only the range up to this component, so the others keep their order: siblings A, B,
    // C with this as C become C, A, B.
    if (it != siblings.end()) std::rotate(siblings.begin(), it, it + 1);
}

void TfrxComponent::Clear() {
    // A report drops its whole index at once; the per-child removals then skip it as empty and
    // only touch the indexes of reports above.
    if (auto* report = frxCast<TfrxReport>(this)) report->Names().Clear();
    for (const auto& c : FObjects) c->IndexNames(this, false);
    // Children stay linked to this component while they are destroyed, so that
    // destructors can find their report; the report sees no children by then.
    std::vector<std::unique_ptr<TfrxComponent>> children;
    children.swap(FObjects);
    for (auto& c : children) c.reset();
}

void TfrxChildMoves::Move(TfrxComponent& child, TfrxComponent& parent) {
    if (&parent == child.FParent) return;
    if (!child.FParent) throw std::logic_error("a component without parent comes in through Adopt");
    const bool sameReport = child.FParent->Report() == parent.Report();
    if (!sameReport) child.IndexNames(child.FParent, false);
    // Only a child's first move records the list that still holds it; later moves keep that entry
    // and update LastMove to the child's newest position in FSequence.
    const auto [it, first] = FMoved.try_emplace(&child, Moved{child.FParent, 0, nullptr});
    it->second.LastMove = FSequence.size();
    FSequence.push_back(&child);
    // Parent() changes at once, but the child stays in its old list until Finish.
    child.FParent = &parent;
    if (!sameReport) child.IndexNames(&parent, true);
    child.SetParentFont(child.FParentFont);
}

void TfrxChildMoves::Finish() {
    if (FSequence.empty()) return;
    // Out of the lists that held them, in one pass per list ...
    std::vector<TfrxComponent*> lists;
    // The distinct lists that held moved children, sorted and deduplicated, so each one is
    // filtered a single time.
    for (const auto& [child, moved] : FMoved) lists.push_back(moved.ListedIn);
    std::ranges::sort(lists);
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (TfrxComponent* list : lists)
        std::erase_if(list->FObjects, [&](std::unique_ptr<TfrxComponent>& c) {
            const auto it = FMoved.find(c.get());
            if (it == FMoved.end()) return false;
            it->second.Taken = std::move(c);
            return true;
        });
    // ... and to the end of the new parent's, in the order of each one's last move.
    for (std::size_t i = 0; i < FSequence.size(); ++i) {
        TfrxComponent* child = FSequence[i];
        Moved& moved = FMoved.at(child);
        if (moved.LastMove != i) continue;
        // FParent now holds the target of the child's last move.
        child->FParent->FObjects.push_back(std::move(moved.Taken));
    }
    // With both cleared, a second Finish, such as the one the destructor runs, returns at once.
    FMoved.clear();
    FSequence.clear();
}

std::vector<TfrxComponent*> TfrxComponent::AllObjects() const {
    std::vector<TfrxComponent*> out;
    // Pre-order: each child comes before its own descendants.
    auto walk = [&out](const TfrxComponent& c, auto& self) -> void {
        for (const auto& child : c.FObjects) {
            out.push_back(child.get());
            self(*child, self);
        }
    };
    walk(*this, walk);
    return out;
}

TfrxComponent* TfrxComponent::FindObject(std::string_view name) const {
    const auto* report = frxCast<TfrxReport>(this);
    if (report && !name.empty()) {
        std::size_t count = 0;
        TfrxComponent* only = report->Names().Find(name, count);
        // With at most one match, the report's index gives the answer; two or more fall through to
        // the walk, and so does an empty name.
        if (count < 2) return only;
    }
    // Several of that name, or none: the first in document order.
    for (const auto& child : FObjects) {
        // Checks a child's own name before searching its subtree, which keeps document order.
        if (SameTextAscii(child->FName, name)) return child.get();
        if (TfrxComponent* found = child->FindObject(name)) return found;
    }
    return nullptr;
}

TfrxComponent* TfrxComponent::Owner() const { return FParent ? FParent->Report() : nullptr; }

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
    // Removes the first "Tfrx" and the first "View": "TfrxMemoView" gives "Memo", and
    // "TfrxDBCrossView" gives "DBCross".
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
        // The first code point must be a letter or '_'; ASCII digits are allowed only after it.
        bool ok = c == '_' || IsLetter(c) || (!first && c >= '0' && c <= '9');
        if (!ok) return false;
        first = false;
    }
    // An empty string is not an identifier.
    return !s.empty();
}
}  // namespace

void TfrxComponent::ValidateName(const std::string& value) const {
    // An empty name passes without any check.
    if (value.empty()) return;
    if (TfrxReport* report = Report()) {
        // The lookup ignores ASCII case; a match that is this component itself is allowed.
        TfrxComponent* other = report->FindObject(value);
        if (other && other != this) throw EDuplicateName();
    }
    if (!IsIdentifier(value)) throw EComponentError("''" + value + "'' is not a valid component name");
}

void TfrxComponent::SetName(std::string value) {
    // A change of case only, such as "memo1" to "Memo1", is ignored.
    if (SameTextAscii(value, FName)) return;
    ValidateName(value);
    // Only this component's entry moves; if ValidateName throws, the name and the indexes are left
    // unchanged.
    if (FParent) IndexNames(FParent, false, false);
    FName = std::move(value);
    if (FParent) IndexNames(FParent, true, false);
}

namespace {

// N when `name` is `base` followed by N in decimal (ignoring ASCII case), else 0.
long GeneratedNumber(std::string_view name, std::string_view base) {
    // The name needs a suffix of 1 to 18 characters after the base.
    if (name.size() <= base.size() || name.size() - base.size() > 18) return 0;
    if (!SameTextAscii(name.substr(0, base.size()), base)) return 0;
    const std::string_view digits = name.substr(base.size());
    // Zero-padded suffixes do not count: "Memo01" gives 0, while "memo12" with base "Memo" gives
    // 12.
    if (digits.front() == '0') return 0;
    long n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::size_t TfrxComponent::FirstFreeNumber(const std::string& base) const {
    const bool baseEndsInDigit = !base.empty() && base.back() >= '0' && base.back() <= '9';
    // Inside a report other than itself, the report's index answers, unless the base ends in a
    // digit; such bases, and components outside a report, are counted by the scan below.
    if (const TfrxReport* report = Report(); report && report != this && !baseEndsInDigit)
        return report->Names().FirstFreeNumber(base);
    // Outside a report: only names of the form base + N can take a candidate, and
    // the first free N is at most one more than the count of names.
    std::vector<TfrxComponent*> names;
    const TfrxComponent* scope = Report();
    if (!scope) scope = FParent;
    if (scope) names = scope->AllObjects();
    // With k names, at most k of the numbers 1 to k+1 can be taken, so larger numbers are ignored.
    // Example: Memo1, Memo2 and Memo5 give a size of 5, mark 1 and 2, and the result is 3.
    std::vector<bool> taken(names.size() + 2);
    for (const TfrxComponent* c : names) {
        const long n = GeneratedNumber(c->FName, base);
        if (n > 0 && static_cast<std::size_t>(n) < taken.size()) taken[static_cast<std::size_t>(n)] = true;
    }
    std::size_t n = 1;
    while (taken[n]) ++n;
    return n;
}

void TfrxComponent::CreateUniqueName() {
    const std::string base = BaseName();
    // Example: with Memo1 taken, a memo is named "Memo2"; the name still goes through SetName's
    // checks.
    SetName(base + std::to_string(FirstFreeNumber(base)));
}

void TfrxComponent::SetBounds(double left, double top, double width, double height) {
    // Goes through the virtual setters, so a subclass's overrides apply to each edge.
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

double TfrxComponent::AbsLeft() const {
    // Offsets add up the parent chain, but components on a dialog page use their own offsets: a
    // parent at 10 and a child at 5 give 15, unless the parent is a dialog page.
    if (!FParent || frxCast<TfrxDialogPage>(FParent)) return FLeft;
    return FParent->AbsLeft() + FLeft;
}

double TfrxComponent::AbsTop() const {
    if (!FParent || frxCast<TfrxDialogPage>(FParent)) return FTop;
    return FParent->AbsTop() + FTop;
}

void TfrxComponent::SetFont(const TFont& font) { FFont = font; }

void TfrxComponent::SetParentFont(bool value) {
    // The flag is stored after SetFont, so it holds `value` even if the font change has run
    // FontChanged and cleared it.
    if (value && FParent) SetFont(FParent->FFont);
    FParentFont = value;
}

void TfrxComponent::FontChanged() {
    FParentFont = false;
    for (const auto& child : FObjects)
        if (child->FParentFont) child->SetParentFont(true);
}

}  // namespace frx
