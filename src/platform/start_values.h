// The program-wide state at program start. Each layer has restore_start_values(),
// which restores its own state and that of the layers below it; the program's start
// and every test begin with the one of the highest layer they use.
#pragma once

namespace platform {

// No open files or directory searches, nothing held for abandon_run(), the real OS
// calls, no printer dialog, kept PDF files going to the current folder, no stop signal
// noted, the default start command. The screen is left alone: the program opens its
// window, tests make a fresh headless one.
void restore_start_values();

}  // namespace platform
