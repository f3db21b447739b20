/*
 * Picks the interface language from the command line or the system locale, then installs the
 * matching Qt and application translations.
 */
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace frx::ui {

// The first --lang option with a non-empty value decides. For example, "--lang zh_TW" or
// "--lang=zh" give Chinese and "--lang fr" gives English. A trailing "--lang" or an empty
// "--lang=" is skipped, and with no usable option the locale decides.
Language ChooseLanguage(const QStringList& arguments, const QLocale& locale) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == QStringLiteral("--lang") && i + 1 < arguments.size())
            value = arguments[i + 1];
        else if (arguments[i].startsWith(QStringLiteral("--lang=")))
            value = arguments[i].mid(7);
        if (value.startsWith(QStringLiteral("zh"))) return Language::Chinese;
        if (!value.isEmpty()) return Language::English;
    }
    return locale.language() == QLocale::Chinese ? Language::Chinese : Language::English;
}

bool InstallLanguage(QCoreApplication& application, Language language) {
    // Qt's own texts (message box buttons and the file dialogs) in the same language.
    auto* qtTexts = new QTranslator(&application);
    const QString qtLocale = language == Language::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
    if (qtTexts->load(QStringLiteral("qtbase_") + qtLocale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    // The window texts are written in Chinese, so Chinese needs no translator of its own. A
    // failure to load Qt's own texts never makes the result false.
    if (language == Language::Chinese) return true;
    auto* ownTexts = new QTranslator(&application);
    if (!ownTexts->load(QStringLiteral(":/i18n/frf2fr3_en.qm"))) return false;
    return QCoreApplication::installTranslator(ownTexts);
}

}  // namespace frx::ui
