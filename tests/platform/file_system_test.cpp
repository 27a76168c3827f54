#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/failure.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace platform;
using testing_support::ScratchFolder;
using testing_support::write_bytes;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> names(const std::vector<DirEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}

}  // namespace

TEST(Listing, PatternsMatchWithoutRegardToCaseAndDotsComeFirst) {
    ScratchFolder scratch;
    fs::create_directory("data");
    write_bytes("data/b.tvz", "12345");
    write_bytes("data/A.TVZ", "");
    write_bytes("data/c.TVN", "x");
    write_bytes("data/noext", "x");
    fs::create_directory("data/sub.TVZ");
    using V = std::vector<std::string>;
    EXPECT_EQ(names(list_directory("data/*.*")), (V{".", "..", "A.TVZ", "b.tvz", "c.TVN", "noext", "sub.TVZ"}));
    EXPECT_EQ(names(list_directory("data/*.tvz")), (V{"A.TVZ", "b.tvz", "sub.TVZ"}));
    EXPECT_EQ(names(list_directory("DATA/*.TVN")), (V{"c.TVN"}));
    EXPECT_EQ(names(list_directory("data/B.TVZ")), (V{"b.tvz"}));
    EXPECT_TRUE(list_directory("missing/*.*").empty());

    auto all = list_directory("data/*.*");
    auto b = std::find_if(all.begin(), all.end(), [](auto& e) { return e.name == "b.tvz"; });
    EXPECT_EQ(b->size, "5");
    EXPECT_FALSE(b->is_folder);
    auto sub = std::find_if(all.begin(), all.end(), [](auto& e) { return e.name == "sub.TVZ"; });
    EXPECT_EQ(sub->size, "0");
    EXPECT_TRUE(sub->is_folder);
}

TEST(Listing, DateAndTimeAreTheFileSystemsLocalTimes) {
    ScratchFolder scratch;
    write_bytes("t.txt", "x");
    struct stat st {};
    ASSERT_EQ(::stat("t.txt", &st), 0);
    std::tm tm {};
    std::time_t t = st.st_mtime;
    localtime_r(&t, &tm);
    char date[16], time[16];
    std::strftime(date, sizeof date, "%Y/%m/%d", &tm);
    std::strftime(time, sizeof time, "%H:%M:%S", &tm);
    auto entries = list_directory("*.TXT");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].date, date);
    EXPECT_EQ(entries[0].time, time);
}

TEST(Listing, JapaneseNamesAreCp932InsideAndUtf8OnDisk) {
    ScratchFolder scratch;
    make_folder("表ソ");
    EXPECT_TRUE(fs::is_directory("\xE8\xA1\xA8\xE3\x82\xBD"));  // UTF-8 on disk
    write_bytes("表ソ/測.TVZ", "x");
    auto entries = list_directory("表ソ/*.tvz");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "測.TVZ");
    EXPECT_TRUE(file_exists("表ソ/測.tvz"));
}

TEST(Listing, NamesMadeOutsideOpenAsListed) {
    ScratchFolder scratch;
    // UTF-8 names with a character that CP932 maps only one way: 〜 U+301C, − U+2212,
    // — U+2014, ‖ U+2016, ¢ U+00A2. Listed in CP932, they convert back to other characters.
    const std::string folder = "\xE3\x80\x9C" "dir";
    const std::string names[] = {"\xE3\x80\x9C" "a.TVZ", "b\xE2\x88\x92.TVZ", "c\xE2\x80\x94.TVZ",
                                 "d\xE2\x80\x96.TVZ", "e\xC2\xA2.TVZ"};
    fs::create_directory(folder);
    for (const auto& name : names) std::ofstream(folder + "/" + name, std::ios::binary) << name;
    const auto folders = list_directory("*dir");
    ASSERT_EQ(folders.size(), 1u);
    const std::string listed_folder = folders[0].name;
    EXPECT_EQ(listed_folder, "\x81\x60" "dir");
    const auto entries = list_directory(listed_folder + "/*.tvz");
    ASSERT_EQ(entries.size(), std::size(names));
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        const std::string path = listed_folder + "/" + e.name;
        EXPECT_TRUE(file_exists(path));
        EXPECT_EQ(entry_kind(path), EntryKind::file);
        open_file(1, path, FileMode::input);
        const std::string on_disk = line_input(1);
        close_file(1);
        EXPECT_EQ(from_os_name(on_disk), e.name);
        // Written again, the same entry is replaced: no second file beside it.
        open_file(1, path, FileMode::output);
        print_text(1, "new");
        close_file(1);
        std::ifstream in(folder + "/" + on_disk, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
    }
    EXPECT_EQ(entry_count(listed_folder), std::size(names));
    for (const auto& e : entries) delete_file(listed_folder + "/" + e.name);
    EXPECT_EQ(entry_count(listed_folder), 0u);
    remove_folder(listed_folder);
    EXPECT_FALSE(fs::exists(folder));
}

