/*
 * Turns components into ".fr3" XML by walking each class's property table and writing straight
 * onto the writer's attribute sink. WriteRootComponent opens one element per component, and
 * WriteComponent writes its Name (except on the root), then WriteObject emits one attribute per
 * stored property, recursing into owned objects under a dotted FPrefix. Rows placed as Data are
 * packed into one hex PropData attribute; rows placed as Element become child elements when the
 * component handles nested properties. FWriting names the component in replacement notes, and
 * FOwner, fixed at the first root, is what references are named relative to.
 */
#include "fr3xml/Serializer.h"

#include <charconv>

#include "fr3model/ComponentList.h"
#include "fr3model/Report.h"
#include "fr3xml/CollectionWriter.h"
#include "fr3xml/XmlEscape.h"
#include "platform/FloatText.h"
#include "platform/PropertyWriter.h"

namespace frx {

namespace {

// 24 bytes hold any int64 in decimal, as the longest, INT64_MIN, takes 20 characters with its
// sign; Advance moves the sink past what to_chars wrote.
void WriteInteger(ByteSink& out, std::int64_t v) {
    char* at = out.Room(24);
    out.Advance(std::to_chars(at, at + 24, v).ptr);
}

void WriteFloat(ByteSink& out, double v) { out.Advance(FormatFloat(v, out.Room(kMaxFloatText))); }

// A row's value through its peek when it has one, else through Get.
std::int64_t ReadOrdinal(const PropInfo& prop, const TfrxPersistent& obj) {
    return prop.Peek.Ordinal ? prop.Peek.Ordinal(obj) : prop.Get(obj).AsInt();
}
double ReadFloat(const PropInfo& prop, const TfrxPersistent& obj) {
    return prop.Peek.Float ? prop.Peek.Float(obj) : prop.Get(obj).AsFloat();
}
// A peek may write into scratch and return a view of it, so the view is valid only until scratch
// is next written, that is, until the next string property is read.
std::string_view ReadText(const PropInfo& prop, const TfrxPersistent& obj, std::string& scratch) {
    if (prop.Peek.Text) return prop.Peek.Text(obj, scratch);
    scratch = prop.Get(obj).AsString();
    return scratch;
}
const TStringList& ReadLines(const PropInfo& prop, const TfrxPersistent& obj) {
    return prop.Peek.Lines ? *prop.Peek.Lines(obj) : *prop.Get(obj).AsStrings();
}
const TfrxPersistent* ReadObject(const PropInfo& prop, const TfrxPersistent& obj) {
    return prop.Peek.Object ? prop.Peek.Object(obj) : prop.Get(obj).AsObject();
}

}  // namespace

// A referenced component is named by its bare Name when it has no owner, is owned by root, or,
// when root is a report, shares the report's owner; any other case gives an empty string and the
// caller writes no attribute.
std::string frxReferenceName(const TfrxComponent* root, const TfrxComponent* c) {
    if (!c) return {};
    const TfrxComponent* owner = c->Owner();
    if (!owner || owner == root) return c->Name();
    if (root && frxCast<TfrxReport>(root) && owner == root->Owner()) return c->Name();
    return {};
}

void TfrxXMLSerializer::StartAttribute(ByteSink& out, std::string_view name, std::string_view suffix) const {
    out.Put(' ');
    out.Put(FPrefix);
    out.Put(name);
    out.Put(suffix);
    out.Put("=\"");
}

// Builds e.g. "Memo1.Font.Name: …" from the component being written, the current prefix, the name
// and the suffix; with no component the leading dot is left out.
void TfrxXMLSerializer::NoteReplacement(std::string_view name, std::string_view suffix) {
    if (!Replacements) return;
    std::string where = FWriting ? FWriting->Name() : std::string();
    if (!where.empty()) where += '.';
    where.append(FPrefix).append(name).append(suffix);
    Replacements->push_back(where + ": a character XML does not allow was written as a space");
}

void TfrxXMLSerializer::FinishEscaped(ByteSink& out, std::string_view value, std::string_view name) {
    if (WriteEscapedXML(out, value)) NoteReplacement(name, {});
    out.Put('"');
}

void TfrxXMLSerializer::FinishLines(ByteSink& out, const TStringList& lines, std::string_view name,
                                    std::string_view suffix) {
    // Collected over all lines, so a value gets one note however many of its lines had a replaced
    // character.
    bool replaced = false;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        if (i > 0) out.Put("&#13;&#10;");
        replaced |= WriteEscapedXML(out, lines[i]);
    }
    if (replaced) NoteReplacement(name, suffix);
    out.Put('"');
}

