// Hooks installed by one test must not reach the next one: a test that ends
// with FR2 hooks installed fails the run, and the hooks are removed.
#include <gtest/gtest.h>

#include "fr3model/FR2Events.h"

namespace frx::test {
namespace {

class FR2EventsLeakCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!frxFR2Events()) return;
        frxRemoveFR2Events();
        ADD_FAILURE() << info.test_suite_name() << "." << info.name() << " left FR2 hooks installed";
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FR2EventsLeakCheck);
    return true;
}();

}  // namespace
}  // namespace frx::test
