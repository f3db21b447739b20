#pragma once
// Reading the binary component stream ("TPF0") that platform components such
// as the chart save (see ComponentStreamWriter.h) as far as a viewer needs it:
// which components the root holds. Every value kind of the stream is skipped
// by its tag; lengths are checked against the bytes that remain. Malformed
// data throws std::runtime_error.
#include <string>
#include <string_view>
#include <vector>

namespace frx {

// The class names of the root component's children, in stream order (a
// chart's series: "TLineSeries", "TBarSeries", …).
std::vector<std::string> ChildComponentClasses(std::string_view stream);

}  // namespace frx
