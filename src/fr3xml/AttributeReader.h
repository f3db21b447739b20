#pragma once
// The reading side of the attribute writer: sets an object's published
// properties from an element's attribute string, through the same property
// tables. A damaged file never stops the reading: what cannot be applied is
// skipped and recorded.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace frx {

class TfrxPersistent;
class TfrxComponent;
class TfrxCollectionBase;
class TfrxXMLItem;
struct PropInfo;

// An attribute (or nested element) that was not applied, and why.
struct AttributeProblem {
    std::string Name;   // as written, prefixes included
    std::string Value;  // unescaped
    std::string Reason;

    friend bool operator==(const AttributeProblem&, const AttributeProblem&) = default;
};

// The component a reference names, or none.
using ReferenceResolver = std::function<TfrxComponent*(std::string_view name)>;

class TfrxAttributeReader {
public:
    // Without a resolver every reference is reported as unresolved.
    explicit TfrxAttributeReader(ReferenceResolver resolver = {}) : FResolve(std::move(resolver)) {}

    // Applies the ` Name="value"` pairs of `attributes` (values escaped as the
    // writer escapes them) to `obj`, in order. Dotted names reach nested objects
    // ("Frame.LeftLine.Width") and string lists ("ScriptText.Text"); "Text" on a
    // component with a text attribute sets its text; "PropData" is left alone.
    void ReadAttributes(TfrxPersistent& obj, std::string_view attributes);
    // Replaces the collection's items with one per "item" child of `element`.
    void ReadCollection(TfrxCollectionBase& collection, const TfrxXMLItem& element);
    // A nested element (a collection, a list of components or of ordinals) to the
    // nested row of that name; false when `obj` has no such row.
    bool ReadElement(TfrxPersistent& obj, const TfrxXMLItem& element);

    // Set by the loader of whole documents: references are recorded and resolved
    // by ResolveReferences once every component exists; "PropData" attributes
    // are read into the defined-data rows, decoding nested documents of the
    // older form from `AnsiCodePage`.
    bool DeferReferences = false;
    bool ReadPropData = false;
    int AnsiCodePage = 1252;
    // The writer drops the final line break of a text or string list; put back,
    // a trailing empty line survives reading.
    bool RestoreFinalLineBreak = false;
    void ResolveReferences(const ReferenceResolver& resolve);

    // Records something the caller could not apply, such as an unknown element.
    void AddProblem(std::string name, std::string value, std::string reason);
    const std::vector<AttributeProblem>& Problems() const { return FProblems; }

private:
    void Apply(TfrxPersistent& obj, const std::string& name, const std::string& value);
    void SetValue(TfrxPersistent& obj, const PropInfo& prop, const std::string& name, const std::string& value);
    void SetReference(TfrxPersistent& obj, const PropInfo& prop, const std::string& name, const std::string& value);
    void ApplyReference(TfrxPersistent& obj, const PropInfo& prop, const std::string& name, const std::string& value,
                        TfrxComponent* component);
    std::string ListText(const std::string& value) const;
    void ApplyPropData(TfrxPersistent& obj, const std::string& name, const std::string& hex);
    void ReadDataRow(TfrxPersistent& obj, const PropInfo& row, class TBinaryPropertyReader& data);

    struct PendingReference {
        TfrxPersistent* Obj;
        const PropInfo* Prop;
        std::string Name;
        std::string Value;
    };

    ReferenceResolver FResolve;
    std::vector<AttributeProblem> FProblems;
    std::vector<PendingReference> FPending;
};

}  // namespace frx
