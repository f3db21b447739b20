#pragma once
// A class's published property names in writing order, each followed by a blank.
#include <string>

#include "fr3model/Persistent.h"

namespace frx::test {

inline std::string PublishedNames(const ClassInfo& info) {
    std::string names;
    for (const PropInfo* p : info.Props()) {
        names += p->Name;
        names += ' ';
    }
    return names;
}

}  // namespace frx::test
