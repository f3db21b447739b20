#include "fr3xml/Serializer.h"

#include "fr3model/ComponentList.h"
#include "fr3model/Report.h"
#include "fr3xml/CollectionWriter.h"
#include "fr3xml/XmlDocument.h"
#include "fr3xml/XmlEscape.h"
#include "platform/FloatText.h"
#include "platform/PropertyWriter.h"

namespace frx {

namespace {

void AppendAttr(std::string& out, std::string_view prefix, std::string_view name, std::string_view value) {
    out += ' ';
    out += prefix;
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

// Lines joined with CR LF; one final CR LF dropped.
std::string JoinedText(const TStringList& list) {
    std::string text = list.Text();
    if (text.size() >= 2 && text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text;
}

}  // namespace

std::string frxReferenceName(const TfrxComponent* root, const TfrxComponent* c) {
    if (!c) return {};
    const TfrxComponent* owner = c->Owner();
    if (!owner || owner == root) return c->Name();
    if (root && frxCast<TfrxReport>(root) && owner == root->Owner()) return c->Name();
    return {};
}

void TfrxXMLSerializer::AppendProperty(const TfrxPersistent& obj, const PropInfo& prop, std::string_view prefix,
                                       std::string& out) const {
    switch (prop.Kind) {
        case PropKind::Integer:
        case PropKind::Char:
        case PropKind::Set:
        case PropKind::Enum: {
            const std::int64_t v = prop.Get(obj).AsInt();
            if (!SerializeDefaultValues && prop.Default && *prop.Default == v) return;
            const bool named = prop.Kind == PropKind::Enum && v >= 0 &&
                               static_cast<std::size_t>(v) < prop.Enum->Names.size();
            AppendAttr(out, prefix, prop.Name, named ? std::string(prop.Enum->Names[v]) : std::to_string(v));
            return;
        }
        case PropKind::Float:
            AppendAttr(out, prefix, prop.Name, FloatToText(prop.Get(obj).AsFloat()));
            return;
        case PropKind::String: {
            const PropValue v = prop.Get(obj);
            if (!v.AsString().empty()) AppendAttr(out, prefix, prop.Name, Escaped(prefix, prop.Name, v.AsString()));
            return;
        }
        case PropKind::Variant: {
            const std::string text = prop.Get(obj).AsVariant().ToText();
            if (!text.empty()) AppendAttr(out, prefix, prop.Name, Escaped(prefix, prop.Name, text));
            return;
        }
        case PropKind::StringList: {
            std::string name(prop.Name);
            name += ".Text";
            AppendAttr(out, prefix, name, Escaped(prefix, name, JoinedText(*prop.Get(obj).AsStrings())));
            return;
        }
        case PropKind::Class: {
            const TfrxPersistent* value = prop.Get(obj).AsObject();
            if (!value) return;
            if (prop.Role == ClassRole::Reference) {
                const std::string ref = frxReferenceName(FOwner, static_cast<const TfrxComponent*>(value));
                if (!ref.empty()) AppendAttr(out, prefix, prop.Name, ref);
                return;
            }
            std::string nestedPrefix(prefix);
            nestedPrefix += prop.Name;
            nestedPrefix += '.';
            out += ObjToXML(*value, nestedPrefix);
            return;
        }
        case PropKind::Method:
        case PropKind::Collection:
        case PropKind::Binary:
        case PropKind::ComponentList:
        case PropKind::OrdinalList:
            return;  // not attributes
    }
}

void TfrxXMLSerializer::AppendPropData(const TfrxPersistent& obj, std::string_view prefix, std::string& out) const {
    const TfrxComponent* context = frxCast<TfrxComponent>(&obj);
    TBinaryPropertyWriter w;
    for (const PropInfo* row : obj.GetClassInfo().NestedRows()) {
        if (row->Place != PropPlace::Data || !row->Stored.Holds(obj)) continue;
        const PropValue value = row->Get(obj);
        switch (row->Kind) {
            case PropKind::Integer:
                w.WritePropName(row->Name);
                w.WriteInteger(value.AsInt());
                break;
            case PropKind::Binary:
                w.WritePropName(row->Name);
                w.WriteBinary(value.AsString());
                break;
            case PropKind::Collection:
                w.WritePropName(row->Name);
                frxWriteCollectionData(*value.AsCollection(), w, context);
                break;
            case PropKind::Class: {
                const std::string document = NestedDocument(*value.AsObject(), context);
                w.WritePropName(row->Name);
                w.WriteBinary(document);
                break;
            }
            default:
                break;
        }
    }
    if (w.Bytes().empty()) return;
    AppendAttr(out, prefix, "PropData", frxStreamToHex(w.Bytes()));
}

void TfrxXMLSerializer::WriteElementRows(const TfrxPersistent& obj, TfrxXMLItem& item,
                                         const TfrxComponent* context) const {
    const TfrxComponent* report = context ? context->Report() : nullptr;
    for (const PropInfo* row : obj.GetClassInfo().NestedRows()) {
        if (row->Place != PropPlace::Element || !row->Stored.Holds(obj)) continue;
        const PropValue value = row->Get(obj);
        switch (row->Kind) {
            case PropKind::Collection:
                frxSaveCollection(*value.AsCollection(), row->Name, item, context);
                break;
            case PropKind::ComponentList: {
                TfrxXMLItem& list = item.Add(std::string(row->Name));
                const TfrxComponentListBase& components = *value.AsComponents();
                for (std::size_t i = 0; i < components.Count(); ++i)
                    TfrxXMLSerializer(report).WriteRootComponent(components.ItemAt(i), true, list.Add());
                break;
            }
            case PropKind::OrdinalList: {
                // Each entry an "item" element whose attribute text is the ordinal alone.
                TfrxXMLItem& list = item.Add(std::string(row->Name));
                for (std::int64_t v : value.AsOrdinals()) list.Add("item").Text = std::to_string(v);
                break;
            }
            default:
                break;
        }
    }
}

std::string TfrxXMLSerializer::NestedDocument(const TfrxPersistent& obj, const TfrxComponent* context) const {
    TfrxXMLDocument doc;
    doc.Root().Name = std::string(obj.ClassName());
    WriteElementRows(obj, doc.Root(), context);
    return doc.SaveToString();
}

std::string TfrxXMLSerializer::Escaped(std::string_view prefix, std::string_view name, std::string_view value) const {
    if (Replacements && HasCharacterXmlForbids(value)) {
        std::string where = FWriting ? FWriting->Name() : std::string();
        if (!where.empty()) where += '.';
        where.append(prefix).append(name);
        Replacements->push_back(where + ": a character XML does not allow was written as a space");
    }
    return frxEscapeXML(value);
}

std::string TfrxXMLSerializer::ObjToXML(const TfrxPersistent& obj, std::string_view prefix) const {
    std::string out;
    for (const PropInfo* prop : obj.GetClassInfo().Props())
        if (prop->Stored.Holds(obj)) AppendProperty(obj, *prop, prefix, out);

    const auto* component = frxCast<TfrxComponent>(&obj);
    if (component) {
        if (const TStringList* text = component->TextAttribute())
            AppendAttr(out, prefix, "Text", Escaped(prefix, "Text", JoinedText(*text)));
    }
    const bool nestedElements =
        component && HandleNestedProperties && (component->ComponentStyle() & csHandlesNestedProperties);
    if (!nestedElements) AppendPropData(obj, prefix, out);
    return out;
}

void TfrxXMLSerializer::WriteComponent(const TfrxComponent& c, bool isRoot, bool saveChildren,
                                       TfrxXMLItem& item) const {
    item.Name = std::string(c.ClassName());
    FWriting = &c;
    if (isRoot) {
        item.Text = ObjToXML(c);
    } else {
        item.Text = "Name=\"" + c.Name() + "\"";
        item.Text += ObjToXML(c);
    }
    if (HandleNestedProperties && (c.ComponentStyle() & csHandlesNestedProperties)) WriteElementRows(c, item, &c);
    if (!saveChildren) return;
    for (const TfrxComponent* child : c.Objects()) WriteComponent(*child, false, true, item.Add());
}

void TfrxXMLSerializer::WriteRootComponent(const TfrxComponent& root, bool saveChildren, TfrxXMLItem& item) {
    if (!FOwner) FOwner = &root;
    WriteComponent(root, true, saveChildren, item);
}

std::string SaveNestedDocument(const TfrxComponent& c, std::string_view row) {
    const PropInfo* info = c.GetClassInfo().FindNestedRow(row);
    if (!info || info->Kind != PropKind::Class) return {};
    return TfrxXMLSerializer(c.Report()).NestedDocument(*info->Get(c).AsObject(), &c);
}

std::string WriteComponentStr(const TfrxComponent& c) {
    TfrxXMLSerializer serializer(c.Report());
    return std::string(c.ClassName()) + serializer.ObjToXML(c);
}

}  // namespace frx
