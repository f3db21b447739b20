#pragma once
// The component tree: every object of a report template is a TfrxComponent.
// Structure (Parent/Objects) decides order and what is saved; a component with a
// parent is owned by it. The owner link (the report) additionally owns components
// created under it that are detached later, so destroying the report frees all.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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
    virtual void SetParent(TfrxComponent* parent);
    // Moves the component to the first place among its parent's children.
    void MoveToFirst();
    const std::vector<TfrxComponent*>& Objects() const { return FObjects; }
    // All descendants, depth first, pre-order; the component itself excluded.
    std::vector<TfrxComponent*> AllObjects() const;
    // First descendant named `name` (ASCII case-insensitive), in document order.
    TfrxComponent* FindObject(std::string_view name) const;

    TfrxComponent* Owner() const { return FOwner; }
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
    bool IsLoading() const { return FIsLoading; }
    void SetLoading(bool v) { FIsLoading = v; }
    bool IsWriting() const { return FIsWriting; }
    void SetWriting(bool v) const { FIsWriting = v; }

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
    void Detach();
    void ValidateName(const std::string& value) const;

    std::string FName;
    TfrxComponent* FParent = nullptr;
    std::vector<TfrxComponent*> FObjects;
    TfrxComponent* FOwner = nullptr;            // the report, for components created under one
    std::unordered_set<TfrxComponent*> FOwned;  // components whose owner is this one
    double FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TFont FFont;
    bool FParentFont = true;
    bool FVisible = true;
    int FTag = 0;
    int FGroupIndex = 0;
    int FRestrictions = 0;
    std::string FDescription;
    int FComponentStyle = csPreviewVisible;
    bool FIsLoading = false;
    mutable bool FIsWriting = false;
};

// The factory of a component class, for its class metadata.
template <class T>
TfrxComponent* CreateComponent(TfrxComponent* owner) {
    return new T(owner);
}

// Attaches a component created without owner under `parent`, which takes ownership.
template <class T>
T* Adopt(std::unique_ptr<T> component, TfrxComponent* parent) {
    T* raw = component.release();
    raw->SetParent(parent);
    return raw;
}

}  // namespace frx
