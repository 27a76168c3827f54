#include "cadexport/dxf_work_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "common/globals.h"
#include "platform/failure.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace cadexport;
using testing_support::read_bytes;

namespace {

class DxfWorkFile : public ::testing::Test {
protected:
    void SetUp() override { common::PEN_GROUP = 0; }
    void TearDown() override {
        platform::abandon_all_files();
        common::PEN_GROUP = 0;
    }
    std::vector<std::string> lines() {
        return testing_support::crlf_lines(read_bytes(DXF_WORK_FILE));
    }
    testing_support::ScratchFolder folder;
};

}  // namespace

TEST(DxfWorkFields, RealFieldsCarrySevenDigitsAndTwoExponentDigits) {
    const struct { float v; const char* field; } cases[] = {
        {0, "   0.000000E+00"},        {-0.0f, "   0.000000E+00"},
        {123.4567f, "   1.234567E+02"}, {-12.5f, "  -1.250000E+01"},
        {-0.5f, "  -5.000000E-01"},     {0.001f, "   1.000000E-03"},
        {297, "   2.970000E+02"},       {359.99f, "   3.599900E+02"},
        {210.123456f, "   2.101235E+02"}, {12345678, "   1.234568E+07"},
        {12345665, "   1.234567E+07"},  {9.9999999f, "   1.000000E+01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(work_real(c.v), c.field);
    }
    EXPECT_EQ(work_integer(0), "    0");
    EXPECT_EQ(work_integer(7), "    7");
    EXPECT_EQ(work_integer(-1), "   -1");
    EXPECT_EQ(work_integer(9999), " 9999");
}

TEST_F(DxfWorkFile, RecordsStandInFixedColumns) {
    open_dxf_work_file();
    common::PEN_GROUP = 1;
    DXF_LINE(10, 20.5f, 123.4567f, -3.25f, 0, 7);
    DXF_CHAR(10, 20.5f, 3, 1.3f, 1, 7, "ABC");
    DXF_CIRCLE(100.25f, 62.8f, 0.75f, 0, 360, 2, 3);
    DXF_CHAR(1, 2, 3, 4, 1, 7, "");
    DXF_CHAR(1, 2, 3, 4, 0, 7, "  5");
    DXF_CHAR(1, 2, 3, 4, 1, 7, "地下水\r\n検層");
    close_dxf_work_file();
    const std::vector<std::string> got = lines();
    const std::string head = "chr     1.000000E+00   2.000000E+00   3.000000E+00   4.000000E+00   0.000000E+00";
    const std::vector<std::string> want = {
        "lin     1.000000E+01   2.050000E+01   1.234567E+02  -3.250000E+00   0.000000E+00    0    7    1",
        "chr     1.000000E+01   2.050000E+01   3.000000E+00   1.300000E+00   0.000000E+00    1    7  ABC",
        "cir     1.002500E+02   6.280000E+01   7.500000E-01   0.000000E+00   3.600000E+02    2    3",
        head + "    1    7  ",
        head + "    0    7    5",
        head + "    1    7  地下水  検層",
        "lin     0.000000E+00   0.000000E+00   0.000000E+00   0.000000E+00   0.000000E+00    0    0    1",
        "END ***** ",
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(got[0].size(), 95u);
    EXPECT_EQ(got[2].size(), 90u);
    EXPECT_EQ(got[3].size(), 92u);
    const int status = std::system("iconv -f CP932 -t UTF-8 'tempDXF.$$$' > /dev/null");
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "iconv refused the file";
}

TEST_F(DxfWorkFile, EmptyPlotHasClosingRecordAndTerminatorOnly) {
    open_dxf_work_file();
    close_dxf_work_file();
    EXPECT_EQ(lines().size(), 2u);
}

TEST(DxfWorkRecords, ReadBackByColumns) {
    const DxfWorkRecord line = read_dxf_work_record(
        "lin     1.000000E+01   2.050000E+01   1.234568E+07  -3.250000E+00   0.000000E+00    0    7    2");
    EXPECT_EQ(line.kind, DxfWorkRecord::Kind::line);
    EXPECT_EQ(line.real[0], 10);
    EXPECT_EQ(line.real[1], 20.5f);
    EXPECT_EQ(line.real[2], 12345680);
    EXPECT_EQ(line.real[3], -3.25f);
    EXPECT_EQ(line.integer[0], 0);
    EXPECT_EQ(line.integer[1], 7);
    EXPECT_EQ(line.integer[2], 2);

    // Read back at seven digits: a value and its next SINGLE come back equal.
    const float a = read_dxf_work_record("cir  " + work_real(123.4567f)).real[0];
    const float b = read_dxf_work_record("cir  " + work_real(123.45671f)).real[0];
    EXPECT_EQ(a, b);
    EXPECT_EQ(read_dxf_work_record("cir  " + work_real(210.123456f)).real[0], 210.1235f);

    const DxfWorkRecord text = read_dxf_work_record(
        "chr     1.000000E+00   2.000000E+00   3.000000E+00   4.000000E+00   0.000000E+00    0    7    5");
    EXPECT_EQ(text.kind, DxfWorkRecord::Kind::text);
    EXPECT_EQ(text.integer[1], 7);
    EXPECT_EQ(text.text, "  5");

    EXPECT_EQ(read_dxf_work_record("END ***** ").kind, DxfWorkRecord::Kind::end);
    EXPECT_EQ(read_dxf_work_record("").kind, DxfWorkRecord::Kind::other);
    EXPECT_EQ(read_dxf_work_record("LIN  ").kind, DxfWorkRecord::Kind::other);
    // A short or broken record reads as zeros where its fields are missing.
    const DxfWorkRecord short_line = read_dxf_work_record("lin       abc");
    EXPECT_EQ(short_line.real[0], 0);
    EXPECT_EQ(short_line.integer[2], 0);
}

TEST_F(DxfWorkFile, WorkFileIsReadAndRemovedWithoutFollowingALink) {
    testing_support::write_bytes("target.txt", "secret\r\n");
    std::filesystem::create_symlink("target.txt", DXF_WORK_FILE);
    EXPECT_THROW(load_dxf_work_file(), platform::Failure);
    remove_dxf_work_file();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(DXF_WORK_FILE)));
    EXPECT_EQ(read_bytes("target.txt"), "secret\r\n");

    // A link left in its place is replaced by the plot's fresh work file.
    std::filesystem::create_symlink("target.txt", DXF_WORK_FILE);
    open_dxf_work_file();
    close_dxf_work_file();
    EXPECT_EQ(read_bytes("target.txt"), "secret\r\n");
    EXPECT_EQ(load_dxf_work_file().size(), 95u + 2 + 10 + 2);
    remove_dxf_work_file();
    EXPECT_FALSE(std::filesystem::exists(DXF_WORK_FILE));
    remove_dxf_work_file();  // nothing left to remove
}
