// English texts for people who do not read Chinese.
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "GuiFixtures.h"
#include "GuiTest.h"
#include "ui/BatchWindow.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"

using namespace frx::ui;

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // An explicit --lang, written either as two arguments or with "=", overrides the locale;
    // without it both Chinese locales give Chinese, while Polish and the C locale give English.
    void choosesTheLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("Chinese locale") << QStringList{"gui"} << "zh_CN" << true;
        QTest::newRow("Taiwanese locale") << QStringList{"gui"} << "zh_TW" << true;
        QTest::newRow("Polish locale") << QStringList{"gui"} << "pl_PL" << false;
        QTest::newRow("C locale") << QStringList{"gui"} << "C" << false;
        QTest::newRow("--lang en") << QStringList{"gui", "--lang", "en"} << "zh_CN" << false;
        QTest::newRow("--lang=en") << QStringList{"gui", "--lang=en"} << "zh_CN" << false;
        QTest::newRow("--lang zh") << QStringList{"gui", "--lang", "zh"} << "ru_RU" << true;
    }
    void choosesTheLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(bool, chinese);
        QCOMPARE(ChooseLanguage(arguments, QLocale(locale)) == Language::Chinese, chinese);
    }

    void showsEnglishTexts() {
        frx::test::CurrentScratchFolder folder;
        // The windows are built only after the English translator is installed; the window built
        // after removal checks that the default texts return.
        QVERIFY(InstallLanguage(*QCoreApplication::instance(), Language::English));
        {
            MainWindow main;
            QCOMPARE(main.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(), QStringLiteral("Convert"));
            QCOMPARE(main.findChild<QPushButton*>(QStringLiteral("Button6"))->text(), QStringLiteral("Batch conversion"));
            BatchWindow batch(nullptr);
            // Clearing WA_DeleteOnClose keeps a close from deleting this window, which lives on
            // the stack.
            batch.setAttribute(Qt::WA_DeleteOnClose, false);
            QCOMPARE(batch.windowTitle(), QStringLiteral("Batch conversion"));
            QCOMPARE(batch.findChild<QPushButton*>(QStringLiteral("Button1"))->text(), QStringLiteral("Folder..."));
        }
        // Removes and deletes every QTranslator that is a child of the application object, so the
        // last window and later tests see the default texts again.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        MainWindow main;
        QCOMPARE(main.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(), QStringLiteral("转换格式"));
    }
};

FRX_GUI_TEST(LanguageTest);
#include "LanguageTest.moc"
