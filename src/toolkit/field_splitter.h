// Splitting a text into trimmed fields at a one-byte separator.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

// Fields 1..count of `text` split at `separator` (its first byte), each trimmed of
// half- and full-width blanks. A double-byte character is never taken for a separator.
// Entries 0 and after count keep what they held; the array grows when it is too short.
void MCOUNTER(const std::string& text, const std::string& separator, int& count, std::vector<std::string>& fields);

}  // namespace toolkit