void TfrxXMLSerializer::WriteProperty(const TfrxPersistent& obj, const PropInfo& prop, ByteSink& out) {
    switch (prop.Kind) {
        case PropKind::Integer:
        case PropKind::Char:
        case PropKind::Set:
        case PropKind::Enum: {
            const std::int64_t v = ReadOrdinal(prop, obj);
            // Only the ordinal kinds are skipped at their default; Float is always written, and
            // String and Variant are skipped only when empty, whatever SerializeDefaultValues
            // says.
            if (!SerializeDefaultValues && prop.Default && *prop.Default == v) return;
            StartAttribute(out, prop.Name);
            // An enum value inside the name table is written by name, e.g. 1 as the second name; a
            // negative or too large value falls back to its number.
            if (prop.Kind == PropKind::Enum && v >= 0 && static_cast<std::size_t>(v) < prop.Enum->Names.size())
                out.Put(prop.Enum->Names[v]);
            else
                WriteInteger(out, v);
            out.Put('"');
            return;
        }
        case PropKind::Float:
            StartAttribute(out, prop.Name);
            WriteFloat(out, ReadFloat(prop, obj));
            out.Put('"');
            return;
        case PropKind::String: {
            const std::string_view text = ReadText(prop, obj, FScratch);
            if (text.empty()) return;
            StartAttribute(out, prop.Name);
            FinishEscaped(out, text, prop.Name);
            return;
        }
        case PropKind::Variant: {
            const std::string text = prop.Get(obj).AsVariant().ToText();
            if (text.empty()) return;
            StartAttribute(out, prop.Name);
            FinishEscaped(out, text, prop.Name);
            return;
        }
        case PropKind::StringList:
            StartAttribute(out, prop.Name, ".Text");
            FinishLines(out, ReadLines(prop, obj), prop.Name, ".Text");
            return;
        case PropKind::Class: {
            const TfrxPersistent* value = ReadObject(prop, obj);
            if (!value) return;
            // A reference is written only as a name; a component frxReferenceName cannot name
            // relative to FOwner is left out.
            if (prop.Role == ClassRole::Reference) {
                const std::string ref = frxReferenceName(FOwner, static_cast<const TfrxComponent*>(value));
                if (ref.empty()) return;
                StartAttribute(out, prop.Name);
                out.Put(ref);
                out.Put('"');
                return;
            }
            // An owned object at its defaults writes nothing at all unless defaults are asked for.
            if (!SerializeDefaultValues && value->GetClassInfo().AtDefaults(*value)) return;
            const std::size_t outer = FPrefix.size();
            // Owned objects become prefixed attributes of this element, e.g. a Font row's Size as
            // "Font.Size"; nesting two deep gives "A.B.Size".
            FPrefix += prop.Name;
            FPrefix += '.';
            WriteObject(*value, out);
            // Cut back to the outer length so the following properties and outer levels keep their
            // own prefix.
            FPrefix.resize(outer);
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

// Packs every stored Data row into one binary property stream and writes it hex-encoded as a
// single PropData attribute; nothing is written when no row produced bytes.
void TfrxXMLSerializer::WritePropData(const TfrxPersistent& obj, ByteSink& out) {
    const std::vector<const PropInfo*>& rows = obj.GetClassInfo().NestedRows();
    if (rows.empty()) return;
    // Null for objects that are not components; it is passed on so collections and nested
    // documents can name references.
    const TfrxComponent* context = frxCast<TfrxComponent>(&obj);
    TBinaryPropertyWriter w;
    for (const PropInfo* row : rows) {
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
                // A Class row is stored as a whole XML document built by NestedDocument, written
                // as a binary value.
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
    StartAttribute(out, "PropData");
    out.Put(frxStreamToHex(w.Bytes()));
    out.Put('"');
}

void TfrxXMLSerializer::WriteElementRows(const TfrxPersistent& obj, TfrxXMLWriter& writer,
                                         const TfrxComponent* context) {
    // Components of a list are written by fresh serializers owned by context's report, so this
    // serializer's FPrefix, FWriting and FOwner are left untouched.
    const TfrxComponent* report = context ? context->Report() : nullptr;
    for (const PropInfo* row : obj.GetClassInfo().NestedRows()) {
        if (row->Place != PropPlace::Element || !row->Stored.Holds(obj)) continue;
        const PropValue value = row->Get(obj);
        switch (row->Kind) {
            case PropKind::Collection:
                frxSaveCollection(*value.AsCollection(), row->Name, writer, context);
                break;
            case PropKind::ComponentList: {
                writer.OpenElement(row->Name);
                const TfrxComponentListBase& components = *value.AsComponents();
                for (std::size_t i = 0; i < components.Count(); ++i)
                    TfrxXMLSerializer(report).WriteRootComponent(components.ItemAt(i), true, writer);
                writer.CloseElement();
                break;
            }
            case PropKind::OrdinalList:
                // Each entry an "item" element whose attribute text is the ordinal alone.
                writer.OpenElement(row->Name);
                for (std::int64_t v : value.AsOrdinals()) {
                    writer.OpenElement("item");
                    // The leading space is put by hand because the value is a bare number, not a
                    // name="value" pair.
                    writer.Attributes().Put(' ');
                    WriteInteger(writer.Attributes(), v);
                    writer.CloseElement();
                }
                writer.CloseElement();
                break;
            default:
                break;
        }
    }
}

// The root element gets no attributes and is not indented: only the object's Element rows go into
// this document.
std::string TfrxXMLSerializer::NestedDocument(const TfrxPersistent& obj, const TfrxComponent* context) {
    std::string out;
    StringSink sink(out);
    TfrxXMLWriter writer(sink, false);
    writer.WriteHeader();
    writer.OpenElement(obj.ClassName());
    WriteElementRows(obj, writer, context);
    writer.CloseElement();
    sink.Flush();
    return out;
}

// Attributes come out in table order, then Text, then PropData.
void TfrxXMLSerializer::WriteObject(const TfrxPersistent& obj, ByteSink& out) {
    for (const PropInfo* prop : obj.GetClassInfo().Props())
        if (prop->Stored.Holds(obj)) WriteProperty(obj, *prop, out);

    const auto* component = frxCast<TfrxComponent>(&obj);
    if (component) {
        // Null means the component has no Text attribute to write.
        if (const TStringList* text = component->TextAttribute()) {
            StartAttribute(out, "Text");
            FinishLines(out, *text, "Text", {});
        }
    }
    // Components that write their rows as elements skip PropData; WriteComponent writes those
    // elements after the attributes.
    const bool nestedElements =
        component && HandleNestedProperties && (component->ComponentStyle() & csHandlesNestedProperties);
    if (!nestedElements) WritePropData(obj, out);
}

void TfrxXMLSerializer::WriteAttributes(const TfrxPersistent& obj, ByteSink& out) {
    FPrefix.clear();
    WriteObject(obj, out);
}

std::string TfrxXMLSerializer::ObjToXML(const TfrxPersistent& obj, std::string_view prefix) const {
    // ObjToXML is const, so it writes through a copy carrying the same settings, owner and
    // Replacements.
    TfrxXMLSerializer writing(*this);  // keeps this one unchanged
    writing.FPrefix = prefix;
    std::string out;
    StringSink sink(out);
    writing.WriteObject(obj, sink);
    sink.Flush();
    return out;
}

void TfrxXMLSerializer::WriteComponent(const TfrxComponent& c, bool isRoot, bool saveChildren,
                                       TfrxXMLWriter& writer) {
    writer.OpenElement(c.ClassName());
    // Set before any attribute is written so replacement notes name this component.
    FWriting = &c;
    ByteSink& out = writer.Attributes();
    // Only the root element goes without a Name attribute; every child carries one.
    if (!isRoot) {
        out.Put(" Name=\"");
        out.Put(c.Name());
        out.Put('"');
    }
    WriteObject(c, out);
    if (HandleNestedProperties && (c.ComponentStyle() & csHandlesNestedProperties)) WriteElementRows(c, writer, &c);
    // Children are written recursively inside this element, before it is closed, each with all its
    // descendants.
    if (saveChildren)
        for (const TfrxComponent* child : c.Objects()) WriteComponent(*child, false, true, writer);
    writer.CloseElement();
}

void TfrxXMLSerializer::WriteRootComponent(const TfrxComponent& root, bool saveChildren, TfrxXMLWriter& writer) {
    // A serializer built without an owner takes the first root it writes, and keeps it for any
    // later root.
    if (!FOwner) FOwner = &root;
    WriteComponent(root, true, saveChildren, writer);
}

// Empty when the row is missing or is not a Class row; otherwise the object's document with c as
// the context for references.
std::string SaveNestedDocument(const TfrxComponent& c, std::string_view row) {
    const PropInfo* info = c.GetClassInfo().FindNestedRow(row);
    if (!info || info->Kind != PropKind::Class) return {};
    return TfrxXMLSerializer(c.Report()).NestedDocument(*info->Get(c).AsObject(), &c);
}

// No space is inserted: ObjToXML starts each pair with its own space.
std::string WriteComponentStr(const TfrxComponent& c) {
    return std::string(c.ClassName()) + TfrxXMLSerializer(c.Report()).ObjToXML(c);
}

}  // namespace frx
