/*
 * Lists a component's properties as rows and converts each value between its stored form and the
 * text the property list shows and accepts. AddRows walks the class's property table recursively
 * and flattens nested objects into dotted paths. PropertyRows then adds a row for the component's
 * text attribute when it has one. PropertyText and SetPropertyText are the two directions of the
 * conversion, chosen by the property's kind, while the predicates tell the list how to show and
 * edit a row. Text that cannot be parsed throws std::invalid_argument naming the row's path.
 */
#include "ui/PropertyText.h"

#include <QLocale>
#include <QStringList>
#include <stdexcept>

#include "fr3model/Component.h"
#include "fr3model/Persistent.h"

namespace frx::ui {

namespace {

// A colour holding this value is shown and entered as "clNone".
constexpr std::int32_t kNoColor = 0x1FFFFFFF;
// Nested objects are followed at most three levels below the component; deeper ones are left out
// together with their properties.
constexpr int kMaxNesting = 3;

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool IsColor(const PropertyRow& row) {
    // Colours are recognised by name only: an integer property whose name ends in "Color".
    return row.Prop && row.Prop->Kind == PropKind::Integer && row.Prop->Name.ends_with("Color");
}

QString ColorText(std::int64_t v) {
    const auto c = static_cast<std::uint32_t>(v);
    if (static_cast<std::int32_t>(c) == kNoColor) return "clNone";
    if (c & 0xFF000000u) return "$" + QString::number(c, 16).toUpper();
    // The low byte is printed first, so 0x0000FF shows as "#FF0000". A value with any bit of its
    // top byte set is shown as "$" followed by its hex digits instead.
    return QString("#%1%2%3").arg(c & 0xFF, 2, 16, QChar('0')).arg(c >> 8 & 0xFF, 2, 16, QChar('0')).arg(c >> 16 & 0xFF, 2, 16, QChar('0')).toUpper();
}

[[noreturn]] void Invalid(const PropertyRow& row, const QString& text) {
    throw std::invalid_argument(row.Path + ": \"" + text.toStdString() + "\" is no valid value");
}

std::int64_t ParseInt(const PropertyRow& row, const QString& text) {
    bool ok = false;
    const QString t = text.trimmed();
    // A "$" prefix reads hex as 32 bits and sign-extends it, so "$FFFFFFFF" gives -1. Anything
    // else must be a decimal 64-bit number after trimming.
    std::int64_t v = t.startsWith('$') ? static_cast<std::int64_t>(static_cast<std::int32_t>(t.mid(1).toUInt(&ok, 16)))
                                       : t.toLongLong(&ok);
    if (!ok) Invalid(row, text);
    return v;
}

std::int64_t ParseColor(const PropertyRow& row, const QString& text) {
    const QString t = text.trimmed();
    if (t.compare("clNone", Qt::CaseInsensitive) == 0) return kNoColor;
    // Exactly six hex digits after "#" are swapped back to the stored byte order, so "#FF0000"
    // gives 0x0000FF. Any other text, "#FFF" included, goes through ParseInt.
    if (t.startsWith('#') && t.size() == 7) {
        bool ok = false;
        const uint rgb = t.mid(1).toUInt(&ok, 16);
        if (!ok) Invalid(row, text);
        return static_cast<std::int64_t>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
    }
    return ParseInt(row, text);
}

std::int64_t ParseEnum(const PropertyRow& row, const QString& text) {
    // An identifier is tried first, then an index. With the names a, b and c, "b" and "1" both
    // give 1, and "3" is rejected.
    const int index = row.Prop->Enum->IndexOf(text.trimmed().toStdString());
    if (index >= 0) return index;
    const std::int64_t v = ParseInt(row, text);
    if (v < 0 || static_cast<std::size_t>(v) >= row.Prop->Enum->Names.size()) Invalid(row, text);
    return v;
}

std::int64_t ParseSet(const PropertyRow& row, const QString& text) {
    QString t = text.trimmed();
    // Brackets are optional, and "[]" yields no bits. One unknown identifier rejects the whole
    // text.
    if (t.startsWith('[') && t.endsWith(']')) t = t.mid(1, t.size() - 2);
    std::int64_t bits = 0;
    for (const QString& part : t.split(',', Qt::SkipEmptyParts)) {
        const int index = row.Prop->Enum->IndexOf(part.trimmed().toStdString());
        if (index < 0) Invalid(row, text);
        bits |= std::int64_t{1} << index;
    }
    return bits;
}

QString SetText(const PropertyRow& row, std::int64_t bits) {
    QStringList names;
    const auto& all = row.Prop->Enum->Names;
    // Identifiers are listed in enumeration order. Bits at or past 63, or past the list's length,
    // are not shown.
    for (std::size_t i = 0; i < all.size() && i < 63; ++i)
        if (bits >> i & 1) names << Q(std::string(all[i]));
    return "[" + names.join(",") + "]";
}

// Lines one a line, so that SplitLines gives them back, empty ones included.
QString JoinLines(const TStringList& lines) {
    QStringList out;
    for (const std::string& l : lines.Lines) out << Q(l);
    return out.join('\n');
}

TStringList SplitLines(const QString& text) {
    TStringList lines;
    // Empty text gives no lines rather than one empty line, and both CRLF and LF split lines.
    if (text.isEmpty()) return lines;
    for (const QString& line : QString(text).replace("\r\n", "\n").split('\n')) lines.Add(line.toStdString());
    return lines;
}

void AddRows(TfrxPersistent& owner, const std::string& prefix, int depth, std::vector<PropertyRow>& rows) {
    for (const PropInfo* p : owner.GetClassInfo().Props()) {
        const std::string path = prefix + std::string(p->Name);
        if (p->Kind == PropKind::Class && p->Role == ClassRole::Nested) {
            // Only nested objects that are written are listed: a memo without a
            // display format or highlight would have to make one to be edited,
            // which would change what is saved.
            if (!p->Stored.Holds(owner)) continue;
            // Live: an edit must reach the view's own object, never a shared default.
            TfrxPersistent* nested = p->Live(owner);
            if (nested && depth < kMaxNesting) AddRows(*nested, path + ".", depth + 1, rows);
            continue;
        }
        // Every other property becomes a row owned by the object it belongs to, whether or not it
        // is editable.
        rows.push_back(PropertyRow{&owner, p, path});
    }
}

}  // namespace

std::vector<PropertyRow> PropertyRows(TfrxComponent& component) {
    std::vector<PropertyRow> rows;
    AddRows(component, "", 0, rows);
    // The text row has no PropInfo. Its owner is the component itself, which PropertyText and
    // SetPropertyText cast back to.
    if (component.TextAttribute()) rows.push_back(PropertyRow{&component, nullptr, "Text"});
    return rows;
}

QString PropertyText(const PropertyRow& row) {
    if (!row.Prop) return JoinLines(*static_cast<TfrxComponent*>(row.Owner)->TextAttribute());
    const PropValue v = row.Prop->Get(*row.Owner);
    switch (row.Prop->Kind) {
        case PropKind::Integer: return IsColor(row) ? ColorText(v.AsInt()) : QString::number(v.AsInt());
        case PropKind::Char: return QString(QChar(static_cast<char16_t>(v.AsInt())));
        case PropKind::Enum: {
            const std::int64_t i = v.AsInt();
            const auto& names = row.Prop->Enum->Names;
            // A value outside the enumeration is shown as its number rather than as an identifier.
            return i >= 0 && static_cast<std::size_t>(i) < names.size() ? Q(std::string(names[i])) : QString::number(i);
        }
        case PropKind::Set: return SetText(row, v.AsInt());
        // Gives the shortest text that reads back as the same double.
        case PropKind::Float: return QString::number(v.AsFloat(), 'g', QLocale::FloatingPointShortest);
        case PropKind::String:
        case PropKind::Method: return Q(v.AsString());
        case PropKind::StringList: return v.AsStrings() ? JoinLines(*v.AsStrings()) : QString();
        case PropKind::Variant: return Q(v.AsVariant().ToText());
        case PropKind::Class: {
            const auto* c = dynamic_cast<const TfrxComponent*>(v.AsObject());
            // A reference shows the referenced component's name, or nothing when it is null or not
            // a component.
            return c ? Q(c->Name()) : QString();
        }
    }
    return {};
}

bool IsSecret(const PropertyRow& row) { return row.Prop && row.Prop->Name == "Password"; }

QString DisplayText(const PropertyRow& row) {
    // Any non-empty password shows as eight bullets, so its length is not revealed.
    if (IsSecret(row)) return PropertyText(row).isEmpty() ? QString() : QString(8, QChar(0x25CF));
    QString text = PropertyText(row);
    // Line breaks are shown as ↵ so a multi-line value fits in one row.
    return IsMultiLine(row) ? text.replace('\n', QChar(0x21B5)) : text;
}

bool IsMultiLine(const PropertyRow& row) { return !row.Prop || row.Prop->Kind == PropKind::StringList; }

bool IsEditable(const PropertyRow& row) {
    if (!row.Prop) return true;
    // No setter means read-only. Char, Variant and Class properties are shown but not editable,
    // matching the kinds SetPropertyText rejects.
    if (!row.Prop->Set) return false;
    switch (row.Prop->Kind) {
        case PropKind::Integer:
        case PropKind::Enum:
        case PropKind::Set:
        case PropKind::Float:
        case PropKind::String:
        case PropKind::Method:
        case PropKind::StringList: return true;
        default: return false;
    }
}

QStringList Choices(const PropertyRow& row) {
    QStringList names;
    if (row.Prop && row.Prop->Kind == PropKind::Enum)
        for (std::string_view n : row.Prop->Enum->Names) names << Q(std::string(n));
    return names;
}

void SetPropertyText(const PropertyRow& row, const QString& text) {
    if (!row.Prop) {
        // Each line followed by a line break, so that empty last lines stay.
        std::string joined;
        // For example, "a\nb" is stored as "a\r\nb\r\n", and empty text is stored as an empty
        // string.
        for (const std::string& line : SplitLines(text).Lines) joined += line + "\r\n";
        static_cast<TfrxComponent*>(row.Owner)->SetTextAttribute(joined);
        return;
    }
    const PropInfo& p = *row.Prop;
    // Read-only rows are refused here as well, not only kept from editors by IsEditable.
    if (!p.Set) throw std::invalid_argument(row.Path + " is read-only");
    switch (p.Kind) {
        case PropKind::Integer: p.Set(*row.Owner, PropValue(IsColor(row) ? ParseColor(row, text) : ParseInt(row, text))); break;
        case PropKind::Enum: p.Set(*row.Owner, PropValue(ParseEnum(row, text))); break;
        case PropKind::Set: p.Set(*row.Owner, PropValue(ParseSet(row, text))); break;
        case PropKind::Float: {
            bool ok = false;
            const double v = text.trimmed().toDouble(&ok);
            if (!ok) Invalid(row, text);
            p.Set(*row.Owner, PropValue(v));
            break;
        }
        case PropKind::String:
        case PropKind::Method: p.Set(*row.Owner, PropValue(text.toStdString())); break;
        case PropKind::StringList: {
            const TStringList lines = SplitLines(text);
            p.Set(*row.Owner, PropValue(&lines));
            break;
        }
        default: throw std::invalid_argument(row.Path + " cannot be edited as text");
    }
}

}  // namespace frx::ui
