/*
 * Lists the corpus files from SOURCES.tsv in the directory that FRF2FR3_CORPUS_DIR names, and
 * reads a file's raw bytes. The first row holds column names. Each later row gives a name, a
 * stream version and a code page, separated by tabs. If the TSV cannot be opened, the loop reads
 * nothing and the list is empty.
 */
#include "support/Corpus.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace frx::test {

std::vector<CorpusFile> CorpusFiles() {
    const std::filesystem::path dir = FRF2FR3_CORPUS_DIR;
    std::ifstream tsv(dir / "SOURCES.tsv");
    std::vector<CorpusFile> files;
    std::string line;
    std::getline(tsv, line);  // column names
    while (std::getline(tsv, line)) {
        std::istringstream fields(line);
        CorpusFile f;
        std::string version, codePage;
        // Rows with fewer than three fields are skipped. A non-numeric version or code page makes
        // std::stoi throw.
        if (!std::getline(fields, f.Name, '\t') || !std::getline(fields, version, '\t') ||
            !std::getline(fields, codePage, '\t'))
            continue;
        f.Path = dir / f.Name;
        f.Version = std::stoi(version);
        f.CodePage = std::stoi(codePage);
        files.push_back(std::move(f));
    }
    return files;
}

// Reads the whole file in binary mode; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace frx::test
