// What the XDF and DXF writers share: texts fit for a drawing-file line, and the
// drawing file's path.
#pragma once

#include <string>
#include <string_view>

namespace cadexport {

// C0 control characters (CR, LF, tab, ...) become blanks, so a text stays on its line
// and cannot start a record or a group of its own. CP932 trail bytes are never below
// 0x40, so double-byte characters are left whole.
std::string blank_controls(std::string_view text);

// folder + name + extension. A name that is not a plain file name would lead out of the
// data folder and is refused with a Failure.
std::string drawing_path(const std::string& folder, const std::string& name,
                         std::string_view extension);

}  // namespace cadexport
