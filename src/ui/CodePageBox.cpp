/*
 * Offers a fixed list of code pages in a combo box, each item holding its number as item data, and
 * keeps the choice in QSettings under one key. A stored value counts only when it is a number in
 * the list. Otherwise the locale's ANSI code page is used if it is listed, and 1252 if it is not.
 * Choosing an item, or calling SetCodePage, writes the setting. Reload reads it back.
 */
#include "ui/CodePageBox.h"

#include <QSettings>

#include "platform/LocaleCodePages.h"

namespace frx::ui {

namespace {

// The key within the application's settings.
constexpr auto kSettingsKey = "CodePage";

struct CodePageName {
    int CodePage;
    const char* Name;
};

// The ANSI code pages FR2 templates were written in.
constexpr CodePageName kCodePages[] = {
    {936, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "简体中文")},
    {950, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "繁体中文")},
    {932, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "日文")},
    {949, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "韩文")},
    {1250, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "中欧")},
    {1251, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "西里尔文")},
    {1252, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "西欧")},
    {1253, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "希腊文")},
    {1254, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "土耳其文")},
    {1255, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "希伯来文")},
    {1256, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "阿拉伯文")},
    {1257, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "波罗的海文")},
    {1258, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "越南文")},
    {874, QT_TRANSLATE_NOOP("frx::ui::CodePageBox", "泰文")},
};

bool IsListed(int codePage) {
    for (const CodePageName& page : kCodePages)
        if (page.CodePage == codePage) return true;
    return false;
}

}  // namespace

int ChosenCodePage() {
    bool isNumber = false;
    // `isNumber` is false for a missing key. A stored number that is not in the list, such as 437,
    // also falls through to the locale.
    const int stored = QSettings().value(kSettingsKey).toInt(&isNumber);
    if (isNumber && IsListed(stored)) return stored;
    const int locale = CodePagesFromEnvironment().Ansi;
    return IsListed(locale) ? locale : 1252;
}

CodePageBox::CodePageBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("CodePageBox"));
    for (const CodePageName& page : kCodePages)
        addItem(QStringLiteral("%1 %2").arg(page.CodePage).arg(tr(page.Name)), page.CodePage);
    Reload();
    // `activated` fires only when the user picks an item, not on setCurrentIndex, so Reload never
    // rewrites the setting.
    connect(this, &QComboBox::activated, this, [this] { QSettings().setValue(kSettingsKey, CodePage()); });
}

int CodePageBox::CodePage() const { return currentData().toInt(); }

void CodePageBox::SetCodePage(int codePage) {
    const int index = findData(codePage);
    if (index < 0) return;
    setCurrentIndex(index);
    QSettings().setValue(kSettingsKey, codePage);
}

// ChosenCodePage always returns a listed page, so findData always finds an index here.
void CodePageBox::Reload() { setCurrentIndex(findData(ChosenCodePage())); }

}  // namespace frx::ui
