/*
 * Reads an element's attribute text back into an object through its property tables. The text is
 * split into name/value pairs, and each name is resolved segment by segment through nested
 * objects. The value is then converted according to the property's kind and passed to its setter.
 * ReadElement sends nested elements to collection, component-list or ordinal-list rows. References
 * are set at once through FResolve, or with DeferReferences they are queued in FPending until
 * ResolveReferences runs. PropData attributes are hex-encoded property streams that ApplyPropData
 * and ReadDataRow decode, and these may recurse back into ReadAttributes and ReadElement.
 */
#include "fr3xml/AttributeReader.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

#include "fr3model/Collection.h"
#include "fr3model/Component.h"
#include "fr3model/ComponentList.h"
#include "fr3model/Persistent.h"
#include "fr3xml/XmlEscape.h"
#include "fr3xml/XmlItem.h"
#include "fr3xml/XmlReader.h"
#include "platform/PropertyReader.h"
#include "platform/FloatText.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

struct Attribute {
    std::string Name;
    std::string Value;  // unescaped
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Returns the index of the first non-blank character at or after `pos`, or the text's size if
// there is none.
std::size_t SkipBlanks(std::string_view s, std::size_t pos) {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    return pos;
}

// Splits an attribute string into name/value pairs. Malformed pieces are passed
// to `malformed` (name, value, reason) and skipped.
template <class OnMalformed>
std::vector<Attribute> ParseAttributes(std::string_view text, OnMalformed malformed) {
    std::vector<Attribute> out;
    std::size_t pos = SkipBlanks(text, 0);
    while (pos < text.size()) {
        const std::size_t nameStart = pos;
        while (pos < text.size() && text[pos] != '=' && !IsBlank(text[pos])) ++pos;
        std::string name(text.substr(nameStart, pos - nameStart));
        pos = SkipBlanks(text, pos);
        // A name not followed by '=' is reported and parsing resumes at the next name. For `a
        // b="1"`, "a" is reported as "attribute without a value" and "b" is still read.
        if (pos == text.size() || text[pos] != '=') {
            malformed(std::move(name), std::string(), "attribute without a value");
            pos = SkipBlanks(text, pos);
            continue;
        }
        pos = SkipBlanks(text, pos + 1);
        if (pos == text.size() || (text[pos] != '"' && text[pos] != '\'')) {
            // An unquoted value runs to the next blank or the end; min clamps npos to the size.
            // For `W=12 H="3"`, W is reported with value "12" and H is still read.
            const std::size_t end = std::min(text.find_first_of(" \t\r\n", pos), text.size());
            malformed(std::move(name), frxUnescapeXML(text.substr(pos, end - pos)), "value not in quotes");
            pos = SkipBlanks(text, end);
            continue;
        }
        // Either quote character may open a value, and only the same character closes it, so
        // `'a"b'` yields a"b. Entities are unescaped only after the value has been cut out.
        const char quote = text[pos++];
        const std::size_t close = text.find(quote, pos);
        // An unterminated value swallows the rest of the text, so it is reported and nothing after
        // it is parsed.
        if (close == std::string_view::npos) {
            malformed(std::move(name), frxUnescapeXML(text.substr(pos)), "value without closing quote");
            break;
        }
        out.push_back({std::move(name), frxUnescapeXML(text.substr(pos, close - pos))});
        pos = SkipBlanks(text, close + 1);
    }
    return out;
}

// A decimal integer filling the whole text, within [lo, hi].
std::optional<std::int64_t> ParseInteger(std::string_view s, std::int64_t lo, std::int64_t hi) {
    std::int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars accepts no leading blanks or '+', and the whole text must be consumed: "12x" and
    // "" give nullopt, as does a value outside [lo, hi].
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty() || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<std::int64_t> ParseOrdinal(const PropInfo& prop, std::string_view text) {
    constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
    switch (prop.Kind) {
        // Integers are bounded to the 32-bit signed range and chars to 0..0xFFFF.
        case PropKind::Integer: return ParseInteger(text, kIntMin, kIntMax);
        case PropKind::Char: return ParseInteger(text, 0, 0xFFFF);
        case PropKind::Set: {
            // A bit mask of the elements' ordinals.
            const std::int64_t all = (std::int64_t{1} << prop.Enum->Names.size()) - 1;
            return ParseInteger(text, 0, all);
        }
        case PropKind::Enum: {
            // An enum is matched by name, and the stored ordinal is the name's index in the table.
            const int index = prop.Enum->IndexOf(text);
            if (index < 0) return std::nullopt;
            return index;
        }
        default: return std::nullopt;
    }
}

// Only the last dotted segment counts, compared ignoring ASCII case: "Picture.PropData" and
// "propdata" both match.
bool IsPropData(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return SameTextAscii(dot == std::string_view::npos ? name : name.substr(dot + 1), "PropData");
}

}  // namespace

// An empty value stays empty, so an empty list does not become a single empty line.
std::string TfrxAttributeReader::ListText(const std::string& value) const {
    return RestoreFinalLineBreak && !value.empty() ? value + "\r\n" : value;
}

void TfrxAttributeReader::AddProblem(std::string name, std::string value, std::string reason) {
    FProblems.push_back({std::move(name), std::move(value), std::move(reason)});
}

// All pairs are parsed before any is applied, so malformed pieces are recorded ahead of the
// problems that the applied ones raise.
void TfrxAttributeReader::ReadAttributes(TfrxPersistent& obj, std::string_view attributes) {
    const auto pairs = ParseAttributes(attributes, [this](std::string name, std::string value, const char* reason) {
        AddProblem(std::move(name), std::move(value), reason);
    });
    for (const Attribute& a : pairs) Apply(obj, a.Name, a.Value);
}

// Clearing first makes the children replace the existing items. Only an item's attribute text is
// read; elements nested inside an item are not visited.
void TfrxAttributeReader::ReadCollection(TfrxCollectionBase& collection, const TfrxXMLItem& element) {
    collection.Clear();
    for (int i = 0; i < element.Count(); ++i) {
        const TfrxXMLItem& child = element.Items(i);
        if (SameTextAscii(child.Name, "item"))
            ReadAttributes(collection.AddItem(), child.Text);
        else
            AddProblem(element.Name + "." + child.Name, std::string(), "unexpected element");
    }
}

// Only rows placed as elements qualify. A false return leaves it to the caller to report the
// element as unknown.
bool TfrxAttributeReader::ReadElement(TfrxPersistent& obj, const TfrxXMLItem& element) {
    const PropInfo* row = obj.GetClassInfo().FindNestedRow(element.Name);
    if (!row || row->Place != PropPlace::Element) return false;
    const PropValue value = row->Get(obj);
    switch (row->Kind) {
        case PropKind::Collection:
            ReadCollection(*value.AsCollection(), element);
            return true;
        case PropKind::ComponentList: {
            TfrxComponentListBase& list = *value.AsComponents();
            list.Clear();
            for (int i = 0; i < element.Count(); ++i) {
                const TfrxXMLItem& child = element.Items(i);
                // Children are matched against the list's item class name, ignoring ASCII case.
                // Each matching child adds a new item, which is then filled from its attributes
                // and its own nested elements.
                if (!SameTextAscii(child.Name, list.ItemClass().Name())) {
                    AddProblem(element.Name + "." + child.Name, std::string(), "unexpected element");
                    continue;
                }
                TfrxComponent& item = list.AddNew();
                ReadAttributes(item, child.Text);
                // An item's own nested elements, such as a memo's "Highlights".
                for (int j = 0; j < child.Count(); ++j)
                    if (!ReadElement(item, child.Items(j)))
                        AddProblem(child.Name + "." + child.Items(j).Name, std::string(), "unknown element");
            }
            return true;
        }
        case PropKind::OrdinalList: {
            std::vector<std::int64_t> ordinals;
            for (int i = 0; i < element.Count(); ++i) {
                const TfrxXMLItem& child = element.Items(i);
                std::string text = frxUnescapeXML(child.Text);
                // All blanks are removed before parsing, so " 1 2 " reads as 12. Bad children are
                // reported with this stripped text.
                std::erase_if(text, [](char c) { return IsBlank(c); });
                const auto v = ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max());
                if (SameTextAscii(child.Name, "item") && v)
                    ordinals.push_back(*v);
                else
                    AddProblem(element.Name + "." + child.Name, text, "invalid value");
            }
            // The ordinals that did parse are set even when some children failed, and true is
            // returned whether or not a setter exists.
            if (row->Set) row->Set(obj, PropValue(std::move(ordinals)));
            return true;
        }
        default:
            return false;
    }
}

