#include "platform/os_calls.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

std::vector<PrintQueue> cups_queues() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<PrintQueue> queues;
    for (int i = 0; i < count; ++i) queues.push_back({dests[i].name, dests[i].is_default != 0});
    cupsFreeDests(count, dests);
    return queues;
}

Submission cups_submit(const std::string& queue, const std::string& file, const std::string& title,
                       const std::vector<std::pair<std::string, std::string>>& options) {
    cups_option_t* cups_options = nullptr;
    int n = 0;
    for (const auto& [name, value] : options) n = cupsAddOption(name.c_str(), value.c_str(), n, &cups_options);
    Submission s;
    s.job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.c_str(), file.c_str(), title.c_str(), n, cups_options);
    cupsFreeOptions(n, cups_options);
    if (s.job <= 0) {
        s.job = 0;
        const char* why = cupsLastErrorString();
        s.refusal = why && *why ? why : "refused";
    }
    return s;
}

}  // namespace

OsCalls real_os_calls() {
    OsCalls c;
    c.open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    c.read = [](int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); };
    c.write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); };
    c.fsync = [](int fd) { return ::fsync(fd); };
    c.close = [](int fd) { return ::close(fd); };
    c.rename = [](const char* from, const char* to) { return std::rename(from, to); };
    c.link = [](const char* from, const char* to) { return ::link(from, to); };
    c.unlink = [](const char* path) { return ::unlink(path); };
    c.print_queues = cups_queues;
    c.submit = cups_submit;
    return c;
}

OsCalls& os() {
    static OsCalls calls = real_os_calls();
    return calls;
}

std::string os_reason(int error_number) {
    switch (error_number) {
    case ENOSPC:
    case EDQUOT: return "ディスクに空きがありません";
    case EACCES:
    case EPERM: return "アクセスが許可されていません";
    case ENOENT: return "見つかりません";
    case EROFS: return "書き込みが禁止されています";
    case EEXIST: return "すでにあります";
    case EISDIR: return "フォルダーです";
    case ENOTDIR: return "途中がフォルダーではありません";
    case ENAMETOOLONG: return "名前が長すぎます";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case EIO: return "入出力エラーです";
    case EXDEV: return "別のディスクへは移せません";
    case ELOOP: return "シンボリックリンクです";
    default: return std::string("システムエラー ") + std::strerror(error_number);
    }
}

}  // namespace platform
