// Messages the shell shows on a cleared screen before it waits for a key.
#pragma once

#include <string>

namespace shell {

// In colour 6 after one empty line, followed on the same line by "[Hit Enter key]" in
// colour 2; waits for any key.
void show_message(const std::string& text);

// A failure's message on a cleared screen, then "[Hit Enter key]"; waits for any key.
void show_failure(const std::string& message);

}  // namespace shell
