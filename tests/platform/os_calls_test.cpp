#include "platform/os_calls.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/abandon.h"
#include "platform/failure.h"
#include "platform/printer.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace platform;
using testing_support::failure_of;
using testing_support::read_bytes;
using testing_support::ScratchFolder;
using testing_support::write_bytes;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> folder_names(const fs::path& folder = ".") {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

// The call fails once with `error`, then behaves again.
template <class Call>
auto failing_once(Call real, int error, bool& failed) {
    return [real, error, &failed](auto... args) {
        if (!failed) {
            failed = true;
            errno = error;
            return static_cast<decltype(real(args...))>(-1);
        }
        return real(args...);
    };
}

}  // namespace

// A write that fails, at any step, leaves the file that was there as it was, no
// temporary file beside it, and says in Japanese what failed, on which file and why.
TEST(FileSeam, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string big(200000, 'x');  // large enough to be written before the close
    const OsCalls real = real_os_calls();
    struct Case {
        const char* step;
        std::string text;
        int error;
        const char* reason;
    } cases[] = {
        {"write at close", "new\r\n", ENOSPC, "ディスクに空きがありません"},
        {"write on the way", big, ENOSPC, "ディスクに空きがありません"},
        {"fsync", "new\r\n", EIO, "入出力エラーです"},
        {"rename", "new\r\n", EACCES, "アクセスが許可されていません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ScratchFolder scratch;
        write_bytes("DATA.TXT", "old\r\n");
        bool failed = false;
        const std::string step = c.step;
        if (step == "fsync") os().fsync = failing_once(real.fsync, c.error, failed);
        else if (step == "rename") os().rename = failing_once(real.rename, c.error, failed);
        else os().write = failing_once(real.write, c.error, failed);

        const std::string message = failure_of([&] {
            open_file(1, "DATA.TXT", FileMode::output);
            print_text(1, c.text);
            close_file(1);
        });
        abandon_run();  // what the main menu does with any failure
        os() = real;
        EXPECT_TRUE(failed);
        EXPECT_EQ(message, std::string("ファイルに書き込めません：DATA.TXT（") + c.reason + "）");
        EXPECT_EQ(read_bytes("DATA.TXT"), "old\r\n");
        EXPECT_EQ(folder_names(), std::vector<std::string>{"DATA.TXT"});
        EXPECT_FALSE(is_open(1));
    }
}

// The folder is synced after the rename, so the new name survives a power loss; a folder
// that cannot be synced does not fail a write that is in place.
TEST(FileSeam, TheFolderIsSyncedAfterTheRename) {
    ScratchFolder scratch;
    const OsCalls real = real_os_calls();
    std::vector<std::string> steps;
    std::vector<int> folders;
    os().open = [&](const char* path, int flags, mode_t mode) {
        const int fd = real.open(path, flags, mode);
        if (flags & O_DIRECTORY) folders.push_back(fd);
        return fd;
    };
    os().close = [&](int fd) {
        folders.erase(std::remove(folders.begin(), folders.end(), fd), folders.end());
        return real.close(fd);
    };
    os().rename = [&](const char* from, const char* to) {
        steps.push_back("rename");
        return real.rename(from, to);
    };
    bool folder_fails = false;
    os().fsync = [&](int fd) {
        const bool folder = std::find(folders.begin(), folders.end(), fd) != folders.end();
        steps.push_back(folder ? "fsync folder" : "fsync file");
        if (folder && folder_fails) {
            errno = EINVAL;
            return -1;
        }
        return real.fsync(fd);
    };
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        folder_fails = fails;
        steps.clear();
        open_file(1, "DATA.TXT", FileMode::output);
        print_text(1, "new\r\n");
        close_file(1);
        EXPECT_EQ(steps, (std::vector<std::string>{"fsync file", "rename", "fsync folder"}));
        EXPECT_EQ(read_bytes("DATA.TXT"), "new\r\n");
    }
    os() = real;
}

TEST(FileSeam, ShortWritesAndInterruptionsStillWriteEveryByte) {
    ScratchFolder scratch;
    const OsCalls real = real_os_calls();
    int calls = 0;
    os().write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
        if (++calls % 3 == 0) {
            errno = EINTR;
            return -1;
        }
        return real.write(fd, data, std::min<std::size_t>(size, 4093));
    };
    std::string text;
    for (int i = 0; i < 30000; ++i) text += std::to_string(i) + ",";
    open_file(1, "DATA.TXT", FileMode::output);
    print_text(1, text);
    print_line(1, "end");
    close_file(1);
    os() = real;
    EXPECT_EQ(read_bytes("DATA.TXT"), text + "end\r\n");
    EXPECT_GT(calls, 30);
}

TEST(FileSeam, FilesThatCannotBeOpenedSayWhy) {
    ScratchFolder scratch;
    write_bytes("DATA.TXT", "old\r\n");
    os().open = [](const char*, int, mode_t) {
        errno = EACCES;
        return -1;
    };
    EXPECT_EQ(failure_of([] { open_file(1, "NEW.TXT", FileMode::output); }),
              "ファイルが作れません：NEW.TXT（アクセスが許可されていません）");
    EXPECT_EQ(failure_of([] { open_file(1, "DATA.TXT", FileMode::input); }),
              "ファイルが開けません：DATA.TXT（アクセスが許可されていません）");
    os() = real_os_calls();
    EXPECT_EQ(failure_of([] { open_file(1, "MISSING.TXT", FileMode::input); }),
              "ファイルが見つかりません：MISSING.TXT");
    EXPECT_EQ(folder_names(), std::vector<std::string>{"DATA.TXT"});
}

