#pragma once
// The windows speak Chinese, their texts' own language, to Chinese locales and
// English to everyone else; "--lang en" or "--lang zh" decides instead.
#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace frx::ui {

enum class Language { Chinese, English };

Language ChooseLanguage(const QStringList& arguments, const QLocale& locale);
// Installs the translations for `language`; false when they cannot be loaded.
bool InstallLanguage(QCoreApplication& application, Language language);

}  // namespace frx::ui
