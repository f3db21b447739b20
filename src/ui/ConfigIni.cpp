/*
 * Writes and reads config.ini, which keeps each file dialog's last folder. Each folder lives in a
 * section named after its component, followed by a fixed class name. Writing builds the whole file
 * from a list of folders. Reading scans the text line by line for one key in one section. Values
 * are quoted and escaped when written. On reading, the escapes are undone only when the Main
 * section's Version is 1 or 2.
 */
#include "ui/ConfigIni.h"

#include <QStringList>

namespace frx::ui {

namespace {

constexpr auto kStoreClass = "TcxPropertiesStoreComponent";
constexpr auto kProperty = "InitialDir";

#ifdef Q_OS_WIN
// Line breaks follow the platform's convention.
constexpr auto kLineBreak = "\r\n";
#else
constexpr auto kLineBreak = "\n";
#endif

// e.g. "OpenDialog1: TcxPropertiesStoreComponent".
QString SectionName(const QString& component) { return component + QStringLiteral(": ") + kStoreClass; }

// The value of `key` in `section`, both matched without regard to case.
std::optional<QString> IniValue(const QByteArray& text, const QString& section, const QString& key) {
    QString content = QString::fromUtf8(text);
    // A leading byte-order mark is dropped, so the first section header still matches.
    if (content.startsWith(QChar(0xFEFF))) content.remove(0, 1);
    bool inSection = false;
    // Splitting on '\n' and then trimming also removes the '\r' of a "\r\n" line end.
    for (QString line : content.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Each header decides whether the keys after it belong to the wanted section, until
            // the next header.
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals < 0) continue;
        // The first match wins. Only the first '=' splits the line, so a value may itself contain
        // '='.
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0) return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

}  // namespace

QString EncodeStoredValue(const QString& value) {
    QString encoded = value;
    // Backslashes are doubled first, so the backslashes added by the next escapes are not doubled
    // again. Only "\r\n" pairs become "\n"; a lone '\n' is kept as it is.
    encoded.replace(u'\\', QStringLiteral("\\\\"));
    encoded.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    encoded.replace(u'\t', QStringLiteral("\\t"));
    return u'"' + encoded + u'"';
}

QString DecodeStoredValue(const QString& raw, std::optional<int> version) {
    // A value needs at least two characters to be quoted: a lone '"' is returned unchanged.
    if (raw.size() < 2 || !raw.startsWith(u'"') || !raw.endsWith(u'"')) return raw;
    const QString inner = raw.mid(1, raw.size() - 2);
    if (version != 1 && version != 2) return inner;
    QString decoded;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        // A backslash at the very end has nothing after it, so it is kept as it is.
        if (inner[i] != u'\\' || i + 1 == inner.size()) {
            decoded += inner[i];
            continue;
        }
        const QChar next = inner[++i];
        if (next == u'n')
            decoded += QStringLiteral("\r\n");
        else if (next == u't')
            decoded += u'\t';
        else
            decoded += u'\\';
    }
    return decoded;
}

QByteArray ConfigIniText(const QList<StoredFolder>& folders) {
    QStringList sections{QStringLiteral("[Main]") + kLineBreak + QStringLiteral("Version=2") + kLineBreak};
    for (const StoredFolder& folder : folders)
        sections << u'[' + SectionName(folder.Component) + u']' + kLineBreak + u'=' + kLineBreak + kProperty + u'=' +
                        EncodeStoredValue(folder.Folder) + kLineBreak;
    // Joining with a further line break leaves a blank line between sections.
    return sections.join(QString::fromLatin1(kLineBreak)).toUtf8();
}

std::optional<QString> StoredInitialDir(const QByteArray& text, const QString& component) {
    const std::optional<QString> raw = IniValue(text, SectionName(component), kProperty);
    if (!raw) return std::nullopt;
    std::optional<int> version;
    bool isNumber = false;
    // `version` stays empty when Main's Version is missing or not a number; the value then only
    // loses its quotes.
    if (const auto stored = IniValue(text, QStringLiteral("Main"), QStringLiteral("Version"))) {
        const int number = stored->toInt(&isNumber);
        if (isNumber) version = number;
    }
    return DecodeStoredValue(*raw, version);
}

}  // namespace frx::ui
