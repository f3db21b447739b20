// "config.ini": the layout written, and the values read back from files of any Version.
#include <QTest>

#include "GuiTest.h"
#include "ui/ConfigIni.h"

using namespace frx::ui;

class ConfigIniTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheSectionsInOrder() {
        // Two entries yield a [Main] header with Version=2, then one section per entry in the
        // order given. Each section has a lone "=" line before InitialDir. Sections are split by
        // one blank line, and the last ends without one. The backslash in C:\rep is written
        // doubled inside the quotes.
        const QByteArray text = ConfigIniText({{QStringLiteral("OpenDialog1"), QStringLiteral("C:\\rep")},
                                               {QStringLiteral("OpenDialog2"), QStringLiteral("D:")}});
        QCOMPARE(text,
                 QByteArray("[Main]\nVersion=2\n\n"
                            "[OpenDialog1: TcxPropertiesStoreComponent]\n=\nInitialDir=\"C:\\\\rep\"\n\n"
                            "[OpenDialog2: TcxPropertiesStoreComponent]\n=\nInitialDir=\"D:\"\n"));
    }

    // Each row is checked both ways, so an encoded form must decode back to the same value under
    // Version 2. Example: a CR LF pair is written as the two characters \n, and \n decodes back to
    // CR LF. Non-ASCII text passes through unescaped.
    void encodesValues_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << "/home/u/rep" << "\"/home/u/rep\"";
        QTest::newRow("backslashes") << "C:\\rep\\x" << "\"C:\\\\rep\\\\x\"";
        QTest::newRow("line break and tab") << "a\r\nb\tc" << "\"a\\nb\\tc\"";
        QTest::newRow("empty") << "" << "\"\"";
        QTest::newRow("not ASCII") << "/报表/Płace" << "\"/报表/Płace\"";
    }
    void encodesValues() {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        // Decoding is done with Version 2, the version that writesTheSectionsInOrder shows being
        // written.
        QCOMPARE(EncodeStoredValue(value), encoded);
        QCOMPARE(DecodeStoredValue(encoded, 2), value);
    }

    // The version column drives the decoding. Versions 1 and 2 strip the quotes and undo escapes.
    // With no Version key, or Version 3, only the outer quotes are removed and doubled backslashes
    // stay doubled.
    void decodesByVersion_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("version");  // -1: no Version key
        QTest::addColumn<QString>("value");
        QTest::newRow("version 1") << "\"C:\\\\rep\\nx\\ty\"" << 1 << "C:\\rep\r\nx\ty";
        QTest::newRow("version 2") << "\"C:\\\\rep\"" << 2 << "C:\\rep";
        // An unknown escape loses its letter, so the quoted a\qb decodes to a\b.
        QTest::newRow("other escape keeps one backslash") << "\"a\\qb\"" << 2 << "a\\b";
        QTest::newRow("no version: quotes only") << "\"C:\\\\rep\"" << -1 << "C:\\\\rep";
        QTest::newRow("version 3: quotes only") << "\"C:\\\\rep\"" << 3 << "C:\\\\rep";
        // Escapes are undone only inside a pair of quotes: an unquoted value, or one with only an
        // opening quote, comes back exactly as stored.
        QTest::newRow("unquoted as it stands") << "C:\\\\rep\\n" << 2 << "C:\\\\rep\\n";
        QTest::newRow("one quote only") << "\"C:\\\\rep" << 2 << "\"C:\\\\rep";
    }
    void decodesByVersion() {
        QFETCH(QString, raw);
        QFETCH(int, version);
        QFETCH(QString, value);
        // A version of -1 in the rows stands for a file without a Version key, passed on as
        // std::nullopt.
        QCOMPARE(DecodeStoredValue(raw, version < 0 ? std::nullopt : std::optional<int>(version)), value);
    }

    void readsWhatOthersWrote() {
        // Text of the kind another program writes: a UTF-8 byte order mark, CR LF line ends and
        // lower-case section and key names. It also has a section for another component, and a
        // value with no quotes.
        const QByteArray text =
            "\xEF\xBB\xBF[main]\r\nversion=1\r\n\r\n"
            "[opendialog1: tcxpropertiesstorecomponent]\r\n=\r\ninitialdir=\"C:\\\\rep\"\r\n"
            "[Other]\r\nInitialDir=\"nothing\"\r\n"
            "[OpenDialog2: TcxPropertiesStoreComponent]\r\nInitialDir=/plain/folder\r\n";
        // Section and key names match regardless of case. The lower-case version=1 still selects
        // escape decoding, so the doubled backslash comes back single.
        QCOMPARE(StoredInitialDir(text, QStringLiteral("OpenDialog1")), std::optional<QString>("C:\\rep"));
        QCOMPARE(StoredInitialDir(text, QStringLiteral("OpenDialog2")), std::optional<QString>("/plain/folder"));
        // The result is std::nullopt both for a section that is not present and for one that has
        // no InitialDir key.
        QCOMPARE(StoredInitialDir(text, QStringLiteral("OpenDialog3")), std::nullopt);
        QCOMPARE(StoredInitialDir("[OpenDialog1: TcxPropertiesStoreComponent]\n=\n", QStringLiteral("OpenDialog1")),
                 std::nullopt);
    }
};

FRX_GUI_TEST(ConfigIniTest);
#include "ConfigIniTest.moc"
