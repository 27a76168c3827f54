#include "platform/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/os_calls.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool glob_match(std::string_view pattern, std::string_view name) {
    // Iterative '*' / '?' match with one backtrack point; letters compare without case.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || up(pattern[p]) == up(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool name_matches(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*" || pattern == "*") return true;
    // "*.EXT" on a name without a dot never matches; "NAME." matches NAME.
    if (!pattern.empty() && pattern.back() == '.' && name.find('.') == std::string_view::npos)
        return glob_match(pattern.substr(0, pattern.size() - 1), name);
    return glob_match(pattern, name);
}

std::string two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

struct Split {
    std::string folder;   // with trailing PATH_SEP, or empty for the current folder
    std::string name;
};

Split split_path(const std::string& path) {
    auto pos = path.rfind(PATH_SEP);
    if (pos == std::string::npos) return {"", path};
    return {path.substr(0, pos + 1), path.substr(pos + 1)};
}

std::optional<std::string> cp932_name(const std::string& os_name) {
    try {
        return from_os_name(os_name);
    } catch (const Failure&) {
        return std::nullopt;  // a name the program cannot spell is not offered
    }
}

struct Search {
    std::vector<DirEntry> entries;
    std::size_t next = 0;
    bool open = false;
};

std::array<Search, 17>& searches() {
    static std::array<Search, 17> s;
    return s;
}

Search& search(int number) {
    if (number < 1 || number > 16) fail("bad directory search number " + std::to_string(number));
    return searches()[static_cast<std::size_t>(number)];
}

}  // namespace

std::string os_path(const std::string& path) { return cp932_to_utf8(path); }

std::string from_os_name(const std::string& name) { return utf8_to_cp932(name); }

std::string resolve_os_path(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const std::string direct = os_path(path);
    if (fs::exists(fs::symlink_status(fs::path(direct), ec))) return direct;
    // Walk the components, replacing each that does not exist by the entry on disk that
    // the program lists under that name: its letter case may differ, and a character
    // CP932 maps only one way (U+301C and U+FF5E both list as 0x8160) may be spelt
    // otherwise on disk.
    std::string done;
    std::size_t i = 0;
    if (path[0] == PATH_SEP) {
        done = std::string(1, PATH_SEP);
        i = 1;
    }
    while (i <= path.size()) {
        auto end = path.find(PATH_SEP, i);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(i, end - i);
        std::string os_part = os_path(part);
        if (!part.empty() && part != "." && part != "..") {
            if (!fs::exists(fs::symlink_status(fs::path(done + os_part), ec))) {
                const fs::path folder = done.empty() ? fs::path(".") : fs::path(done);
                std::string same_case;
                std::string other_case;
                for (fs::directory_iterator it(folder, ec), last; !ec && it != last; it.increment(ec)) {
                    const std::string os_name = it->path().filename().string();
                    const auto name = cp932_name(os_name);
                    if (!name) continue;
                    if (*name == part) {
                        same_case = os_name;
                        break;
                    }
                    if (other_case.empty() && equal_ignoring_case(*name, part)) other_case = os_name;
                }
                if (!same_case.empty()) os_part = same_case;
                else if (!other_case.empty()) os_part = other_case;
            }
        }
        done += os_part;
        if (end < path.size()) done += PATH_SEP;
        i = end + 1;
    }
    return done;
}

std::string resolve_path(const std::string& path) {
    try {
        return from_os_name(resolve_os_path(path));
    } catch (const Failure&) {
        return path;
    }
}

std::vector<DirEntry> list_directory(const std::string& pattern) {
    if (pattern.size() > MAX_PATTERN_BYTES) fail("ファイル名が長すぎます：" + pattern);
    Split split = split_path(pattern);
    std::vector<DirEntry> out;
    std::error_code ec;
    const fs::path os_folder(split.folder.empty() ? std::string(".") : resolve_os_path(split.folder));
    if (!fs::is_directory(os_folder, ec)) return out;

    auto entry_of = [](const std::string& name, const fs::path& p) -> std::optional<DirEntry> {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0) return std::nullopt;
        DirEntry e;
        e.name = name;
        e.is_folder = S_ISDIR(st.st_mode);
        e.size = e.is_folder ? "0" : std::to_string(static_cast<long long>(st.st_size));
        std::tm tm {};
        std::time_t t = st.st_mtime;
        localtime_r(&t, &tm);
        e.date = std::to_string(tm.tm_year + 1900) + "/" + two(tm.tm_mon + 1) + "/" + two(tm.tm_mday);
        e.time = two(tm.tm_hour) + ":" + two(tm.tm_min) + ":" + two(tm.tm_sec);
        return e;
    };

    for (const char* dot : {".", ".."})
        if (name_matches(split.name, dot))
            if (auto e = entry_of(dot, os_folder / dot)) out.push_back(*e);
    std::size_t first = out.size();
    for (fs::directory_iterator it(os_folder, ec), last; !ec && it != last; it.increment(ec)) {
        auto name = cp932_name(it->path().filename().string());
        if (!name || !name_matches(split.name, *name)) continue;
        if (auto e = entry_of(*name, it->path())) out.push_back(std::move(*e));
    }
    std::stable_sort(out.begin() + static_cast<long>(first), out.end(), [](const DirEntry& a, const DirEntry& b) {
        return upper_ascii(a.name) < upper_ascii(b.name);
    });
    return out;
}

