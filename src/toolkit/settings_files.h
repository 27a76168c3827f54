// The two settings files of the start folder: the screen-area size and the data folder.
// A file that is missing, empty or malformed counts as missing.
#pragma once

#include <string>

namespace toolkit {

inline const std::string DATA_FOLDER_FILE = "DRIVE.OP";
inline const std::string FONT_COVER_AREA_FILE = "COVER.FNT";

// The screen area stored in COVER.FNT: true with 1 or 2 when the file holds one of them.
bool read_font_cover_area(int& area);
void write_font_cover_area(int area);  // "1" or "2", CR LF

// The data folder stored in DRIVE.OP: true when its line names a data folder.
bool read_data_folder(std::string& folder);
void write_data_folder(const std::string& folder);  // the path, CR LF

// True for the start folder's path + PATH_SEP + a plain name + PATH_SEP naming a real
// folder there (not a link).
bool is_data_folder(const std::string& folder);

// True when the folder picker offers at least one folder that is_data_folder takes.
bool has_data_folders();

}  // namespace toolkit
