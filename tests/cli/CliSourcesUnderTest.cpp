// The test target links only the core library, so the command's own units that
// the tests call are compiled into it here (main.cpp stays out).
#include "cli/CommandLine.cpp"
#include "cli/ConversionPlan.cpp"
#include "cli/SourceDateEpoch.cpp"
