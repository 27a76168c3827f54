#include "cadexport/dxf_head.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <cstdlib>
#include <set>
#include <sys/wait.h>

#include "common/globals.h"
#include "platform/failure.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace cadexport;
using testing_support::fixture;
using testing_support::read_bytes;

namespace {

std::string file_bytes(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// The golden head, written from the format's tables independently of the writer
// (tests/cadexport/make_dxf_head_golden.py), with the default font.
std::vector<std::string> golden_lines() {
    return testing_support::crlf_lines(read_bytes(fixture("dxf_head.golden").string()));
}

// Head line k as the format numbers it.
const std::string& line(const std::vector<std::string>& head, int k) { return head.at(k - 1); }

}  // namespace

TEST(DxfHead, MatchesTheGoldenHeadByteForByte) {
    const std::string golden = read_bytes(fixture("dxf_head.golden").string());
    ASSERT_EQ(golden.size(), 11933u);
    const std::string written = file_bytes(dxf_head_lines("MS Mincho.ttf"));
    const auto at =
        std::mismatch(written.begin(), written.end(), golden.begin(), golden.end()).first;
    EXPECT_TRUE(written == golden) << "first difference at byte " << (at - written.begin());
}

TEST(DxfHead, TheFontChangesOnlyTheTextStyleFontLine) {
    const std::vector<std::string> golden = golden_lines();
    ASSERT_EQ(golden.size(), 1684u);
    struct Case {
        std::string font;
        std::size_t bytes;
    };
    for (const Case& c : {Case{"MS Mincho.ttf", 11933}, Case{"MS Gothic.ttf", 11933},
                          Case{"TXT", 11923}, Case{"ＭＳ 明朝", 11929}}) {
        SCOPED_TRACE(c.font);
        const std::vector<std::string> head = dxf_head_lines(c.font);
        ASSERT_EQ(head.size(), 1684u);
        EXPECT_EQ(file_bytes(head).size(), c.bytes);
        EXPECT_EQ(line(head, 1382), c.font);
        for (int k = 1; k <= 1684; ++k) {
            if (k == 1382) continue;
            EXPECT_EQ(line(head, k), line(golden, k)) << "head line " << k;
        }
    }
}

TEST(DxfHead, LinesTheFormatPinsByNumber) {
    const std::vector<std::string> head = dxf_head_lines("MS Mincho.ttf");
    const struct {
        int k;
        const char* text;
    } cases[] = {
        {1, "  0"}, {2, "SECTION"}, {3, "  2"}, {4, "HEADER"},
        {5, "  9"}, {6, "$ACADVER"}, {7, "  1"}, {8, "AC1014"},
        {11, " 70"}, {12, "     0"}, {97, "  9"}, {98, "$TEXTSTYLE"}, {100, "STANDARD"},
        {108, "CONTINUOUS"}, {111, " 62"}, {112, "   256"},
        {208, ""}, {220, ""}, {224, ""}, {264, ""}, {268, ""}, {520, ""}, {548, ""},
        {428, "0.0000000000"}, {440, "0.0000000000"}, {496, "A7"},
        {572, "0.0"}, {573, "  9"}, {574, "$USERI1"}, {623, " 70"}, {624, "    70"},
        {632, "    48"}, {633, "  9"}, {648, "1.000000E+20"}, {656, "-1.000000E+20"},
        {670, "12.0"}, {672, "9.0"}, {692, "  3020"}, {700, "STANDARD"}, {716, "     0"},
        {717, "  0"}, {718, "ENDSEC"}, {719, "  0"}, {722, "CLASSES"}, {724, "CLASS"},
        {726, "LWPOLYLINE"}, {728, "AcDbPolyline"}, {732, "        0"}, {733, "280"},
        {734, "     0"}, {736, "     1"}, {739, "  0"}, {742, "TABLES"}, {752, "     2"},
        {756, "A6"}, {774, "96.133696"}, {776, "130.075306"}, {802, "264.486456"},
        {804, "1.841226"}, {817, " 72"}, {818, "   100"}, {833, "  0"}, {842, "     9"},
        {856, ""}, {876, ""}, {896, "\x8E\xC0\x90\xFC"}, {903, "  0"}, {912, "DASHED1"},
        {916, "--  --  --  --  --  --  --  --  "}, {944, "----    ----    ----    ----    "},
        {972, "------  ------  ------  ------  "}, {987, "  0"}, {996, "CENTER1"},
        {1000, "----- - ----- - ----- - ----- - "}, {1036, "----------  --  ----------  --  "},
        {1059, "  0"}, {1068, "PHANTOM1"}, {1072, "--- - - --- - - --- - - --- - - "},
        {1116, "--------  -  -  --------  -  -  "}, {1156, "DOT"},
        {1160, "-   -   -   -   -   -   -   -   "}, {1168, "0.625"}, {1172, "-1.875"},
        {1175, "  0"}, {1176, "ENDTAB"}, {1177, "  0"}, {1186, "    10"}, {1190, "E"},
        {1196, "0"}, {1198, "     0"}, {1201, "  6"}, {1202, "CONTINUOUS"}, {1206, "27"},
        {1222, "28"}, {1345, "  6"}, {1346, "CONTINUOUS"}, {1347, "  0"}, {1348, "ENDTAB"},
        {1362, "F"}, {1381, "  3"}, {1382, "MS Mincho.ttf"}, {1383, "  4"},
        {1384, "BIGFONT"}, {1387, "  0"}, {1447, "105"}, {1448, "9D"}, {1458, ""},
        {1460, ""}, {1461, "  5"}, {1462, ""}, {1463, "  6"}, {1464, ""}, {1466, ""},
        {1545, "340"}, {1546, "F"}, {1578, "     0"}, {1601, "  0"}, {1602, "ENDSEC"},
        {1603, "  0"}, {1630, ""}, {1641, "  0"}, {1642, "BLOCK"}, {1644, "16"},
        {1647, " 67"}, {1648, "     1"}, {1666, ""}, {1667, "  0"}, {1668, "ENDBLK"},
        {1673, " 67"}, {1674, "     1"}, {1679, "  0"}, {1680, "ENDSEC"}, {1681, "  0"},
        {1682, "SECTION"}, {1683, "  2"}, {1684, "ENTITIES"},
    };
    for (const auto& c : cases) EXPECT_EQ(line(head, c.k), c.text) << "head line " << c.k;
}

// Sizes the format states for each stretch; a wrong one names its stretch.
TEST(DxfHead, StretchSizes) {
    const std::vector<std::string> head = dxf_head_lines("MS Mincho.ttf");
    const struct {
        const char* stretch;
        int first, last;
        std::size_t bytes, file_bytes;
    } cases[] = {
        {"user and view variables", 573, 632, 281, 401},
        {"paper space variables", 633, 718, 464, 636},
        {"classes", 719, 738, 105, 145},
        {"viewport table", 739, 832, 405, 593},
        {"line-type table, fixed types", 833, 902, 381, 521},
        {"dashed line types", 903, 986, 520, 688},
        {"centre line types", 987, 1058, 413, 557},
        {"phantom and dot line types", 1059, 1176, 662, 898},
        {"whole head", 1, 1684, 11933 - 2 * 1684, 11933},
    };
    for (const auto& c : cases) {
        std::size_t bytes = 0;
        for (int k = c.first; k <= c.last; ++k) bytes += line(head, k).size();
        EXPECT_EQ(bytes, c.bytes) << c.stretch;
        EXPECT_EQ(bytes + 2 * static_cast<std::size_t>(c.last - c.first + 1), c.file_bytes)
            << c.stretch;
    }
}

TEST(DxfHead, ObjectHandlesAreDistinctAndBelowTheSeed) {
    const std::vector<std::string> head = dxf_head_lines("MS Mincho.ttf");
    std::set<std::string> handles;
    int count = 0;
    // Past the HEADER section, whose $HANDSEED is a value, not an object's handle.
    for (int k = 719; k < 1684; k += 2) {
        const std::string& value = line(head, k + 1);
        if ((line(head, k) == "  5" || line(head, k) == "105") && !value.empty()) {
            ++count;
            handles.insert(value);
            EXPECT_LT(std::stoi(value, nullptr, 16), 0xA7) << value;
            EXPECT_EQ(value.find_first_not_of("0123456789ABCDEF"), std::string::npos) << value;
        }
    }
    EXPECT_EQ(count, 40);
    EXPECT_EQ(handles.size(), 40u);
    EXPECT_EQ(line(head, 496), "A7");
}

// ezdxf, an independent reader, loads the head once the ENTITIES section and the file
// are closed, audits it clean, and finds the release, tables and text style.
TEST(DxfHead, EzdxfReadsTheClosedHead) {
    testing_support::ScratchFolder folder;
    std::vector<std::string> heads_and_fonts;
    for (const std::string font : {"MS Mincho.ttf", "TXT"}) {
        const std::string path = (folder.path() / ("head-" + font + ".dxf")).string();
        testing_support::write_bytes(path, file_bytes(dxf_head_lines(font)) +
                                               "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
        heads_and_fonts.insert(heads_and_fonts.end(), {path, font});
    }
    EXPECT_EQ(testing_support::run_test_script("cadexport/check_dxf_head.py", heads_and_fonts), 0)
        << "ezdxf reported problems (see output above)";
}

// Writing the head to the drawing file, as the DXF conversion starts.
class DxfHeadFile : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {common::DRAW_FOLDER, common::DRAW_NAME, common::DXF_FONT};
    }
    void TearDown() override {
        platform::abandon_all_files();
        common::DRAW_FOLDER = saved_[0];
        common::DRAW_NAME = saved_[1];
        common::DXF_FONT = saved_[2];
    }
    testing_support::ScratchFolder folder_;
    std::string golden_ = read_bytes(fixture("dxf_head.golden").string());

private:
    std::array<std::string, 3> saved_;
};

