// Folders and listings. Paths are CP932 inside the program and UTF-8 on disk;
// the path separator is PATH_SEP. Existing names are found without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr char PATH_SEP = '/';
constexpr std::size_t MAX_PATTERN_BYTES = 260;

struct DirEntry {
    std::string name;        // CP932
    std::string size;        // bytes as text, "0" for a folder
    std::string date;        // "YYYY/MM/DD", local time
    std::string time;        // "HH:MM:SS", local time
    bool is_folder = false;
};

// Entries of folder + pattern ("*.*", "*", "*.EXT", "NAME.EXT"; letters match without
// regard to case; folders included). "." and ".." come first, then the names in order.
// A missing folder lists nothing; a pattern over MAX_PATTERN_BYTES is a failure.
std::vector<DirEntry> list_directory(const std::string& pattern);

// How many entries a folder holds besides "." and "..", also those list_directory leaves
// out (links to nothing, names outside CP932); 0 for a missing folder.
std::size_t entry_count(const std::string& folder);

// Numbered searches 1..16 over list_directory, read one entry at a time.
void dir_open(int number, const std::string& pattern);
bool dir_next(int number, DirEntry& entry);   // false when none is left
void dir_close(int number);

// The path of an existing file or folder as it is on disk (matching without regard
// to case), or the path unchanged when nothing matches.
std::string resolve_path(const std::string& path);
// The path of an existing entry as the OS spells it on disk (matching as resolve_path
// does, and also a name that converts to CP932 only one way), or os_path(path) for the
// parts that do not exist. Every file operation on an existing entry goes through it.
std::string resolve_os_path(const std::string& path);
// Path in the OS encoding (UTF-8); the inverse for names read from the OS.
std::string os_path(const std::string& path);
std::string from_os_name(const std::string& name);

// Removes what writes cut short left in a folder (OS path): temporaries of targets that
// no process of the program is writing any more.
void remove_stale_temporaries(const std::string& os_folder);
// True when pid_text, one to nine digits, is the number of a process that no longer runs
// (never this one's): what such a process left behind may go.
bool process_has_ended(std::string_view pid_text);

bool file_exists(const std::string& path);
bool folder_exists(const std::string& path);

// What a path names, without following a symbolic link: a link is `other`, whatever it
// points to, so that nothing is ever read or deleted through one.
enum class EntryKind { none, file, folder, other };
EntryKind entry_kind(const std::string& path);
void delete_file(const std::string& path);
void make_folder(const std::string& path);
void remove_folder(const std::string& path);   // a trailing PATH_SEP is accepted
std::string current_folder();                  // absolute, without a trailing PATH_SEP
// The permission bits a plain new file gets under the process's umask (0644 under 022).
unsigned new_file_mode();

// A name that may become part of a path: no separators, wildcards, control
// characters, "." / "..", or leading or trailing dot.
bool is_plain_file_name(std::string_view name);

// The system date as "YY/MM/DD".
std::string system_date();

}  // namespace platform
