// Every input kept in tests/fuzz-regressions goes through both fuzz targets'
// checks, as an FR2 stream and as an ".fr3" document, whatever it was found as.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "support/TempFolder.h"

namespace frx {
namespace {

// Takes regular files only, skipping subfolders, and sorts them so the test order and names are
// the same on every run.
std::vector<std::filesystem::path> RegressionInputs() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(FRF2FR3_FUZZ_REGRESSIONS_DIR))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegression : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(FuzzRegression, PassesBothChecks) {
    const std::string bytes = test::ReadFileBytes(GetParam());
    // The same bytes are viewed as unsigned bytes for the FR2 check, while the .fr3 check takes
    // the string. Each check returns "" when it passes, and otherwise a message that EXPECT_EQ
    // prints.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(fuzz::CheckFr2Conversion(data), "");
    EXPECT_EQ(fuzz::CheckFr3Reading(bytes), "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegression, ::testing::ValuesIn(RegressionInputs()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                             std::string name = info.param.filename().string();
                             // Test names may hold only letters, digits and underscores, so every
                             // other byte of the file name becomes '_'. The unsigned char
                             // parameter keeps isalnum defined for bytes above 127.
                             std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace frx
