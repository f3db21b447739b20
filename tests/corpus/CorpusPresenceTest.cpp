#include <gtest/gtest.h>

#include <filesystem>

#include "support/Corpus.h"

namespace frx {
namespace {

// Without the corpus the template tests are not instantiated at all; this one
// says so by name, and fails where the build requires the corpus.
TEST(CorpusPresence, TemplatesAreListedBesideTheCheckout) {
    if (!test::CorpusFiles().empty()) return;
    const std::filesystem::path list = std::filesystem::path(FRF2FR3_CORPUS_DIR) / "SOURCES.tsv";
#ifdef FRF2FR3_REQUIRE_CORPUS
    FAIL() << "corpus missing: no templates listed in " << list;
#else
    GTEST_SKIP() << "corpus missing: no templates listed in " << list << "; the corpus tests did not run";
#endif
}

}  // namespace
}  // namespace frx
