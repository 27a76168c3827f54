// The calls the program makes to the OS for files and printing, in one table. The
// file and printer layers call through it, never around it, so a test can replace one
// entry and make a disk fill up, a rename fail or a printer refuse a job.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct PrintQueue {
    std::string name;   // UTF-8, as CUPS names it
    bool is_default = false;
};

// What became of a job handed to a print queue: its number, or 0 and why not (UTF-8).
struct Submission {
    int job = 0;
    std::string refusal;
};

// The POSIX entries behave as the calls they are named after: -1 and errno on failure.
struct OsCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, void* buffer, std::size_t size)> read;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* from, const char* to)> link;
    std::function<int(const char* path)> unlink;
    std::function<std::vector<PrintQueue>()> print_queues;
    std::function<Submission(const std::string& queue, const std::string& file, const std::string& title,
                             const std::vector<std::pair<std::string, std::string>>& options)>
        submit;
};

// The table in use. Replace single entries in tests; restore_start_values() puts the
// real calls back.
OsCalls& os();
OsCalls real_os_calls();

// Why a call failed, in Japanese, for messages: "ディスクに空きがありません" for ENOSPC and so on.
std::string os_reason(int error_number);

}  // namespace platform
