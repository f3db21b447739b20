#pragma once
// One line on a terminal that shows how far a batch is: files done of all,
// the file being waited for, time spent.
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace frx {

class ProgressLine {
public:
    // Draws nothing unless `enabled`.
    ProgressLine(std::ostream& err, bool enabled);

    void Show(std::size_t done, std::size_t total, const std::string& current);
    // Removes the line, so that other output starts on a clean line.
    void Clear();

private:
    std::ostream& FErr;
    const bool FEnabled;
    bool FShown = false;
    const std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
};

}  // namespace frx
