#include "cadexport/xdf_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include "common/globals.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace cadexport;
using testing_support::fixture;
using testing_support::read_bytes;

namespace {

class XdfWriter : public ::testing::Test {
protected:
    void SetUp() override {
        common::PLOT_AXIS = "";
        common::PEN_GROUP = 0;
        folder_name = folder.path().string() + "/";
    }
    void TearDown() override {
        platform::abandon_all_files();
        common::PLOT_AXIS = "";
        common::PEN_GROUP = 0;
    }
    void open() { ITSCADINIT(folder_name, "BH-1_Tavro1", "BH-1", "24/05/06", "", "Talvoq"); }
    std::string written() { return read_bytes(folder_name + "BH-1_Tavro1.xdf"); }

    testing_support::ScratchFolder folder;
    std::string folder_name;
};

}  // namespace

// The golden files were typed from the format's tables, not produced by this writer.
TEST_F(XdfWriter, LandscapeFileWithEveryElementKind) {
    open();
    ILINE(-135, -110, -135, -110, 0, 1);
    common::PEN_GROUP = 1;
    ILINE(0.5f, -0.25f, 5, 6, 2, 0);
    common::PEN_GROUP = 0;
    ICIRCLE(10, 20, 5, 0, 360, 0, 3);
    ICIRCLE(-164.7931f, 0, 1.5f, 90, 180, 1, 5);
    IMOJI(1, 2, 2, -2, 4, "判 定");
    IMOJI(1, 2, 2, 2, 0, "ABC");
    ITSCADEND();
    EXPECT_EQ(written(), read_bytes(fixture("xdf_landscape.golden").string()));
    const std::string command =
        "iconv -f CP932 -t UTF-8 '" + platform::os_path(folder_name + "BH-1_Tavro1.xdf") + "' > /dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "iconv refused the file";
}

TEST_F(XdfWriter, PortraitHeaderForAxisModesYAndC) {
    for (const char* axis : {"Y", "C"}) {
        SCOPED_TRACE(axis);
        common::PLOT_AXIS = axis;
        open();
        ITSCADEND();
        EXPECT_EQ(written(), read_bytes(fixture("xdf_portrait.golden").string()));
    }
}

TEST_F(XdfWriter, PenCodeCountsPenZeroAsSevenPlusTheGroup) {
    const struct { int pen, group; const char* tail; } cases[] = {
        {0, 0, " 7 0 0"}, {0, 1, " 17 0 0"}, {0, 2, " 27 0 0"}, {5, 2, " 25 0 0"}, {3, 1, " 13 0 0"},
    };
    open();
    for (const auto& c : cases) {
        common::PEN_GROUP = c.group;
        ILINE(1, 1, 1, 1, 0, c.pen);
    }
    ITSCADEND();
    const std::string text = written();
    std::size_t at = text.find("LINE\t\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        ASSERT_NE(at, std::string::npos);
        const std::size_t start = at + 7;
        const std::size_t end = text.find("\r\n", start);
        EXPECT_EQ(text.substr(start, end - start), std::string("\t 1  1  1  1") + c.tail);
        at = text.find("LINE\t\r\n", end);
    }
}

// A second drawing of the same name replaces the first; an older file in other letter
// case is replaced as well, never appended to.
TEST_F(XdfWriter, SameNameTwiceLeavesOneFreshFile) {
    testing_support::write_bytes(folder_name + "bh-1_tavro1.XDF", "old drawing\r\n");
    open();
    ILINE(1, 1, 2, 2, 0, 1);
    ITSCADEND();
    open();
    ITSCADEND();
    std::string landscape_empty = read_bytes(fixture("xdf_landscape.golden").string());
    landscape_empty = landscape_empty.substr(0, landscape_empty.find("LINE\t")) + "[END]\r\n";
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        all += read_bytes(entry.path().string());
    EXPECT_EQ(all, landscape_empty);
}

TEST_F(XdfWriter, ControlCharactersInTextsBecomeBlanks) {
    ITSCADINIT(folder_name, "BH-1_Tavro1", "a\r\nb", "24/05/06", "", "Talvoq");
    IMOJI(1, 2, 2, 2, 0, "x\ry\nz\tw");
    ITSCADEND();
    const std::string text = written();
    EXPECT_NE(text.find("[TITLE]\ta  b\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n\tx y z w\r\n[END]\r\n"), std::string::npos);
}

TEST_F(XdfWriter, NameLeadingOutOfTheFolderIsRefused) {
    for (const char* name : {"../x", "a/b", "", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ITSCADINIT(folder_name, name, "", "", "", ""), platform::Failure);
        EXPECT_FALSE(platform::is_open(XDF_FILE_NUMBER));
    }
}

TEST(XdfTransform, RatioAndSheetCoordinates) {
    float ratio = 0;
    IRATIO(30, 15, 320, 190, ratio);
    EXPECT_EQ(ratio, static_cast<float>(360.0 / 290));
    float equal = 0;
    IRATIO(0, 0, 36, 25, equal);
    EXPECT_EQ(equal, 10.0f);

    common::PLOT_AXIS = "N";
    const struct { float x, y, X, Y; } landscape[] = {
        {30, 15, -135, -110}, {6, 21, -164.79310f, -102.55172f}, {290, 185, 187.75862f, 101.03448f}};
    for (const auto& c : landscape) {
        float X = 0, Y = 0;
        ICHANGE(30, 15, ratio, c.x, c.y, X, Y);
        EXPECT_FLOAT_EQ(X, c.X);
        EXPECT_FLOAT_EQ(Y, c.Y);
    }
    float X = 0, Y = 0;
    common::PLOT_AXIS = "Y";
    ICHANGE(30, 15, ratio, 30, 15, X, Y);
    EXPECT_EQ(X, -35);
    EXPECT_EQ(Y, -180);
    common::PLOT_AXIS = "C";
    common::COL_SCALEX = 2;
    common::COL_SCALEY = 0.5f;
    ICHANGE(30, 15, ratio, 100, 40, X, Y);
    EXPECT_EQ(X, 50);
    EXPECT_EQ(Y, 80);
    common::PLOT_AXIS = "";
    common::COL_SCALEX = common::COL_SCALEY = 0;
}
