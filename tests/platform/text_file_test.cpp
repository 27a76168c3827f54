#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/failure.h"
#include "platform/os_calls.h"
#include "support/test_support.h"

using namespace platform;
using testing_support::failure_of;
using testing_support::read_bytes;
using testing_support::ScratchFolder;
using testing_support::write_bytes;
namespace fs = std::filesystem;

namespace {

// Runs body with file 1 open for input on `content`, and always closes it.
template <typename Body>
void with_input(const std::string& content, Body body) {
    write_bytes("in.txt", content);
    open_file(1, "in.txt", FileMode::input);
    try {
        body();
    } catch (...) {
        close_file(1);
        throw;
    }
    close_file(1);
}

}  // namespace

TEST(TextFileInput, LinesEndAtCrLfOrLf) {
    ScratchFolder scratch;
    with_input("first\r\nsecond\nthird", [] {
        EXPECT_EQ(line_input(1), "first");
        EXPECT_EQ(line_input(1), "second");
        EXPECT_FALSE(at_end(1));
        EXPECT_EQ(line_input(1), "third");
        EXPECT_TRUE(at_end(1));
        EXPECT_EQ(line_number(1), 3);
    });
    // CR alone ends a line too; a Ctrl-Z ends the data wherever it stands.
    struct Case { const char* content; std::vector<std::string> lines; } cases[] = {
        {"first\rsecond\r\rfourth\r", {"first", "second", "", "fourth"}},
        {"only\r\n\x1A", {"only"}},
        {"only\r\n\x1A\r\n", {"only"}},
        {"last\x1A", {"last"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        with_input(c.content, [&] {
            for (const auto& line : c.lines) EXPECT_EQ(line_input(1), line);
            EXPECT_TRUE(at_end(1));
            EXPECT_EQ(line_number(1), static_cast<long>(c.lines.size()));
        });
    }
}

TEST(TextFileInput, HeadReadsOnlyItsBytes) {
    ScratchFolder scratch;
    write_bytes("big.txt", "title,\"second\"\r\n" + std::string(1 << 20, 'x'));
    EXPECT_FALSE(open_file_head(1, "big.txt", 20));
    EXPECT_EQ(input_text(1), "title");
    EXPECT_EQ(input_text(1), "second");
    EXPECT_EQ(line_input(1), "xxxx");
    EXPECT_TRUE(at_end(1));
    close_file(1);
    write_bytes("small.txt", "12345");
    EXPECT_TRUE(open_file_head(1, "small.txt", 5));
    EXPECT_EQ(line_input(1), "12345");
    close_file(1);
    EXPECT_THROW(open_file_head(1, "missing.txt", 20), Failure);
    EXPECT_FALSE(is_open(1));
}

TEST(TextFileInput, FieldsSplitAtCommaColonAndLineEnd) {
    ScratchFolder scratch;
    // 表 ends in 0x5C and ソ too: no byte of a double-byte character separates.
    with_input("\"a,b:c\",plain text ,x:y\r\n表ソ\r\n\"q\" junk,last", [] {
        EXPECT_EQ(input_text(1), "a,b:c");
        EXPECT_EQ(input_text(1), "plain text");
        EXPECT_EQ(input_text(1), "x");
        EXPECT_EQ(input_text(1), "y");
        EXPECT_EQ(input_text(1), "表ソ");
        EXPECT_EQ(input_text(1), "q");
        EXPECT_EQ(input_text(1), "last");
        EXPECT_TRUE(at_end(1));
    });
    with_input("\"a\",b\r\"c\",d\x1A", [] {
        for (const char* field : {"a", "b", "c", "d"}) EXPECT_EQ(input_text(1), field);
        EXPECT_TRUE(at_end(1));
        EXPECT_EQ(line_number(1), 2);
    });
}

TEST(TextFileInput, NumericFieldsEndAtBlanks) {
    ScratchFolder scratch;
    // Blank-padded numbers side by side read back one by one; LF-only lines are fine.
    with_input("   1.25   2.50  -3.00\n 4,5:6\n\n 7.5E+01\n", [] {
        EXPECT_FLOAT_EQ(input_single(1), 1.25f);
        EXPECT_FLOAT_EQ(input_single(1), 2.5f);
        EXPECT_FLOAT_EQ(input_single(1), -3.0f);
        EXPECT_EQ(input_integer(1), 4);
        EXPECT_EQ(input_integer(1), 5);
        EXPECT_EQ(input_integer(1), 6);
        EXPECT_DOUBLE_EQ(input_number(1), 75.0);
        EXPECT_TRUE(at_end(1));
    });
}

TEST(TextFileInput, SingleFieldIsRoundedOnceFromItsText) {
    ScratchFolder scratch;
    // Just above a tie between two floats: through a double it would round to even.
    with_input("1.0000000596046448\n", [] { EXPECT_EQ(input_single(1), std::nextafter(1.0f, 2.0f)); });
}

TEST(TextFileInput, BadInputFailsNamingFileAndLine) {
    ScratchFolder scratch;
    std::string message;
    with_input(" 1\n abc\n", [&] {
        input_single(1);
        message = failure_of([] { input_single(1); });
    });
    EXPECT_NE(message.find("in.txt"), std::string::npos) << message;
    EXPECT_EQ(message, "数値であるべき所が数値ではありません：in.txt (2 行目)：\"abc\"");
    // A long field is cut: the file, the line and the reason stay readable.
    with_input(std::string(5000, 'x'), [&] { message = failure_of([] { input_single(1); }); });
    EXPECT_EQ(message, "数値であるべき所が数値ではありません：in.txt (1 行目)：\"" + std::string(38, 'x') + "…\"");

    with_input("x\n", [&] {
        line_input(1);
        message = failure_of([] { line_input(1); });
    });
    EXPECT_EQ(message, "ファイルの終わりを越えて読もうとしました：in.txt (1 行目)");  // the last line read

    with_input("40000\n", [&] { message = failure_of([] { input_integer(1); }); });
    EXPECT_EQ(message, "数値が大きすぎます：in.txt (1 行目)");
    with_input("1E+39\n", [&] { message = failure_of([] { input_single(1); }); });
    EXPECT_EQ(message, "数値が大きすぎます：in.txt (1 行目)");

    message = failure_of([] { open_file(1, "missing.TVZ", FileMode::input); });
    EXPECT_EQ(message, "ファイルが見つかりません：missing.TVZ");
    EXPECT_FALSE(is_open(1));
}

// A file no reader could take is refused after its first bytes, however large it is.
TEST(TextFileInput, ALineOverItsLimitIsRefusedBeforeItIsRead) {
    ScratchFolder scratch;
    testing_support::write_huge_file("huge.TVN", "16 4\r\n" + std::string(100, 'A'), std::uintmax_t{1} << 30);
    testing_support::ReadCounter counter;
    std::string message;
    open_file(1, "huge.TVN", FileMode::input, 4096);
    EXPECT_EQ(input_integer(1), 16);
    EXPECT_EQ(input_integer(1), 4);
    message = failure_of([] { line_input(1); });
    close_file(1);
    EXPECT_EQ(message, "行が長すぎます（4096 バイトまで）：huge.TVN (2 行目)");
    EXPECT_LT(counter.bytes(), 1u << 20);

    // Every way of reading keeps to the limit; the line end is not counted.
    struct Case { std::string content; std::function<void()> read; bool refused; } cases[] = {
        {"12345678\r\n", [] { line_input(1); }, false},
        {"12345678", [] { line_input(1); }, false},
        {"123456789\r\n", [] { line_input(1); }, true},
        {"1\r\n\r\n123456789", [] { input_number(1); input_number(1); }, true},
        {"\"234\",78\r\n", [] { input_text(1); input_text(1); }, false},
        {"\"2345\",789\r", [] { input_text(1); }, true},
        {" 1 2 3 4 5", [] { input_single(1); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        write_bytes("in.txt", c.content);
        open_file(1, "in.txt", FileMode::input, 8);
        message = failure_of(c.read);
        close_file(1);
        if (c.refused) EXPECT_EQ(message.rfind("行が長すぎます（8 バイトまで）：in.txt", 0), 0u) << message;
        else EXPECT_EQ(message.find("行が長すぎます"), std::string::npos) << message;
    }
}

TEST(TextFileOutput, LinesRecordsAndNumberItems) {
    ScratchFolder scratch;
    open_file(1, "out.txt", FileMode::output);
    print_line(1, "見出し");
    print_text(1, number_item(2.5f));
    print_text(1, number_item(-3LL));
    print_line(1);
    Record r;
    r.text("表").number(0.25f).integer(3).text("");
    write_record(1, r);
    close_file(1);
    EXPECT_EQ(read_bytes("out.txt"), "見出し\r\n 2.5 -3 \r\n\"表\",.25,3,\"\"\r\n");
}

TEST(TextFileOutput, ReplacesTargetOnlyWhenComplete) {
    ScratchFolder scratch;
    write_bytes("Data.TVZ", "old contents");
    open_file(1, "DATA.TVZ", FileMode::output);  // the existing file, whatever its case
    print_line(1, "new");
    // Until the close, the old file is whole.
    EXPECT_EQ(read_bytes("Data.TVZ"), "old contents");
    close_file(1);
    EXPECT_EQ(read_bytes("Data.TVZ"), "new\r\n");
    EXPECT_FALSE(fs::exists("DATA.TVZ"));

    open_file(1, "Data.TVZ", FileMode::output);
    print_line(1, "half");
    abandon_all_files();
    EXPECT_EQ(read_bytes("Data.TVZ"), "new\r\n");
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(".")) ++files;
    EXPECT_EQ(files, 1);  // no temporary left behind

    // One file dropped alone; the others stay open.
    open_file(1, "Data.TVZ", FileMode::output);
    open_file(2, "Other.TVZ", FileMode::output);
    print_line(1, "half");
    abandon_file(1);
    abandon_file(1);
    EXPECT_FALSE(is_open(1));
    EXPECT_TRUE(is_open(2));
    close_file(2);
    EXPECT_EQ(read_bytes("Data.TVZ"), "new\r\n");
    files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(".")) ++files;
    EXPECT_EQ(files, 2);
}

TEST(TextFileOutput, AppendAddsToTheEnd) {
    ScratchFolder scratch;
    for (const char* line : {"a", "b"}) {
        open_file(9, "GRAPH.$$$", FileMode::append);
        print_line(9, line);
        close_file(9);
    }
    EXPECT_EQ(read_bytes("GRAPH.$$$"), "a\r\nb\r\n");
}

TEST(TextFileOutput, ReplacingKeepsTheModeAndAppendingNeverFollowsALink) {
    ScratchFolder scratch;
    write_bytes("private.txt", "old\r\n");
    fs::permissions("private.txt", fs::perms::owner_read | fs::perms::owner_write);
    open_file(1, "private.txt", FileMode::output);
    print_line(1, "new");
    close_file(1);
    EXPECT_EQ(read_bytes("private.txt"), "new\r\n");
    EXPECT_EQ(fs::status("private.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A link put where the log file was: appending fails and the linked file stays.
    write_bytes("target.txt", "secret\r\n");
    fs::create_symlink("target.txt", "log.txt");
    EXPECT_THROW(open_file(1, "log.txt", FileMode::append), Failure);
    EXPECT_FALSE(is_open(1));
    EXPECT_EQ(read_bytes("target.txt"), "secret\r\n");
}

TEST(TextFileOutput, AWriteRemovesTemporariesThatEarlierWritesLeft) {
    ScratchFolder scratch;
    // A process that has ended, as a killed one has.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string own = std::to_string(::getpid());
    write_bytes("a.TVZ.tmp-" + dead + "-3", "cut short");
    write_bytes("b.TVZ.tmp-Ab12Cd", "cut short long ago");
    fs::last_write_time("b.TVZ.tmp-Ab12Cd", fs::file_time_type::clock::now() - std::chrono::hours(2));
    const std::vector<std::string> kept = {"c.TVZ.tmp-Xy34Zw",           // may still be written
                                           "d.TVZ.tmp-" + own + "-1",    // this process's own
                                           "notes.tmp-1", "e.TVZ"};
    for (const auto& name : kept) write_bytes(name, "x");
    open_file(1, "f.TVZ", FileMode::output);
    close_file(1);
    EXPECT_FALSE(fs::exists("a.TVZ.tmp-" + dead + "-3"));
    EXPECT_FALSE(fs::exists("b.TVZ.tmp-Ab12Cd"));
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
}

TEST(TextFileOutput, MisuseFails) {
    ScratchFolder scratch;
    open_file(8, "x.txt", FileMode::output);
    EXPECT_THROW(open_file(8, "y.txt", FileMode::output), Failure);
    EXPECT_THROW(line_input(8), Failure);
    EXPECT_THROW(print_line(2, "x"), Failure);
    close_file(8);
    EXPECT_THROW(open_file(1, "nofolder/x.txt", FileMode::output), Failure);
}

namespace {

// Descriptors the file layer opened through the OS seam and has not closed yet.
struct OpenDescriptors {
    OpenDescriptors() {
        const OsCalls real = real_os_calls();
        os().open = [this, real](const char* path, int flags, mode_t mode) {
            const int fd = real.open(path, flags, mode);
            if (fd >= 0) ++open;
            return fd;
        };
        os().close = [this, real](int fd) {
            --open;
            return real.close(fd);
        };
    }
    ~OpenDescriptors() { os() = real_os_calls(); }
    int open = 0;
};

std::vector<std::string> entries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A file left by a failure or a return closes itself: an output not completed leaves its
// target as it was and no temporary; a completed one takes the target's place.
TEST(TextFileObject, ClosesItselfAndDropsUnfinishedOutput) {
    ScratchFolder scratch;
    OpenDescriptors descriptors;
    write_bytes("T.TVZ", "old\r\n");
    struct Case {
        FileMode mode;
        const char* path;
        bool complete;
        std::vector<std::string> entries;
        std::string target_bytes;
    } cases[] = {
        {FileMode::output, "T.TVZ", false, {"T.TVZ"}, "old\r\n"},
        {FileMode::create_new, "N.TVZ", false, {"T.TVZ"}, ""},
        {FileMode::output, "T.TVZ", true, {"T.TVZ"}, "new\r\n"},
        {FileMode::create_new, "N.TVZ", true, {"N.TVZ", "T.TVZ"}, "new\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.complete ? " completed" : " left by a failure"));
        write_bytes("T.TVZ", "old\r\n");
        const std::string message = failure_of([&] {
            TextFile out(c.path, c.mode);
            out.print_line("new");
            if (c.complete) out.complete();
            else fail("中断");
        });
        EXPECT_EQ(message, c.complete ? "(no failure)" : "中断");
        EXPECT_EQ(entries(), c.entries);
        EXPECT_EQ(read_bytes(c.path), c.target_bytes);
        EXPECT_EQ(descriptors.open, 0);
        fs::remove("N.TVZ");
    }
    {
        TextFile in("T.TVZ", FileMode::input);
        EXPECT_EQ(in.line_input(), "old");
        TextFile moved = std::move(in);
        EXPECT_FALSE(in.is_open());
        EXPECT_EQ(descriptors.open, 1);
    }
    EXPECT_EQ(descriptors.open, 0);
}

// Cleaning up never fails again, even when the OS calls it needs throw; and the cleanup
// path drops open files that have no number too.
TEST(TextFileObject, DroppingNeverThrowsAndAbandoningReachesEveryFile) {
    ScratchFolder scratch;
    {
        TextFile out("A.TVZ", FileMode::output);
        out.print_line("half");
        os().close = [](int) -> int { throw std::runtime_error("close"); };
        os().unlink = [](const char*) -> int { throw std::runtime_error("unlink"); };
    }  // a throwing destructor would end the test program here
    os() = real_os_calls();
    for (const auto& name : entries()) fs::remove(name);

    TextFile out("B.TVZ", FileMode::output);
    out.print_line("half");
    abandon_all_files();
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(out.is_open());
    EXPECT_EQ(failure_of([&] { out.print_line("more"); }), "ファイルは閉じられています：B.TVZ");
}
