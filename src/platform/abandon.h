// One cleanup path for a run that a failure or a closed window ends half-way. What must
// not outlive such a run (a plot's temporary files, a print job) is held here under a
// name while it exists; abandon_run() drops the open files and all that is held. Every
// catch site calls abandon_run(), so none needs to know what the others left behind.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Holding a name again replaces its action.
void hold_until_abandoned(const std::string& name, std::function<void()> drop);
void release_hold(const std::string& name);

// Closes every open file (outputs not yet complete are dropped, their targets untouched),
// then runs each held action once, the latest first, and forgets them. A failing action
// does not keep the others from running.
void abandon_run();

// Forgets what is held without running it: the start value.
void forget_holds();

}  // namespace platform
