// The program's start: window growth, settings, the first data folder, the main menu.
#pragma once

namespace shell {

// Grows the window, clears the screen and takes FONT_COVER_AREA from COVER.FNT, which is
// written anew with 1 when missing or malformed.
void FOCOVERINITIAL();

// The whole program on the current screen, in the current folder. Gives the exit status:
// 0 when the main menu ends (or the user declines to create a first data folder, or
// closes the window: what the run held is dropped), 1 when a failure came before the
// main menu (it has been shown), 128 + the signal's number when a stop signal ended it
// (what the run held is dropped too). Temporary files that earlier runs, killed half-way,
// left in the working folder and the data folder are removed at the start.
int run_program();

// Every program-wide variable of every layer at its program-start value, and the
// stand-ins in place of what compose_program() installs.
void restore_start_values();

// Plugs the program together: start values, the printer dialogs, the logging entry.
// The program calls it once before run_program(); tests install their own pieces.
void compose_program();

}  // namespace shell
