// Data folders: the picker that chooses a sub-folder of the program's folder, and plain
// listings of a folder's sub-folders and files. An entry whose name holds a "." counts as
// a file, any other as a folder, whatever the file system records.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

// The title shown while a row without a folder may be taken, as "no choice".
inline const std::string DELETE_FOLDER_TITLE = "削除フォルダの選択";

// Lists the sub-folders of the current folder (full path, date, time) under `title` and
// lets the user pick one; `chosen_folder` puts the cursor on its row on entry and holds
// the picked folder + PATH_SEP on return. A row without a folder asks again, except under
// DELETE_FOLDER_TITLE, where it gives "". `listed_folder` becomes the current folder +
// PATH_SEP. There are no drives: `drive` is not read.
void FOLDAR_IO(const std::string& title, const std::string& drive, std::string& listed_folder,
               std::string& chosen_folder);

// The picker's message for a row without a folder; waits for a key.
void ask_for_a_folder();

// The names without "." in `folder` (ending in PATH_SEP), at indices 1..count.
// Entries after count keep what they held; the array grows when it is too short.
void FOLDER_INP(const std::string& folder, std::vector<std::string>& names, int& count);

// The names with a "." in `folder`, less "." and "..", at indices 1..count.
void DFILE_INP(const std::string& folder, std::vector<std::string>& names, int& count);

}  // namespace toolkit
