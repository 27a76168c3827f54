#include "platform/os_calls.h"

#include <cups/cups.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// The print system is loaded when first asked for: its library and the dozen it pulls
// in (TLS, Kerberos, service discovery) would add a quarter to the program's start-up.
struct CupsLibrary {
    decltype(&cupsGetDests2) get_dests = nullptr;
    decltype(&cupsFreeDests) free_dests = nullptr;
    decltype(&cupsAddOption) add_option = nullptr;
    decltype(&cupsFreeOptions) free_options = nullptr;
    decltype(&cupsPrintFile2) print_file = nullptr;
    decltype(&cupsLastErrorString) last_error = nullptr;
};

template <class F>
bool find(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

const CupsLibrary* cups() {
    static const CupsLibrary* loaded = []() -> const CupsLibrary* {
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!library) return nullptr;
        static CupsLibrary c;
        if (find(library, "cupsGetDests2", c.get_dests) && find(library, "cupsFreeDests", c.free_dests) &&
            find(library, "cupsAddOption", c.add_option) && find(library, "cupsFreeOptions", c.free_options) &&
            find(library, "cupsPrintFile2", c.print_file) && find(library, "cupsLastErrorString", c.last_error))
            return &c;
        return nullptr;
    }();
    return loaded;
}

// Without the print system there are no printers, as with no print server.
std::vector<PrintQueue> cups_queues() {
    const CupsLibrary* lib = cups();
    if (!lib) return {};
    cups_dest_t* dests = nullptr;
    const int count = lib->get_dests(CUPS_HTTP_DEFAULT, &dests);
    std::vector<PrintQueue> queues;
    for (int i = 0; i < count; ++i) queues.push_back({dests[i].name, dests[i].is_default != 0});
    lib->free_dests(count, dests);
    return queues;
}

Submission cups_submit(const std::string& queue, const std::string& file, const std::string& title,
                       const std::vector<std::pair<std::string, std::string>>& options) {
    Submission s;
    const CupsLibrary* lib = cups();
    if (!lib) {
        // UTF-8, as the print system's own reasons are.
        const std::u8string why = u8"印刷システム（libcups.so.2）を読み込めません";
        s.refusal.assign(why.begin(), why.end());
        return s;
    }
    cups_option_t* cups_options = nullptr;
    int n = 0;
    for (const auto& [name, value] : options) n = lib->add_option(name.c_str(), value.c_str(), n, &cups_options);
    s.job = lib->print_file(CUPS_HTTP_DEFAULT, queue.c_str(), file.c_str(), title.c_str(), n, cups_options);
    lib->free_options(n, cups_options);
    if (s.job <= 0) {
        s.job = 0;
        const char* why = lib->last_error();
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