void TfrxAttributeReader::Apply(TfrxPersistent& obj, const std::string& name, const std::string& value) {
    // Checked on the whole name before any lookup, so "Picture.PropData" goes to ApplyPropData.
    // Without ReadPropData such attributes are dropped without a problem being recorded.
    if (IsPropData(name)) {
        if (ReadPropData) ApplyPropData(obj, name, value);
        return;
    }
    TfrxPersistent* target = &obj;
    std::string_view rest = name;
    // Walks one dotted segment per pass. For "Frame.LeftLine.Width", Frame and LeftLine must be
    // nested class rows, and Width is set on the line object. Problems always carry the full name.
    for (;;) {
        const std::size_t dot = rest.find('.');
        const std::string_view segment = rest.substr(0, dot);
        const PropInfo* prop = FindProp(*target, segment);
        if (dot == std::string_view::npos) {
            if (prop) {
                SetValue(*target, *prop, name, value);
                return;
            }
            auto* component = frxCast<TfrxComponent>(target);
            if (component && component->TextAttribute() && SameTextAscii(segment, "Text")) {
                component->SetTextAttribute(ListText(value));
                return;
            }
            // Name is accepted only on the object being read, not on a nested object reached
            // through a prefix. An exception from SetName is recorded instead of propagating.
            if (component && target == &obj && SameTextAscii(segment, "Name")) {
                try {
                    component->SetName(value);
                } catch (const std::exception& e) {
                    AddProblem(name, value, e.what());
                }
                return;
            }
            break;
        }
        if (!prop) break;
        rest = rest.substr(dot + 1);
        // "X.Text" on a string-list row sets the whole list from one value, as in
        // "ScriptText.Text".
        if (prop->Kind == PropKind::StringList && SameTextAscii(rest, "Text")) {
            SetValue(*target, *prop, name, value);
            return;
        }
        if (prop->Kind != PropKind::Class || prop->Role != ClassRole::Nested) break;
        target = prop->Live(*target);
        if (!target) break;
    }
    AddProblem(name, value, "unknown property");
}

