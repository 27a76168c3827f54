// Choosing the files of one extension in a folder for a batch output, and their order.
#pragma once

#include <string>
#include <vector>

namespace auxiliary {

// One row per file (the first 1000 of the listing): its upper-cased base name, the mark and
// order number of the entry of the previous choice (count, names, marks, order numbers from
// index 1) with that name. The rows given an order number become the new choice, sorted by
// it: result "ESC" or "F1". "F2" (after a confirmed discard) and "NO" (no file) leave the
// choice as it came. At most 60 rows may be chosen. An empty name heading becomes " 計 器 名 ".
void DATA_PRNSORT(const std::string& folder, const std::string& title, std::string& name_heading,
                  const std::string& extension, int& count, std::vector<std::string>& names,
                  const std::vector<std::string>& marks, std::vector<float>& order_numbers, std::string& result);

// Sorts entries 1..n by number, equal numbers keeping their order, the names moving with them.
void D_PRNSORT(std::vector<float>& order_numbers, std::vector<std::string>& names, int n);

}  // namespace auxiliary
