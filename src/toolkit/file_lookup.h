// Questions about files, answered from directory listings.
// A folder argument is empty (the current folder) or a path ending in PATH_SEP.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

// Entries of folder + "*." + extension, at indices 1..count: base names (the trimmed
// name less its last extension-length + 1 bytes), dates, times and sizes. Entries after
// count keep what they held; the arrays grow when they are too short. An extension
// holding PATH_SEP or ".." is refused with platform::Failure.
void F_SEARCH(const std::string& folder, const std::string& spare, const std::string& extension, int& count,
              std::vector<std::string>& names, std::vector<std::string>& dates, std::vector<std::string>& times,
              std::vector<float>& sizes);
// The same, with each entry's name as it is on disk in `disk_names`, so that a caller
// opens exactly the entry that was listed.
void F_SEARCH(const std::string& folder, const std::string& spare, const std::string& extension, int& count,
              std::vector<std::string>& names, std::vector<std::string>& dates, std::vector<std::string>& times,
              std::vector<float>& sizes, std::vector<std::string>& disk_names);

// found = 1 when base name + "." + extension is listed in the folder (without regard to case).
void F_KFILE(const std::string& folder, const std::string& spare, const std::string& base_name,
             const std::string& extension, int& found);

// As F_KFILE; when found, size is the file's size in thousands of bytes.
void F_BYTE(const std::string& folder, const std::string& base_name, const std::string& extension, float& size,
            int& found);

// Deletes the file folder + file name when the name has a dot and the file exists, as
// it is spelt on disk. A name holding PATH_SEP is refused with platform::Failure.
void F_NEWFILE(const std::string& folder, const std::string& file_name);

// The name of the last folder of a path ending in PATH_SEP.
void F_DRVGET(const std::string& path, std::string& folder_name);

}  // namespace toolkit