// A printer that refuses the job: a failure that names it and says why, and neither a
// temporary print file nor a PDF nobody asked for stays behind.
TEST(PrintSeam, ARefusedJobFailsAndLeavesNothingBehind) {
    ScratchFolder scratch;
    fs::create_directory("tmp");
    const std::string old_tmpdir = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    setenv("TMPDIR", (scratch.path() / "tmp").c_str(), 1);
    os().print_queues = [] { return std::vector<PrintQueue>{{"Lab", false}, {"Office", true}}; };
    std::vector<std::string> submitted;
    bool refuse = true;
    os().submit = [&](const std::string& queue, const std::string& file, const std::string& title,
                      const std::vector<std::pair<std::string, std::string>>& options) {
        std::string options_text;
        for (const auto& [k, v] : options) options_text += " " + k + "=" + v;
        submitted.push_back(queue + " " + title + options_text + (fs::exists(file) ? " with file" : " no file"));
        return refuse ? Submission{0, "printer is stopped"} : Submission{42, ""};
    };
    EXPECT_EQ(printer_names(), (std::vector<std::string>{"Office", "Lab"}));

    const auto print = [](const std::string& job) {
        PrinterObject p;
        p.settings().paper = "A3";
        p.settings().landscape = true;
        p.start_doc(job);
        p.print_text("page 1");
        return p.end_doc();
    };
    EXPECT_EQ(failure_of([&] { print("SHEET"); }), "印刷できません：Office（printer is stopped）");
    abandon_run();
    EXPECT_EQ(submitted, std::vector<std::string>{"Office SHEET media=A3 landscape=true with file"});
    EXPECT_TRUE(fs::is_empty("tmp"));
    EXPECT_EQ(folder_names(), std::vector<std::string>{"tmp"});

    refuse = false;
    const PrintResult r = print("SHEET2");
    EXPECT_TRUE(r.printed);
    EXPECT_EQ(r.message, "印刷しました：Office");
    EXPECT_TRUE(fs::is_empty("tmp"));

    setenv("TMPDIR", old_tmpdir.c_str(), 1);
    if (old_tmpdir.empty()) unsetenv("TMPDIR");
}

// A kept PDF gets the mode any new file gets under the umask, and no temporary print file
// stays, whether it is renamed into the data folder or copied there from another file
// system: one the seam's rename says is another, or a real one (tmpfs) where there is one.
TEST(PrintSeam, AKeptPdfIsAnOrdinaryFileAndLeavesNoTemporary) {
    char shm_template[] = "/dev/shm/tavro-print-test-XXXXXX";
    const char* shm = ::mkdtemp(shm_template);
    struct stat shm_st {}, here_st {};
    const bool second_file_system = shm && ::stat(shm, &shm_st) == 0 &&
                                    ::stat(fs::temp_directory_path().c_str(), &here_st) == 0 &&
                                    shm_st.st_dev != here_st.st_dev;
    const struct Case {
        mode_t umask;
        bool seam_exdev;
        bool on_tmpfs;
    } cases[] = {{022, false, false}, {002, false, false}, {022, true, false}, {077, true, false}, {022, false, true}};
    const std::string old_tmpdir = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    for (const Case& c : cases) {
        if (c.on_tmpfs && !second_file_system) continue;
        SCOPED_TRACE(testing::Message() << std::oct << c.umask << (c.seam_exdev ? " EXDEV" : "")
                                        << (c.on_tmpfs ? " tmpfs" : ""));
        ScratchFolder scratch;
        fs::create_directory("data");
        fs::create_directory("tmp");
        const fs::path tmp = c.on_tmpfs ? fs::path(shm) : scratch.path() / "tmp";
        setenv("TMPDIR", tmp.c_str(), 1);
        if (c.seam_exdev) {
            os().rename = [real = os().rename, tmp](const char* from, const char* to) {
                if (std::string(from).rfind(tmp.string(), 0) != 0) return real(from, to);
                errno = EXDEV;
                return -1;
            };
        }
        set_pdf_folder("data/");
        const mode_t old_mask = ::umask(c.umask);
        PrintResult r;
        {
            PrinterObject p;
            p.start_doc("SHEET");
            p.print_text("page 1");
            r = p.end_doc();
        }
        ::umask(old_mask);
        os() = real_os_calls();
        if (old_tmpdir.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", old_tmpdir.c_str(), 1);
        EXPECT_EQ(folder_names("data"), std::vector<std::string>{fs::path(r.pdf_path).filename().string()});
        EXPECT_EQ(static_cast<mode_t>(fs::status(r.pdf_path).permissions()), 0666 & ~c.umask);
        EXPECT_TRUE(fs::is_empty(tmp));
    }
    if (shm) fs::remove_all(shm);
    if (!second_file_system) GTEST_SKIP() << "no tmpfs at /dev/shm: only the seam's other file system was tried";
}

// A job still started when the run is abandoned is dropped with its temporary file.
TEST(PrintSeam, AbandoningTheRunDropsAStartedJob) {
    ScratchFolder scratch;
    fs::create_directory("tmp");
    setenv("TMPDIR", (scratch.path() / "tmp").c_str(), 1);
    {
        PrinterObject p;
        p.start_doc("HALF");
        p.print_text("page 1");
        EXPECT_FALSE(fs::is_empty("tmp"));
        abandon_run();
        EXPECT_TRUE(fs::is_empty("tmp"));
    }  // nothing left to end
    unsetenv("TMPDIR");
    EXPECT_EQ(folder_names(), std::vector<std::string>{"tmp"});
}