TEST_F(DxfHeadFile, ReplacesTheDrawingFileWithTheHead) {
    common::DRAW_FOLDER = folder_.path().string() + "/";
    common::DRAW_NAME = "well_Tavro1";
    common::DXF_FONT = "MS Mincho.ttf";
    DXF_HANDLE = 4711;
    const std::string path = common::DRAW_FOLDER + "well_Tavro1.dxf";
    testing_support::write_bytes(path, std::string(20000, 'x'));

    AUTOCAD_DXF_HEADER();

    EXPECT_TRUE(read_bytes(path) == golden_);
    EXPECT_EQ(DXF_HANDLE, 255);
    EXPECT_EQ(common::DRAW_NAME, "well_Tavro1");
    EXPECT_EQ(common::DXF_FONT, "MS Mincho.ttf");
    EXPECT_FALSE(platform::is_open(8));
}

TEST_F(DxfHeadFile, EmptyNameAndFontTakeTheirDefaults) {
    common::DRAW_FOLDER = "";
    common::DRAW_NAME = "";
    common::DXF_FONT = "";

    AUTOCAD_DXF_HEADER();

    EXPECT_EQ(common::DRAW_NAME, "tempo-F");
    EXPECT_EQ(common::DXF_FONT, "MS Mincho.ttf");
    EXPECT_TRUE(read_bytes("tempo-F.dxf") == golden_);

    // A font that is set is written as it stands, into the same file again.
    common::DXF_FONT = "TXT";
    AUTOCAD_DXF_HEADER();
    EXPECT_EQ(common::DXF_FONT, "TXT");
    EXPECT_TRUE(read_bytes("tempo-F.dxf") == file_bytes(dxf_head_lines("TXT")));
}

TEST_F(DxfHeadFile, AMissingFolderFailsAndLeavesNoFile) {
    common::DRAW_FOLDER = folder_.path().string() + "/missing/";
    common::DRAW_NAME = "well_Tavro1";
    EXPECT_THROW(AUTOCAD_DXF_HEADER(), platform::Failure);
    EXPECT_FALSE(platform::is_open(8));
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}
