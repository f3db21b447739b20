#pragma once
// Whether the program's error output is a terminal a person watches.
namespace frx {

bool StderrIsTerminal();

}  // namespace frx
