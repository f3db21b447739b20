/*
 * Makes a folder of its own under the system temporary folder when a TempFolder is built, and
 * removes it with everything in it when the object goes away. Write puts raw bytes into files
 * below it in binary mode, and ReadFileBytes reads a whole file back the same way.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace frx::test {

namespace {

namespace fs = std::filesystem;

// Test name, process and a random part: tests of parallel runs never share a folder.
std::string UniqueName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "frf2fr3";
    // Outside a running test there is no test info, and the name keeps only the prefix.
    if (test) name = name + "-" + test->test_suite_name() + "-" + test->name();
    // A '/' in a suite or test name would otherwise make the path nest into subfolders.
    for (char& c : name)
        if (c == '/') c = '-';
    std::ostringstream unique;
    // Process id and a random hex part keep runs of the same test apart.
    unique << name << '-' << getpid() << '-' << std::hex << std::random_device{}();
    return unique.str();
}

}  // namespace

TempFolder::TempFolder() : path_(fs::temp_directory_path() / UniqueName()) {
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(const fs::path& relative, std::string_view bytes) const {
    const fs::path file = path_ / relative;
    // Parents are made first, so a relative path such as "a/b.frf" works.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so both a failed open and a failed write throw.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace frx::test
