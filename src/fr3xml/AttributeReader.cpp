#include "fr3xml/AttributeReader.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

#include "fr3model/Collection.h"
#include "fr3model/Component.h"
#include "platform/FloatText.h"
#include "fr3model/Persistent.h"
#include "fr3xml/XmlEscape.h"
#include "fr3xml/XmlItem.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

struct Attribute {
    std::string Name;
    std::string Value;  // unescaped
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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
        if (pos == text.size() || text[pos] != '=') {
            malformed(std::move(name), std::string(), "attribute without a value");
            pos = SkipBlanks(text, pos);
            continue;
        }
        pos = SkipBlanks(text, pos + 1);
        if (pos == text.size() || (text[pos] != '"' && text[pos] != '\'')) {
            const std::size_t end = std::min(text.find_first_of(" \t\r\n", pos), text.size());
            malformed(std::move(name), frxUnescapeXML(text.substr(pos, end - pos)), "value not in quotes");
            pos = SkipBlanks(text, end);
            continue;
        }
        const char quote = text[pos++];
        const std::size_t close = text.find(quote, pos);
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
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty() || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<std::int64_t> ParseOrdinal(const PropInfo& prop, std::string_view text) {
    constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
    switch (prop.Kind) {
        case PropKind::Integer: return ParseInteger(text, kIntMin, kIntMax);
        case PropKind::Char: return ParseInteger(text, 0, 0xFFFF);
        case PropKind::Set: {
            // A bit mask of the elements' ordinals.
            const std::int64_t all = (std::int64_t{1} << prop.Enum->Names.size()) - 1;
            return ParseInteger(text, 0, all);
        }
        case PropKind::Enum: {
            const int index = prop.Enum->IndexOf(text);
            if (index < 0) return std::nullopt;
            return index;
        }
        default: return std::nullopt;
    }
}

bool IsPropData(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return SameTextAscii(dot == std::string_view::npos ? name : name.substr(dot + 1), "PropData");
}

}  // namespace

void TfrxAttributeReader::AddProblem(std::string name, std::string value, std::string reason) {
    FProblems.push_back({std::move(name), std::move(value), std::move(reason)});
}

void TfrxAttributeReader::ReadAttributes(TfrxPersistent& obj, std::string_view attributes) {
    const auto pairs = ParseAttributes(attributes, [this](std::string name, std::string value, const char* reason) {
        AddProblem(std::move(name), std::move(value), reason);
    });
    for (const Attribute& a : pairs) Apply(obj, a.Name, a.Value);
}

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

void TfrxAttributeReader::Apply(TfrxPersistent& obj, const std::string& name, const std::string& value) {
    if (IsPropData(name)) return;  // binary defined properties are read elsewhere
    TfrxPersistent* target = &obj;
    std::string_view rest = name;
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
                component->SetTextAttribute(value);
                return;
            }
            break;
        }
        if (!prop) break;
        rest = rest.substr(dot + 1);
        if (prop->Kind == PropKind::StringList && SameTextAscii(rest, "Text")) {
            SetValue(*target, *prop, name, value);
            return;
        }
        if (prop->Kind != PropKind::Class || prop->Role != ClassRole::Nested) break;
        target = prop->Get(*target).AsObject();  // the live nested object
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
            converted = PropValue(value);
            break;
        case PropKind::Variant:
            converted = PropValue(TVariant(value));
            break;
        case PropKind::StringList:
            lines.SetText(value);
            converted = PropValue(static_cast<const TStringList*>(&lines));
            break;
        case PropKind::Class:
            if (prop.Role == ClassRole::Reference) {
                SetReference(obj, prop, name, value);
                return;
            }
            AddProblem(name, value, "object property without a property name");
            return;
        case PropKind::Method:
            AddProblem(name, value, "method property");
            return;
    }
    if (std::holds_alternative<std::monostate>(converted.Raw())) {
        AddProblem(name, value, "invalid value");
        return;
    }
    try {
        prop.Set(obj, converted);
    } catch (const std::exception& e) {
        AddProblem(name, value, e.what());
    }
}

void TfrxAttributeReader::SetReference(TfrxPersistent& obj, const PropInfo& prop, const std::string& name,
                                       const std::string& value) {
    TfrxComponent* component = nullptr;
    if (!value.empty()) {
        component = FResolve ? FResolve(value) : nullptr;
        if (!component) {
            AddProblem(name, value, "no component of that name");
            return;
        }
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

}  // namespace frx
