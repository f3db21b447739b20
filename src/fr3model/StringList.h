#pragma once
// A list of text lines (UTF-8), with the line-joining rules of the FR3 model.
#include <string>
#include <string_view>
#include <vector>

namespace frx {

class TStringList {
public:
    std::vector<std::string> Lines;

    TStringList() = default;
    TStringList(std::initializer_list<std::string> lines) : Lines(lines) {}

    std::size_t Count() const { return Lines.size(); }
    bool Empty() const { return Lines.empty(); }
    void Clear() { Lines.clear(); }
    void Add(std::string line) { Lines.push_back(std::move(line)); }
    const std::string& operator[](std::size_t i) const { return Lines[i]; }
    std::string& operator[](std::size_t i) { return Lines[i]; }

    // Every line followed by CR LF.
    std::string Text() const;
    // Splits at CR LF, LF or CR; a final line break adds no empty line.
    void SetText(std::string_view text);

    friend bool operator==(const TStringList&, const TStringList&) = default;
};

}  // namespace frx
