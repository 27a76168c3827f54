#include "toolkit/file_lookup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/failure.h"
#include "platform/file_system.h"
#include "support/test_support.h"

using namespace toolkit;
using testing_support::ScratchFolder;
using testing_support::write_bytes;
namespace fs = std::filesystem;

TEST(FileLookup, SearchListsBaseNamesDatesTimesAndSizes) {
    ScratchFolder scratch;
    fs::create_directory("D");
    write_bytes("D/a.TVZ", std::string(1536, 'x'));
    write_bytes("D/b.c.TVZ", "");
    write_bytes("D/X.tvz", "12");
    write_bytes("D/z.TXT", "");
    fs::create_directory("D/Y.TVZ");

    int count = -1;
    std::vector<std::string> names(2, "keep"), dates, times;
    std::vector<float> sizes;
    F_SEARCH("D/", "", "TVZ", count, names, dates, times, sizes);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(names[0], "keep");
    EXPECT_EQ((std::vector<std::string>(names.begin() + 1, names.end())),
              (std::vector<std::string>{"a", "b.c", "X", "Y"}));
    EXPECT_FLOAT_EQ(sizes[1], 1536.0f);
    EXPECT_FLOAT_EQ(sizes[4], 0.0f);  // a folder
    auto listed = platform::list_directory("D/a.TVZ");
    EXPECT_EQ(dates[1], listed[0].date);
    EXPECT_EQ(times[1], listed[0].time);

    F_SEARCH("missing/", "", "TVZ", count, names, dates, times, sizes);
    EXPECT_EQ(count, 0);
}

TEST(FileLookup, DatesAndTimesAreTheLocalLastWriteTimeOfTheFileSystem) {
    ScratchFolder scratch;
    write_bytes("a.TVZ", "");
    write_bytes("b.TVZ", "");
    ASSERT_EQ(std::system("touch -t 200304050908.07 a.TVZ && touch -t 199912312359.59 b.TVZ"), 0);
    int count = 0;
    std::vector<std::string> names, dates, times, disk_names;
    std::vector<float> sizes;
    F_SEARCH("", "", "tvz", count, names, dates, times, sizes, disk_names);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(dates[1] + " " + times[1], "2003/04/05 09:08:07");
    EXPECT_EQ(dates[2] + " " + times[2], "1999/12/31 23:59:59");
    EXPECT_EQ(disk_names[1], "a.TVZ");
}

TEST(FileLookup, ExtensionsThatLeaveTheFolderAreRefused) {
    ScratchFolder scratch;
    int count = 0;
    std::vector<std::string> names, dates, times;
    std::vector<float> sizes;
    for (std::string ext : {"TVZ/..", "..", "x/y"}) {
        SCOPED_TRACE(ext);
        EXPECT_THROW(F_SEARCH("", "", ext, count, names, dates, times, sizes), platform::Failure);
    }
    EXPECT_THROW(F_NEWFILE("", "sub/a.TVZ"), platform::Failure);
}

TEST(FileLookup, ExistenceComparesBaseNamesWithoutCaseButByWholeCharacters) {
    ScratchFolder scratch;
    write_bytes("REP.TVZ", "");
    write_bytes("ABCD.TVZ", "");
    write_bytes("ウスト.TVZ", "");  // ウ is 83 45 and テ 83 65: trail bytes are not letters
    struct Case { std::string base, ext; int found; } cases[] = {
        {" rep ", "TVZ", 1}, {"Rep", "tvz", 1}, {"ABC", "TVZ", 0}, {"テスト", "TVZ", 0}, {"ウスト", "TVZ", 1},
        {"REP", "TVN", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base + "." + c.ext);
        int found = -1;
        F_KFILE("", "", c.base, c.ext, found);
        EXPECT_EQ(found, c.found);
    }
}

TEST(FileLookup, SizeInThousandsOfBytes) {
    ScratchFolder scratch;
    write_bytes("GRAPH.$$$", std::string(1536, 'x'));
    write_bytes("E.$$$", "");
    float size = -1;
    int found = -1;
    F_BYTE("", "graph", "$$$", size, found);
    EXPECT_EQ(found, 1);
    EXPECT_FLOAT_EQ(size, 1.536f);
    F_BYTE("", "E", "$$$", size, found);
    EXPECT_EQ(found, 1);
    EXPECT_FLOAT_EQ(size, 0.0f);
    size = 7;
    F_BYTE("", "missing", "$$$", size, found);
    EXPECT_EQ(found, 0);
    EXPECT_FLOAT_EQ(size, 7.0f);
}

TEST(FileLookup, NewFileDeletesOnlyNamesWithADot) {
    ScratchFolder scratch;
    fs::create_directory("D");
    write_bytes("D/README", "");
    write_bytes("D/A.B.xdf", "");
    F_NEWFILE("D/", "README");
    EXPECT_TRUE(fs::exists("D/README"));
    F_NEWFILE("D/", "a.b.XDF");
    EXPECT_FALSE(fs::exists("D/A.B.xdf"));
    F_NEWFILE("D/", "gone.xdf");  // nothing there: nothing happens

    // The entry that matched is deleted, as it is spelt on disk.
    write_bytes("D/Plot.Xdf", "");
    write_bytes("D/PLOT.XDF.bak", "");
    F_NEWFILE("D/", "plot.xdf");
    EXPECT_FALSE(fs::exists("D/Plot.Xdf"));
    EXPECT_TRUE(fs::exists("D/PLOT.XDF.bak"));

    // Names differing only in case: the one spelt as given goes, whichever sorts first.
    for (const char* named : {"REP.xdf", "rep.xdf", "rep.XDF"}) {
        SCOPED_TRACE(named);
        for (const char* name : {"rep.xdf", "REP.xdf", "rep.XDF"}) write_bytes(std::string("D/") + name, name);
        F_NEWFILE("D/", named);
        for (const char* name : {"rep.xdf", "REP.xdf", "rep.XDF"})
            EXPECT_EQ(fs::exists(std::string("D/") + name), std::string(name) != named) << name;
    }
}

TEST(FileLookup, LastFolderName) {
    struct Case { std::string path, name; } cases[] = {
        {"/work/DATA/SITE1/", "SITE1"}, {"/work/DATA/SITE1", "DATA"}, {"SITE1", ""}, {"", ""},
        {"/work/表ソ/", "表ソ"},
    };
    for (const auto& c : cases) {
        std::string name = "old";
        F_DRVGET(c.path, name);
        EXPECT_EQ(name, c.name) << c.path;
    }
}
