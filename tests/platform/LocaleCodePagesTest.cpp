/*
 * Checks that CodePagesForLocale maps a POSIX locale name to a Windows ANSI and OEM code page
 * pair. Every row is consistent with the mapping using the language, plus the territory for
 * Chinese and the @latin modifier for Serbian, ignoring the encoding suffix and letter case. C,
 * POSIX, C.UTF-8 and the empty name fall back to 1252/850. CodePagesFromEnvironment is also
 * checked to read the first non-empty of LC_ALL, LC_CTYPE and LANG.
 */
#include "platform/LocaleCodePages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace frx {
namespace {

// One expected mapping: a locale name with its ANSI and OEM code pages.
struct LocaleCase {
    const char* locale;
    int ansi;
    int oem;
};

class LocaleCodePagesTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleCodePagesTest, MapsLocaleToWindowsPages) {
    const LocaleCase& c = GetParam();
    const LocaleCodePages pages = CodePagesForLocale(c.locale);
    EXPECT_EQ(pages.Ansi, c.ansi) << c.locale;
    EXPECT_EQ(pages.Oem, c.oem) << c.locale;
}

// Mainland and Singapore Chinese, including bare "zh", give 936, while Taiwan, Hong Kong and Macau
// give 950. Cyrillic languages pair 1251 with OEM 866.
INSTANTIATE_TEST_SUITE_P(
    Table, LocaleCodePagesTest,
    testing::Values(LocaleCase{"zh_CN.UTF-8", 936, 936}, LocaleCase{"zh_SG.GBK", 936, 936},
                    LocaleCase{"zh", 936, 936}, LocaleCase{"zh_TW.UTF-8", 950, 950},
                    LocaleCase{"zh_HK.big5hkscs", 950, 950}, LocaleCase{"zh_MO", 950, 950},
                    LocaleCase{"ja_JP.eucJP", 932, 932}, LocaleCase{"ko_KR.UTF-8", 949, 949},
                    LocaleCase{"ru_RU", 1251, 866}, LocaleCase{"uk_UA.UTF-8", 1251, 866},
                    LocaleCase{"kk_KZ", 1251, 866}, LocaleCase{"sr_RS", 1251, 866},
                    LocaleCase{"sr_RS@latin", 1250, 852}, LocaleCase{"pl_PL.UTF-8", 1250, 852},
                    LocaleCase{"cs_CZ", 1250, 852}, LocaleCase{"hu_HU.ISO-8859-2", 1250, 852},
                    LocaleCase{"el_GR.UTF-8", 1253, 737}, LocaleCase{"tr_TR", 1254, 857},
                    LocaleCase{"az_AZ", 1254, 857}, LocaleCase{"he_IL", 1255, 862},
                    LocaleCase{"ar_EG.UTF-8", 1256, 720}, LocaleCase{"fa_IR", 1256, 720},
                    LocaleCase{"lt_LT", 1257, 775}, LocaleCase{"et_EE.UTF-8", 1257, 775},
                    LocaleCase{"vi_VN", 1258, 1258}, LocaleCase{"th_TH.UTF-8", 874, 874},
                    LocaleCase{"en_US.UTF-8", 1252, 850}, LocaleCase{"de_DE@euro", 1252, 850},
                    LocaleCase{"C", 1252, 850}, LocaleCase{"POSIX", 1252, 850},
                    LocaleCase{"C.UTF-8", 1252, 850}, LocaleCase{"", 1252, 850},
                    LocaleCase{"ZH_tw", 950, 950}));

// Sets or unsets one environment variable for the scope, then restores it.
class EnvironmentVariable {
public:
    // Saves the current value before changing it, so the destructor can restore it; a null value
    // unsets the variable.
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Objects are destroyed in reverse order, so nested overrides of one variable unwind back to
    // the outer value.
    ~EnvironmentVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Stored as a pointer, not copied, so the name must outlive the object; every caller passes a
    // string literal.
    const char* name_;
    // Empty when the variable was unset at construction; the destructor then unsets it again.
    std::optional<std::string> old_;
};

TEST(CodePagesFromEnvironment, TakesFirstNonEmptyOfLcAllLcCtypeLang) {
    // An empty LC_ALL is passed over, so LC_CTYPE's ru_RU decides and gives 1251.
    EnvironmentVariable lcAll("LC_ALL", "");
    EnvironmentVariable lcCtype("LC_CTYPE", "ru_RU.UTF-8");
    EnvironmentVariable lang("LANG", "zh_CN.UTF-8");
    EXPECT_EQ(CodePagesFromEnvironment().Ansi, 1251);
    {
        // A non-empty LC_ALL wins over both other variables until this scope ends.
        EnvironmentVariable overriding("LC_ALL", "ja_JP.UTF-8");
        EXPECT_EQ(CodePagesFromEnvironment().Ansi, 932);
    }
    {
        EnvironmentVariable noCtype("LC_CTYPE", nullptr);
        // With LC_CTYPE unset, LANG's zh_CN gives 936.
        EXPECT_EQ(CodePagesFromEnvironment().Ansi, 936);
        EnvironmentVariable noLang("LANG", nullptr);
        const LocaleCodePages none = CodePagesFromEnvironment();
        // With LC_ALL empty and the other two unset, the default 1252/850 applies.
        EXPECT_EQ(none.Ansi, 1252);
        EXPECT_EQ(none.Oem, 850);
    }
}

}  // namespace
}  // namespace frx
