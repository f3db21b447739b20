#pragma once
// Test classes register themselves by name; the test program runs the one its
// first argument names.
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace frx::test {

using GuiTestFactory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, GuiTestFactory>& GuiTests();

struct GuiTestRegistration {
    GuiTestRegistration(const char* name, GuiTestFactory factory) { GuiTests().emplace(name, std::move(factory)); }
};

}  // namespace frx::test

#define FRX_GUI_TEST(Class) \
    static const frx::test::GuiTestRegistration Class##Registration(#Class, [] { return std::make_unique<Class>(); })