void TfrxAttributeReader::SetValue(TfrxPersistent& obj, const PropInfo& prop, const std::string& name,
                                   const std::string& value) {
    if (!prop.Set) {
        AddProblem(name, value, "read-only property");
        return;
    }
    // Stays empty when parsing fails or a kind has no case, and the check after the switch turns
    // that into "invalid value".
    PropValue converted;
    TStringList lines;
    switch (prop.Kind) {
        case PropKind::Integer:
        case PropKind::Char:
        case PropKind::Set:
        case PropKind::Enum:
            if (const auto v = ParseOrdinal(prop, value)) converted = PropValue(*v);
            break;
        case PropKind::Float:
            if (const auto v = TextToFloat(value)) converted = PropValue(*v);
            break;
        case PropKind::String:
            // The writer leaves an empty string out: over a set value (a font's name,
            // say) it would read back as that value after saving, so the value stays.
            if (value.empty() && !prop.Get(obj).AsString().empty()) {
                AddProblem(name, value, "empty value refused");
                return;
            }
            converted = PropValue(value);
            break;
        case PropKind::Variant:
            converted = PropValue(TVariant(value));
            break;
        case PropKind::StringList:
            lines.SetText(ListText(value));
            // The pointer refers to the local `lines`, so it is valid only for the duration of the
            // setter call below.
            converted = PropValue(static_cast<const TStringList*>(&lines));
            break;
        case PropKind::Class:
            if (prop.Role == ClassRole::Reference) {
                SetReference(obj, prop, name, value);
                return;
            }
            // A nested object cannot take a bare value; its properties need a dotted name.
            AddProblem(name, value, "object property without a property name");
            return;
        case PropKind::Method:
            AddProblem(name, value, "method property");
            return;
        case PropKind::Collection:
        case PropKind::Binary:
        case PropKind::ComponentList:
        case PropKind::OrdinalList:
            AddProblem(name, value, "not an attribute");
            return;
    }
    if (std::holds_alternative<std::monostate>(converted.Raw())) {
        AddProblem(name, value, "invalid value");
        return;
    }
    // Setter exceptions, such as range checks, become problems so the remaining attributes are
    // still applied.
    try {
        prop.Set(obj, converted);
    } catch (const std::exception& e) {
        AddProblem(name, value, e.what());
    }
}

void TfrxAttributeReader::SetReference(TfrxPersistent& obj, const PropInfo& prop, const std::string& name,
                                       const std::string& value) {
    if (DeferReferences) {
        // Raw pointers are stored, so `obj` and the table row must outlive the later
        // ResolveReferences call.
        FPending.push_back({&obj, &prop, name, value});
        return;
    }
    // An empty value clears the reference. With no resolver, a non-empty name resolves to null and
    // ApplyReference reports it as missing.
    ApplyReference(obj, prop, name, value, value.empty() || !FResolve ? nullptr : FResolve(value));
}

void TfrxAttributeReader::ResolveReferences(const ReferenceResolver& resolve) {
    std::vector<PendingReference> pending;
    // Swapping empties FPending before applying, so a second call applies nothing again.
    pending.swap(FPending);
    for (const PendingReference& p : pending)
        ApplyReference(*p.Obj, *p.Prop, p.Name, p.Value, p.Value.empty() ? nullptr : resolve(p.Value));
}

