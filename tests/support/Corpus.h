#pragma once
// The real FR2 templates of the shared corpus, with the code page of each.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace frx::test {

struct CorpusFile {
    std::filesystem::path Path;
    std::string Name;  // folder/file, as listed
    int Version = 0;
    int CodePage = 0;
};

// Test names and failure messages show the file's name.
inline void PrintTo(const CorpusFile& f, std::ostream* os) { *os << f.Name; }

// Every listed file; empty when the corpus is not beside the checkout.
std::vector<CorpusFile> CorpusFiles();
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

}  // namespace frx::test
