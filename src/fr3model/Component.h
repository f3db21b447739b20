#pragma once
// The component tree: every object of a report template is a TfrxComponent.
// Structure (Parent/Objects) decides order and what is saved. A component with a
// parent is owned by it and by nothing else; one without parent belongs to
// whoever holds it and comes into a tree through Adopt.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fr3model/ChildView.h"
#include "fr3model/Font.h"
#include "fr3model/Persistent.h"

namespace frx {

class TfrxReport;
class TfrxPage;

enum TfrxComponentStyle {
    csContainer = 1,
    csPreviewVisible = 2,
    csDefaultDiff = 4,
    csHandlesNestedProperties = 8,
};

enum TfrxRestriction { rfDontModify = 1, rfDontSize = 2, rfDontMove = 4, rfDontDelete = 8, rfDontEdit = 16 };

class TfrxComponent : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    // `owner` is the component this one is created for: its report gives the
    // context (clock, data-set scope). Attaching is done by Add or Adopt.
    explicit TfrxComponent(TfrxComponent* owner);
    TfrxComponent(const TfrxComponent&) = delete;
    TfrxComponent& operator=(const TfrxComponent&) = delete;
    ~TfrxComponent() override;

    const std::string& Name() const { return FName; }
    virtual void SetName(std::string value);
    void CreateUniqueName();
    // Stem of generated names: the class name without "Tfrx" and "View".
    virtual std::string BaseName() const;

    TfrxComponent* Parent() const { return FParent; }
    // Moves a component that has a parent to the end of `parent`'s children.
    virtual void SetParent(TfrxComponent& parent);
    // Creates a component of class T as the last child; this component owns it.
    template <class T>
    T& Add() {
        return Adopt(std::make_unique<T>(this));
    }
    // Takes a component without parent as the last child.
    template <class T>
    T& Adopt(std::unique_ptr<T> child) {
        T& added = *child;
        AdoptChild(std::unique_ptr<TfrxComponent>(std::move(child)));
        return added;
    }
    // Takes the component out of its parent and hands it to the caller. The
    // report it leaves drops every reference to it and to its descendants.
    std::unique_ptr<TfrxComponent> Detach();
    // Destroys a child and everything below it.
    void DestroyChild(TfrxComponent& child);
    // Moves the component to the first place among its parent's children.
    void MoveToFirst();
    // The children in order.
    TfrxChildView<TfrxComponent> Objects() const { return TfrxChildView<TfrxComponent>(FObjects); }
    // All descendants, depth first, pre-order; the component itself excluded.
    std::vector<TfrxComponent*> AllObjects() const;
    // First descendant named `name` (ASCII case-insensitive), in document order.
    TfrxComponent* FindObject(std::string_view name) const;

    // The report of the parent: the report this component belongs to, or for a
    // report held by another, that one.
    TfrxComponent* Owner() const;
    TfrxReport* Report() const;
    TfrxPage* Page() const;

    double Left() const { return FLeft; }
    double Top() const { return FTop; }
    double Width() const { return FWidth; }
    double Height() const { return FHeight; }
    virtual void SetLeft(double v) { FLeft = v; }
    virtual void SetTop(double v) { FTop = v; }
    virtual void SetWidth(double v) { FWidth = v; }
    virtual void SetHeight(double v) { FHeight = v; }
    void SetBounds(double left, double top, double width, double height);
    double AbsLeft() const;
    double AbsTop() const;

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    virtual void SetFont(const TFont& font);
    bool ParentFont() const { return FParentFont; }
    virtual void SetParentFont(bool value);
    bool IsFontStored() const { return !FParentFont; }

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool v) { FVisible = v; }
    int Tag() const { return FTag; }
    void SetTag(int v) { FTag = v; }
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int v) { FGroupIndex = v; }
    int Restrictions() const { return FRestrictions; }
    void SetRestrictions(int v) { FRestrictions = v; }
    const std::string& Description() const { return FDescription; }
    void SetDescription(std::string v) { FDescription = std::move(v); }

    int ComponentStyle() const { return FComponentStyle; }

    // The memo's text, written as its "Text" attribute after the published
    // properties; none for other components.
    virtual const TStringList* TextAttribute() const { return nullptr; }
    // The reading side of TextAttribute: the value of a "Text" attribute.
    virtual void SetTextAttribute(std::string_view) {}

    // Destroys every child.
    virtual void Clear();
    // Objects outside the published properties whose own published references
    // must be cleared with the rest when a referenced component goes away
    // (collection items kept as defined data).
    virtual std::vector<TfrxPersistent*> ReferenceHolders() { return {}; }

protected:
    void IncludeStyle(int flags) { FComponentStyle |= flags; }
    void ExcludeStyle(int flags) { FComponentStyle &= ~flags; }
    virtual void FontChanged();

private:
    friend class TfrxChildMoves;
    void AdoptChild(std::unique_ptr<TfrxComponent> child);
    std::unique_ptr<TfrxComponent> TakeChild(TfrxComponent& child);
    // Adds or removes the name of this component (and its descendants') in the
    // indexes of the reports at `parent` and above.
    void IndexNames(TfrxComponent* parent, bool add, bool withDescendants = true);
    void ValidateName(const std::string& value) const;
    std::size_t FirstFreeNumber(const std::string& base) const;

    std::string FName;
    TfrxComponent* FParent = nullptr;
    std::vector<std::unique_ptr<TfrxComponent>> FObjects;
    double FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TFont FFont;
    bool FParentFont = true;
    bool FVisible = true;
    int FTag = 0;
    int FGroupIndex = 0;
    int FRestrictions = 0;
    std::string FDescription;
    int FComponentStyle = csPreviewVisible;
};

// Many moves between parents at once. Each Move takes effect at once for
// Parent(), AbsTop() and the font, as SetParent would; the child lists are
// rebuilt once, by Finish, in the order the single moves would have left them.
class TfrxChildMoves {
public:
    TfrxChildMoves() = default;
    TfrxChildMoves(const TfrxChildMoves&) = delete;
    TfrxChildMoves& operator=(const TfrxChildMoves&) = delete;
    ~TfrxChildMoves() { Finish(); }

    void Move(TfrxComponent& child, TfrxComponent& parent);
    void Finish();

private:
    struct Moved {
        TfrxComponent* ListedIn;  // whose child list held it
        std::size_t LastMove;
        std::unique_ptr<TfrxComponent> Taken;  // out of that list, until Finish places it
    };
    std::unordered_map<TfrxComponent*, Moved> FMoved;
    std::vector<TfrxComponent*> FSequence;
};

// The factory of a component class, for its class metadata.
template <class T>
TfrxComponent& CreateComponent(TfrxComponent& parent) {
    return parent.Add<T>();
}

}  // namespace frx
