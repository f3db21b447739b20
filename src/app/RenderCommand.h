#pragma once
// "frf2fr3-gui --render FILE -o DIR [--codepage N] [--scale S]": draws a
// template's pages into PNG files, without a display.

// Whether the arguments ask for it.
bool WantsRender(int argc, char** argv);
// Runs it; the exit status.
int RunRender(int argc, char** argv);