std::size_t entry_count(const std::string& folder) {
    std::error_code ec;
    std::size_t count = 0;
    for (fs::directory_iterator it(fs::path(resolve_os_path(folder)), ec), last; !ec && it != last;
         it.increment(ec))
        ++count;
    return count;
}

void dir_open(int number, const std::string& pattern) {
    Search& s = search(number);
    s.entries = list_directory(pattern);
    s.next = 0;
    s.open = true;
}

bool dir_next(int number, DirEntry& entry) {
    Search& s = search(number);
    if (!s.open) fail("directory search " + std::to_string(number) + " is not open");
    if (s.next >= s.entries.size()) return false;
    entry = s.entries[s.next++];
    return true;
}

void dir_close(int number) {
    Search& s = search(number);
    s = Search{};
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(resolve_os_path(path)), ec);
}

bool folder_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::path(resolve_os_path(path)), ec);
}

EntryKind entry_kind(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == PATH_SEP) p.pop_back();
    std::error_code ec;
    auto st = fs::symlink_status(fs::path(resolve_os_path(p)), ec);
    if (ec || !fs::exists(st)) return EntryKind::none;
    if (fs::is_regular_file(st)) return EntryKind::file;
    if (fs::is_directory(st)) return EntryKind::folder;
    return EntryKind::other;
}

void delete_file(const std::string& path) {
    std::error_code ec;
    const fs::path p(resolve_os_path(path));
    auto st = fs::symlink_status(p, ec);
    if (!fs::exists(st) || fs::is_directory(st)) fail("ファイルが見つかりません：" + path);
    if (os().unlink(p.c_str()) != 0) fail("ファイルが削除できません：" + path + "（" + os_reason(errno) + "）");
}

void make_folder(const std::string& path) {
    std::error_code ec;
    if (folder_exists(path) || file_exists(path)) fail("フォルダーを作れません：" + path + "（すでにあります）");
    if (!fs::create_directory(fs::path(os_path(path)), ec) || ec)
        fail("フォルダーを作れません：" + path + "（" + os_reason(ec.value()) + "）");
}

void remove_folder(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == PATH_SEP) p.pop_back();
    std::error_code ec;
    const fs::path os(resolve_os_path(p));
    if (!fs::is_directory(fs::symlink_status(os, ec))) fail("フォルダーが見つかりません：" + path);
    if (!fs::is_empty(os, ec)) fail("フォルダーを削除できません：" + path + "（空ではありません）");
    if (!fs::remove(os, ec) || ec) fail("フォルダーを削除できません：" + path + "（" + os_reason(ec.value()) + "）");
}

std::string current_folder() {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    if (ec) fail("現在のフォルダーが分かりません（" + os_reason(ec.value()) + "）");
    try {
        return from_os_name(p.string());
    } catch (const Failure&) {
        fail("作業フォルダー「" + utf8_to_cp932_lossy(p.string(), "?") +
             "」のパスには CP932 で書けない文字があります。CP932 で書ける名前のフォルダーで起動してください");
    }
}

unsigned new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool is_plain_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.front() == '.' || name.back() == '.') return false;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t k = char_size_at(name, i);
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (k == 1) {
            if (is_lead_byte(c) || c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c)) return false;
        } else if (static_cast<unsigned char>(name[i + 1]) < 0x40 || name[i + 1] == 0x7F) {
            return false;
        }
        i += k;
    }
    try {
        os_path(std::string(name));
    } catch (const Failure&) {
        return false;
    }
    return true;
}

std::string system_date() {
    std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    return two(tm.tm_year % 100) + "/" + two(tm.tm_mon + 1) + "/" + two(tm.tm_mday);
}

namespace {

bool all_of_class(std::string_view s, int (*is)(int)) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [is](char c) { return is(static_cast<unsigned char>(c)) != 0; });
}

// A temporary file the program wrote beside a target and never completed: "NAME.tmp-PID-N"
// of a process that no longer runs, or the older "NAME.tmp-XXXXXX", once an hour old.
bool is_stale_temporary(const std::string& name, const fs::path& path) {
    const auto mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return false;
    const std::string_view tail = std::string_view(name).substr(mark + 5);
    const auto dash = tail.find('-');
    if (dash != std::string_view::npos) {
        return all_of_class(tail.substr(dash + 1), ::isdigit) && process_has_ended(tail.substr(0, dash));
    }
    if (tail.size() != 6 || !all_of_class(tail, ::isalnum)) return false;
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && std::time(nullptr) - st.st_mtime > 3600;
}

}  // namespace

bool process_has_ended(std::string_view pid_text) {
    if (pid_text.size() > 9 || !all_of_class(pid_text, ::isdigit)) return false;
    const pid_t pid = static_cast<pid_t>(std::stol(std::string(pid_text)));
    return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void remove_stale_temporaries(const std::string& os_folder) {
    std::error_code ec;
    const fs::path folder = os_folder.empty() ? fs::path(".") : fs::path(os_folder);
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), last; !ec && it != last; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (is_stale_temporary(name, it->path())) stale.push_back(it->path());
    }
    for (const auto& p : stale) os().unlink(p.c_str());
}

}  // namespace platform
