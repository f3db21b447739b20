#pragma once
// Machine-made FR2 templates of any size, for measuring how conversion scales.
#include <cstdint>
#include <string_view>
#include <vector>

namespace frx::bench {

enum class TemplateKind {
    NamedMemos,    // version 25: memos that carry their names
    UnnamedMemos,  // version 22: memos without names, each given a generated one
    ManyBands,     // version 25: data bands, each with 10 memos and a child band
};

std::string_view KindName(TemplateKind kind);
// A template of about `objects` objects on one page.
std::vector<std::uint8_t> GenerateTemplate(TemplateKind kind, int objects);

}  // namespace frx::bench
