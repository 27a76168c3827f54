// Pickers of one data file of a folder: every file with a given extension, with its base
// name, a title read from the file, a date and a time, in the table selector.
#pragma once

#include <string>

namespace toolkit {

// Lists folder (ending in PATH_SEP) + "*." + extension; the title is the file's second
// field up to its first "/", the date and time those of the listing. Starts on the row
// whose base name equals `file_name` (both trimmed, letter case kept) and gives the base
// name of the row the user ended on, or "" for a row after the files and when the folder
// holds none. A file that cannot be read, or ends before its title, shows an empty title.
void FSELECT(const std::string& title, const std::string& folder, const std::string& extension,
             std::string& file_name);

// As FSELECT, with the file's first line as its title and the two fields after the first
// field of its second line as date and time; starts on row 1. A file that cannot be read,
// or ends before these, shows them empty.
void FSELECT02(const std::string& title, const std::string& folder, const std::string& extension,
               std::string& file_name);

// Shared by the file pickers: the work area with the title on row 2 and the current
// folder on rows 20 and 22.
void picker_heading(const std::string& title, const std::string& folder);
// The screen that says the folder holds no file, closed with `hit_text` ("[Hit Anykey]");
// waits for any key.
void no_file_screen(const std::string& folder, const std::string& hit_text);

}  // namespace toolkit
