// Runs the test class named by the first argument, with the application and
// the FR2 hooks the program itself uses, and settings of its own.
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "GuiTest.h"
#include "converter/FR2Compatibility.h"
#include "ui/DesktopApplication.h"

namespace frx::test {

std::map<std::string, GuiTestFactory>& GuiTests() {
    static std::map<std::string, GuiTestFactory> tests;
    return tests;
}

}  // namespace frx::test

int main(int argc, char** argv) {
    frx::ui::DesktopApplication application(argc, argv);
    const frx::FR2CompatibilityScope fr2Compatibility;
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

    const auto& tests = frx::test::GuiTests();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "usage: %s TEST_CLASS [Qt Test options]; classes:", argv[0]);
        for (const auto& [name, factory] : tests) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::unique_ptr<QObject> object = test->second();
    argv[1] = argv[0];
    return QTest::qExec(object.get(), argc - 1, argv + 1);
}