TEST(Listing, NumberedSearchesReadOneEntryAtATime) {
    ScratchFolder scratch;
    write_bytes("a.op", "");
    write_bytes("b.op", "");
    dir_open(1, "*.OP");
    DirEntry e;
    ASSERT_TRUE(dir_next(1, e));
    EXPECT_EQ(e.name, "a.op");
    ASSERT_TRUE(dir_next(1, e));
    EXPECT_EQ(e.name, "b.op");
    EXPECT_FALSE(dir_next(1, e));
    dir_close(1);
    EXPECT_THROW(dir_next(1, e), Failure);
    EXPECT_THROW(dir_open(17, "*.*"), Failure);
    EXPECT_THROW(list_directory(std::string(261, 'a')), Failure);
}

TEST(Files, ExistenceAndDeletionIgnoreCase) {
    ScratchFolder scratch;
    write_bytes("Drive.Op", "x");
    EXPECT_TRUE(file_exists("DRIVE.OP"));
    EXPECT_FALSE(folder_exists("DRIVE.OP"));
    EXPECT_EQ(resolve_path("DRIVE.OP"), "Drive.Op");
    delete_file("DRIVE.OP");
    EXPECT_FALSE(fs::exists("Drive.Op"));
    EXPECT_THROW(delete_file("DRIVE.OP"), Failure);
}

TEST(Files, FoldersAreMadeAndRemoved) {
    ScratchFolder scratch;
    make_folder("Site1");
    EXPECT_TRUE(folder_exists("SITE1"));
    EXPECT_THROW(make_folder("site1"), Failure);
    write_bytes("Site1/x", "");
    EXPECT_THROW(remove_folder("site1/"), Failure);  // not empty
    fs::remove("Site1/x");
    remove_folder("site1/");
    EXPECT_FALSE(fs::exists("Site1"));
    EXPECT_THROW(remove_folder("site1"), Failure);
    EXPECT_EQ(current_folder(), scratch.path().string());
}

TEST(Files, PlainFileNames) {
    for (std::string ok : {"ABC", "a.TVZ", "表ソ", "測定-1", "x y"}) {
        SCOPED_TRACE(ok);
        EXPECT_TRUE(is_plain_file_name(ok));
    }
    for (std::string bad : std::initializer_list<std::string>{"", ".", "..", ".hidden", "trail.", "a/b", "a\\b", "c:", "a*", "a?", "a\"b",
                            "<a>", "a|b", std::string("a\tb"), std::string("\x81")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(is_plain_file_name(bad));
    }
}

TEST(Files, SystemDateIsTwoDigitYearMonthDay) {
    std::string d = system_date();
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[2], '/');
    EXPECT_EQ(d[5], '/');
}

TEST(Files, EntryKindNeverFollowsALink) {
    ScratchFolder scratch;
    make_folder("Site1");
    write_bytes("Site1/A.TVZ", "x");
    fs::create_directory_symlink("Site1", "Link");
    fs::create_symlink("Site1/A.TVZ", "B.TVZ");
    EXPECT_EQ(entry_kind("site1"), EntryKind::folder);
    EXPECT_EQ(entry_kind("Site1/"), EntryKind::folder);
    EXPECT_EQ(entry_kind("SITE1/a.tvz"), EntryKind::file);
    EXPECT_EQ(entry_kind("Link"), EntryKind::other);
    EXPECT_EQ(entry_kind("Link/"), EntryKind::other);
    EXPECT_EQ(entry_kind("B.TVZ"), EntryKind::other);
    EXPECT_EQ(entry_kind("Nothing"), EntryKind::none);
}
