// The program's start: window growth, settings, the first data folder, the main menu.
#pragma once

namespace shell {

// Grows the window, clears the screen and takes FONT_COVER_AREA from COVER.FNT, which is
// written anew with 1 when missing or malformed.
void FOCOVERINITIAL();

// The whole program on the current screen, in the current folder. Gives the exit status:
// 0 when the main menu ends (or the user declines to create a first data folder), 1 when
// a failure came before the main menu (it has been shown).
int run_program();

}  // namespace shell
