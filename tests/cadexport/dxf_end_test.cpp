#include "cadexport/dxf_end.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace cadexport;

TEST(DxfEnd, ObjectsEofAndTrailer) {
    const std::vector<std::string> lines = dxf_end_lines(" 地下水(1) ", "24/05/06", "", "Talvoq");
    ASSERT_EQ(lines.size(), 99u);
    const std::vector<std::string> objects = {
        "  0", "ENDSEC", "  0", "SECTION", "  2", "OBJECTS", "  0", "DICTIONARY", "  5", "C",
        "100", "AcDbDictionary", "  3", "ACAD_GROUP", "350", "D", "  3", "ACAD_MLINESTYLE",
        "350", "1B", "  0", "DICTIONARY", "  5", "D", "102", "{ACAD_REACTORS", "330", "C",
        "102", "}", "100", "AcDbDictionary", "  0", "DICTIONARY", "  5", "1B", "102",
        "{ACAD_REACTORS", "330", "C", "102", "}", "100", "AcDbDictionary", "  3", "STANDARD",
        "350", "1C", "  0", "MLINESTYLE", "  5", "1C", "102", "{ACAD_REACTORS", "330", "1B",
        "102", "}", "100", "AcDbMlineStyle", "  2", "STANDARD", " 70", "     0", "  3", "",
        " 62", "   256", " 51", "90.0", " 52", "90.0", " 71", "     2", " 49", "0.5", " 62",
        "   256", "  6", "BYLAYER", " 49", "-0.5", " 62", "   256", "  6", "BYLAYER", "  0",
        "ENDSEC", "  0", "EOF"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 90), objects);
    const std::string rule(41, '-');
    EXPECT_EQ(lines[90], "");
    EXPECT_EQ(lines[91], rule);
    EXPECT_FALSE(lines[92].empty());  // the maker's line
    EXPECT_EQ(lines[93], rule);
    EXPECT_EQ(lines[94], " AUTHOR (Talvoq)");
    EXPECT_EQ(lines[95], " TITLE  ( 地下水(1) )");
    EXPECT_EQ(lines[96], " DATE   (24/05/06)");
    EXPECT_EQ(lines[97], " NOTE   ()");
    EXPECT_EQ(lines[98], rule);
    EXPECT_EQ(dxf_end_lines("a\nb", "", "\x1f", "")[95], " TITLE  (a b)");
}

TEST(DxfEnd, AppendsToTheDrawingFile) {
    testing_support::ScratchFolder folder;
    common::DRAW_FOLDER = folder.path().string() + "/";
    common::DRAW_NAME = "BH_Tavro1";
    testing_support::write_bytes(common::DRAW_FOLDER + "BH_Tavro1.dxf", "  2\r\nENTITIES\r\n");
    AUTOCAD_DXF_END("BH", "24/05/06", "", "Talvoq");
    const std::string bytes = testing_support::read_bytes(common::DRAW_FOLDER + "BH_Tavro1.dxf");
    EXPECT_EQ(bytes.rfind("  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n", 0), 0u);
    EXPECT_EQ(bytes.substr(bytes.size() - 43), std::string(41, '-') + "\r\n");
    std::size_t count = 0;
    for (char c : bytes) count += c == '\n';
    EXPECT_EQ(count, 2u + 99);
    EXPECT_FALSE(platform::is_open(8));
    common::DRAW_FOLDER.clear();
    common::DRAW_NAME.clear();
}
