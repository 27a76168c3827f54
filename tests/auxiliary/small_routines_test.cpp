#include "auxiliary/small_routines.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/globals.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/printer.h"
#include "platform/text_file.h"
#include "support/screen_support.h"
#include "support/test_support.h"
#include "toolkit/key_decoder.h"

namespace auxiliary {
namespace {

using testing_support::read_bytes;
using testing_support::write_bytes;

TEST(SmallRoutines, TruncatesDecimalsDownwards) {
    struct Case {
        float (*truncate)(float);
        float x, expected;
    };
    const Case cases[] = {
        {D_CH1, 0.7f, 0.6f},     {D_CH1, 0.75f, 0.7f},      {D_CH1, -0.15f, -0.2f},
        {D_CH4, 1.23456f, 1.2345f}, {D_CH3, -1.23456f, -1.235f}, {D_CH2, 2.5f, 2.5f},
        {D_CH2, -0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.truncate(c.x), c.expected);
    }
}

TEST(SmallRoutines, TerminalCodes) {
    struct Case {
        float x;
        std::string codes;
    };
    const Case cases[] = {
        {0, {48}},          {15, {63}},          {16, {65, 48}},      {100, {70, 52}},
        {1023, {127, 63}},  {1024, {65, 64, 48}}, {-100.5f, {70, 37}}, {65535, {127, 127, 63}},
        {65536, {48}},      {-1, {33}},          {-0.5f, {33}},        {-16, {65, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(P_INTC(c.x), c.codes);
    }
}

TEST(SmallRoutines, ReplacesAtCharacterBoundaries) {
    struct Case {
        std::string text, find, replacement, expected;
    };
    const Case cases[] = {
        {"ababab", "ab", "", ""},
        {"aba", "a", "aa", "aabaa"},           // inserted text is not searched again
        {"表示", "\x5C", "/", "表示"},          // 表 ends in the byte of "\"
        {"ソフト\\x", "\\", "/", "ソフト/x"},
        {"一二一", "一", "三", "三二三"},
        {"abc", "", "x", "abc"},               // nothing to find: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        REPLACE(text, c.find, c.replacement);
        EXPECT_EQ(text, c.expected);
    }
}

class FileRoutines : public testing::Test {
protected:
    testing_support::ScratchFolder scratch;
};

TEST_F(FileRoutines, CopiesLinesWithCrLf) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb\r\n"},  // CR alone ends a line; the last line gets its CR LF
        {"", ""},
    };
    for (const auto& [source, copy] : cases) {
        SCOPED_TRACE(source);
        write_bytes("in.txt", source);
        std::filesystem::remove("out.txt");
        FCOPY("in.txt", "out.txt");
        EXPECT_EQ(read_bytes("out.txt"), copy);
        EXPECT_FALSE(platform::is_open(1));
    }
}

TEST_F(FileRoutines, RefusesAnExistingDestinationAndKeepsIt) {
    write_bytes("in.txt", "new\r\n");
    write_bytes("OUT.TXT", "old\r\n");
    EXPECT_THROW(FCOPY("in.txt", "out.txt"), platform::Failure);
    EXPECT_EQ(read_bytes("OUT.TXT"), "old\r\n");
    std::filesystem::create_symlink("missing-target", "link.txt");
    EXPECT_THROW(FCOPY("in.txt", "link.txt"), platform::Failure);
    EXPECT_FALSE(std::filesystem::exists("missing-target"));
    platform::abandon_all_files();
    EXPECT_THROW(FCOPY("absent.txt", "copy.txt"), platform::Failure);
    EXPECT_FALSE(std::filesystem::exists("copy.txt"));
}

TEST_F(FileRoutines, RefusesALineLongerThanAnyTheProgramWrites) {
    write_bytes("in.txt", "a\r\n" + std::string(65537, 'x') + "\r\n");
    EXPECT_EQ(testing_support::failure_of([] { FCOPY("in.txt", "out.txt"); }),
              "行が長すぎます（65536 バイトまで）：in.txt (2 行目)");
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
    EXPECT_FALSE(platform::is_open(1));
}

TEST_F(FileRoutines, FindsDirectSubFoldersOnly) {
    std::filesystem::create_directories("Sub/deeper");
    const std::string here = platform::current_folder();
    struct Case {
        std::string path;
        int found;
    };
    const Case cases[] = {
        {here + "/Sub/", 1}, {here + "/SUB/", 1}, {here + "/sub", 0},
        {here + "/", 0},     {here + "/Sub/deeper/", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        int found = -1;
        DR_DFFERENCE(c.path, found);
        EXPECT_EQ(found, c.found);
    }
}

TEST(WindowRoutines, WindowGrowsIn47Steps) {
    platform::HeadlessBackend& backend = testing_support::fresh_screen();
    WINZOOM();
    ASSERT_EQ(backend.resizes().size(), 47u);
    EXPECT_EQ(backend.resizes().front(), (platform::WindowSize{120, 120}));
    EXPECT_EQ(backend.resizes()[33], (platform::WindowSize{780, 768}));
    EXPECT_EQ(backend.resizes().back(), (platform::WindowSize{1028, 768}));
}

class KeyWaits : public testing::Test {
protected:
    void SetUp() override { platform::set_pdf_folder(scratch.path().string() + "/"); }
    void TearDown() override {
        common::PLOT_DEV.clear();
        common::HARDCOPY_SWITCH.clear();
    }
    platform::HeadlessBackend& screen_with(const std::string& keys) {
        platform::HeadlessBackend& b = testing_support::fresh_screen(keys);
        toolkit::KEY_DEF(0, {});
        return b;
    }
    static int pdf_count() {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator("."))
            n += e.path().extension() == ".pdf";
        return n;
    }
    testing_support::ScratchFolder scratch;
};

TEST_F(KeyWaits, EnterLeavesAndOtherKeysWait) {
    common::PLOT_DEV = "CONS:";
    platform::HeadlessBackend& backend = screen_with("ab{UP}{ENTER}");
    INKEYQ();
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(testing_support::cells(0, 0, 24), std::string(24, ' '));  // cleared
    EXPECT_EQ(pdf_count(), 0);
}

TEST_F(KeyWaits, F1PrintsTheWindowAndLeaves) {
    common::PLOT_DEV = "CONS:";
    for (auto wait : {INKEYQ, INKEYQ2}) {
        platform::HeadlessBackend& backend = screen_with("x{F1}{ENTER}");
        int before = pdf_count();
        wait();
        EXPECT_EQ(backend.keys_left(), 1u);  // Enter is left for the caller
        EXPECT_EQ(pdf_count(), before + 1);
    }
}

TEST_F(KeyWaits, OnlyTheScreenDeviceWaits) {
    common::PLOT_DEV = "PRINTER";
    platform::HeadlessBackend& backend = screen_with("{ENTER}");
    INKEYQ();
    EXPECT_EQ(backend.keys_left(), 1u);
    EXPECT_EQ(testing_support::cells(0, 0, 24), "[ <Enter>EXIT <F1>COPY ]");
    EXPECT_EQ(testing_support::colour_at(0, 0), 2);
}

}  // namespace
}  // namespace auxiliary