void TfrxAttributeReader::ApplyReference(TfrxPersistent& obj, const PropInfo& prop, const std::string& name,
                                         const std::string& value, TfrxComponent* component) {
    if (!value.empty() && !component) {
        AddProblem(name, value, "no component of that name");
        return;
    }
    try {
        prop.Set(obj, PropValue(static_cast<TfrxPersistent*>(component)));
    } catch (const std::exception& e) {
        AddProblem(name, value, e.what());
        return;
    }
    // A checked reference setter turns a component of another class into none.
    if (prop.Get(obj).AsObject() != component) AddProblem(name, value, "component of another class");
}

void TfrxAttributeReader::ApplyPropData(TfrxPersistent& obj, const std::string& name, const std::string& hex) {
    // "Picture.PropData" belongs to the nested object "Picture".
    TfrxPersistent* target = &obj;
    std::string_view rest = name;
    // Walks every segment except the last, which is "PropData" itself. A bare "PropData" keeps
    // `obj` as the target.
    for (std::size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest = rest.substr(dot + 1)) {
        const PropInfo* prop = FindProp(*target, rest.substr(0, dot));
        if (!prop || prop->Kind != PropKind::Class || prop->Role != ClassRole::Nested ||
            !(target = prop->Live(*target))) {
            AddProblem(name, std::string(), "unknown property");
            return;
        }
    }
    const std::optional<std::string> bytes = frxHexToStream(hex);
    if (!bytes) {
        AddProblem(name, std::string(), "defined data not in hexadecimal");
        return;
    }
    TBinaryPropertyReader data(*bytes);
    try {
        // The stream is a sequence of name/value pairs read until its end. Unknown rows are
        // skipped so that later rows stay aligned.
        while (!data.AtEnd()) {
            const std::string rowName = data.ReadPropName();
            const PropInfo* row = target->GetClassInfo().FindNestedRow(rowName);
            if (!row || row->Place != PropPlace::Data) {
                AddProblem(name + "." + rowName, std::string(), "unknown defined data");
                data.SkipValue();
                continue;
            }
            ReadDataRow(*target, *row, data);
        }
    } catch (const std::exception& e) {
        AddProblem(name, std::string(), e.what());
    }
}

void TfrxAttributeReader::ReadDataRow(TfrxPersistent& obj, const PropInfo& row, TBinaryPropertyReader& data) {
    const std::string where = std::string(row.Name);
    switch (row.Kind) {
        case PropKind::Integer: {
            // The value is read even when there is no setter, so the stream stays aligned.
            const std::int64_t v = data.ReadInteger();
            if (row.Set) row.Set(obj, PropValue(v));
            return;
        }
        case PropKind::Binary: {
            std::string bytes = data.ReadBinary();
            try {
                if (row.Set) row.Set(obj, PropValue(std::move(bytes)));
            } catch (const std::invalid_argument& e) {
                AddProblem(where, std::string(), e.what());
            }
            return;
        }
        case PropKind::Collection: {
            // A list of entries, each a list holding its attribute text.
            TfrxCollectionBase& collection = *row.Get(obj).AsCollection();
            collection.Clear();
            data.ReadListBegin();
            while (!data.EndOfList()) {
                // Each inner list is one entry, and every string in it is applied as attribute
                // text to the same new item, mirroring frxWriteCollectionData.
                data.ReadListBegin();
                TfrxCollectionItem& item = collection.AddItem();
                while (!data.EndOfList()) ReadAttributes(item, data.ReadString());
            }
            return;
        }
        case PropKind::Class: {
            // A document of its own: its elements go to the nested object's rows.
            TfrxXMLDocument doc;
            const XmlReadResult read = ReadXmlDocument(data.ReadBinary(), doc, AnsiCodePage);
            // A depth problem is recorded, but whatever elements were read are still applied.
            if (const std::string tooDeep = TooDeepProblem(read); !tooDeep.empty())
                AddProblem(where, std::string(), tooDeep);
            TfrxPersistent& nested = *row.Live(obj);
            for (int i = 0; i < doc.Root().Count(); ++i)
                if (!ReadElement(nested, doc.Root().Items(i)))
                    AddProblem(where + "." + doc.Root().Items(i).Name, std::string(), "unknown element");
            return;
        }
        default:
            // The value is skipped before the problem is recorded, keeping the stream aligned for
            // the next row.
            data.SkipValue();
            AddProblem(where, std::string(), "unknown defined data");
    }
}

}  // namespace frx
