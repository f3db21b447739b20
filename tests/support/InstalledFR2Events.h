#pragma once
// Installs FR2 hooks for the life of a test scope only.
#include "fr3model/FR2Events.h"

namespace frx::test {

class InstalledFR2Events {
public:
    explicit InstalledFR2Events(TfrxFR2Events events) { frxInstallFR2Events(std::move(events)); }
    ~InstalledFR2Events() { frxRemoveFR2Events(); }
    InstalledFR2Events(const InstalledFR2Events&) = delete;
    InstalledFR2Events& operator=(const InstalledFR2Events&) = delete;
};

}  // namespace frx::test
