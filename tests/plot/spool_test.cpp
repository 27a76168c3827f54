#include "plot/spool.h"

#include <cstdio>
#include <cstdlib>

#include "cadexport/drawing_text.h"
#include "platform/failure.h"
#include "plot/device.h"
#include "plot/primitives.h"
#include "plot_fixture.h"

using namespace plot;

namespace {

const std::string header = " ***  temporay  graph  file *** \r\n";

class Spool : public PlotTest {
protected:
    Spool() { P_OPEN("PRINTER"); }
    // The records after the header.
    static std::string records() {
        flush_spool_file();
        const std::string bytes = testing_support::read_bytes(GRAPH_SPOOL_FILE);
        EXPECT_EQ(bytes.substr(0, header.size()), header);
        return bytes.substr(std::min(header.size(), bytes.size()));
    }
    // Line `k` (0..4) of every record.
    static std::vector<std::string> record_lines(int k) {
        const auto all = file_lines(GRAPH_SPOOL_FILE);
        std::vector<std::string> out;
        for (std::size_t i = 1 + static_cast<std::size_t>(k); i < all.size(); i += 5) out.push_back(all[i]);
        return out;
    }
};

}  // namespace

TEST_F(Spool, LineRecordBytes) {
    P_LINE(10, 20.5f, 100, 20.5f, 2, 1);
    EXPECT_EQ(records(), "\"L\"\r\n10,20.5,100,20.5\r\n0,3,0,0\r\n\"\"\r\n2,0\r\n");
}

TEST_F(Spool, CircleRecordBytes) {
    P_CIRCLE(50, 40, 2, 0, 360, 0, 0);
    P_CIRCLE(50, 40, 2.5f, 90, 180, 3, 9);
    EXPECT_EQ(records(),
              "\"C\"\r\n50,40,0,1\r\n2,15,0,0\r\n\"\"\r\n0,0\r\n"
              "\"C\"\r\n50,40,.5,.75\r\n2.5,0,0,0\r\n\"\"\r\n3,0\r\n");
}

TEST_F(Spool, NumberForms) {
    P_LINE(0.25f, -3, 1.5f, 1234567, 0, 9);
    P_LINE(-0.0f, 1e-7f, 0.1f, 100000, 7, 0);
    EXPECT_EQ(record_lines(1), (std::vector<std::string>{".25,-3,1.5,1.23457E+06", "0,1E-07,.1,100000"}));
    EXPECT_EQ(record_lines(2), (std::vector<std::string>{"0,8,0,0", "0,15,0,0"}));
    EXPECT_EQ(record_lines(4), (std::vector<std::string>{"0,0", "7,0"}));
}

TEST_F(Spool, BoxesArePreviewedSolidWithOneRecord) {
    P_BOX(10, 20, 30, 40, 2, 3);
    P_BOX2(1, 2, 3, 4, 5, 11);
    EXPECT_EQ(records(),
              "\"B\"\r\n10,20,30,40\r\n0,11,0,0\r\n\"\"\r\n2,0\r\n"
              "\"B2\"\r\n1,2,3,4\r\n0,8,0,0\r\n\"\"\r\n5,0\r\n");
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 7u);
    for (const auto& op : drawn) EXPECT_EQ(op.dash, platform::dash_solid);
    EXPECT_EQ(drawn[0].colour, 11);
    EXPECT_EQ(drawn[4].colour, 0) << "the preview edges of pen 11 are black";
    EXPECT_EQ(drawn[0].describe(), "line 65,550 115,550 c11");
}

TEST_F(Spool, PenWeightRecord) {
    common::PEN_GROUP = 1;
    P_PEN(2);
    EXPECT_EQ(records(), "\"P\"\r\n0,0,0,0\r\n0,0,0,0\r\n\"\"\r\n0,2\r\n");
    EXPECT_EQ(common::PEN_GROUP, 1) << "the printer keeps the pen weight in its records";
}

TEST_F(Spool, OtherDevicesWriteNoRecords) {
    for (const char* device : {"CONS:", "XDF", "DXF", "", "PRINTER "}) {
        SCOPED_TRACE(device);
        P_OPEN("PRINTER");
        P_OPEN(device);
        P_LINE(1, 2, 3, 4, 0, 1);
        P_BOX(1, 2, 3, 4, 0, 1);
        P_BOX2(1, 2, 3, 4, 0, 1);
        P_CIRCLE(1, 2, 3, 0, 360, 0, 1);
        P_PEN(0);
        P_CLOSE();
        EXPECT_EQ(records(), "");
    }
}

TEST_F(Spool, QuotesInTextsAreDoubled) {
    GRAPH_SPOOL_RECORD r;
    r.SPOOL_KIND = "M";
    r.SPOOL_X1 = 5;
    r.SPOOL_PITCH = 2;
    r.SPOOL_HEIGHT = 3;
    r.SPOOL_TEXT = "φ50\"A\",\"";
    EXPECT_EQ(spool_lines(r), (std::vector<std::string>{"\"M\"", "5,0,0,0", "0,0,2,3", "\"φ50\"\"A\"\",\"\"\"", "0,0"}));
}

// Python's csv module, an independent reader, finds twelve fields in every record of a
// file that holds every kind, texts with quotes and commas included.
TEST_F(Spool, CsvReaderFindsTwelveFieldsPerRecord) {
    P_LINE(0.25f, -3, 1.5f, 2, 1, 2);
    P_BOX(1, 2, 3, 4, 0, 3);
    P_BOX2(1, 2, 3, 4, 0, 3);
    P_CIRCLE(5, 6, 1, 45, 270, 0, 4);
    P_PEN(2);
    for (const char* kind : {"M", "PC", "LP"}) {
        GRAPH_SPOOL_RECORD r;
        r.SPOOL_KIND = kind;
        r.SPOOL_TEXT = "a\"b,c\"\"";
        r.SPOOL_PITCH = -2.5f;
        r.SPOOL_HEIGHT = 3;
        append_spool_record(r);
    }
    flush_spool_file();
    const char* source = std::getenv("TAVRO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string command = "/usr/bin/python3 '" + std::string(source) + "/tests/plot/read_spool.py' '" +
                                platform::os_path(GRAPH_SPOOL_FILE) + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe)) out += buf;
    ASSERT_EQ(pclose(pipe), 0) << out;
    EXPECT_EQ(out,
              "L 0.25,-3.0,1.5,2.0 0.0,9,0.0,0.0 '' 1,0.0\n"
              "B 1.0,2.0,3.0,4.0 0.0,11,0.0,0.0 '' 0,0.0\n"
              "B2 1.0,2.0,3.0,4.0 0.0,11,0.0,0.0 '' 0,0.0\n"
              "C 5.0,6.0,0.25,0.875 1.0,5,0.0,0.0 '' 0,0.0\n"
              "P 0.0,0.0,0.0,0.0 0.0,0,0.0,0.0 '' 0,2.0\n"
              "M 0.0,0.0,0.0,0.0 0.0,0,-2.5,3.0 'a\"b,c\"\"' 0,0.0\n"
              "PC 0.0,0.0,0.0,0.0 0.0,0,-2.5,3.0 'a\"b,c\"\"' 0,0.0\n"
              "LP 0.0,0.0,0.0,0.0 0.0,0,-2.5,3.0 'a\"b,c\"\"' 0,0.0\n");
}

TEST_F(Spool, ControlCharactersInTextsAreBlanked) {
    GRAPH_SPOOL_RECORD r;
    r.SPOOL_KIND = "M";
    r.SPOOL_TEXT = "a\r\nb\tc\x1A\"";
    append_spool_record(r);
    EXPECT_EQ(records(), "\"M\"\r\n0,0,0,0\r\n0,0,0,0\r\n\"a  b c \"\"\"\r\n0,0\r\n");
}

// The program's own reader gets back every field, whatever quotes, commas, colons and
// line ends the texts held; the writer's file is read while the plot still has it open.
TEST_F(Spool, ReaderReadsBackWhatTheWriterWrote) {
    const char* texts[] = {"a\"b,c:d", "\"", "\"\"", ",", "1:2,3", "表ソ\"\",:", "", "  blanks  ", "CR\r\nLF",
                           "\"quoted\""};
    std::vector<GRAPH_SPOOL_RECORD> written;
    int k = 0;
    for (const char* kind : {"M", "PC", "L\"", "B,2"}) {
        for (const char* text : texts) {
            GRAPH_SPOOL_RECORD r;
            r.SPOOL_KIND = kind;
            r.SPOOL_X1 = 0.25f * static_cast<float>(k), r.SPOOL_Y1 = -3, r.SPOOL_X2 = 1e-7f, r.SPOOL_Y2 = 123456;
            r.SPOOL_RADIUS = 2.5f, r.SPOOL_COLOUR = k % 16, r.SPOOL_PITCH = -1.1f, r.SPOOL_HEIGHT = 3.5f;
            r.SPOOL_TEXT = text;
            r.SPOOL_STYLE = k % 7, r.SPOOL_PEN_WIDTH = 2;
            append_spool_record(r);
            r.SPOOL_TEXT = cadexport::blank_controls(text);
            written.push_back(r);
            ++k;
        }
    }
    P_CIRCLE(50, 40, 2.5f, 90, 180, 3, 9);
    P_PEN(1);

    open_spool_input(SPOOL_FILE_NUMBER);
    std::vector<GRAPH_SPOOL_RECORD> read;
    GRAPH_SPOOL_RECORD r;
    while (read_spool_record(SPOOL_FILE_NUMBER, r)) read.push_back(r);
    platform::close_file(SPOOL_FILE_NUMBER);

    ASSERT_EQ(read.size(), written.size() + 2);
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i], written[i]) << read[i].SPOOL_KIND << " " << read[i].SPOOL_TEXT;
    }
    EXPECT_EQ(read[written.size()].SPOOL_KIND, "C");
    EXPECT_EQ(read[written.size()].SPOOL_X2, .5f);
    EXPECT_EQ(read[written.size()].SPOOL_Y2, .75f);
    EXPECT_EQ(read.back().SPOOL_PEN_WIDTH, 1);

    // The plot goes on after the printout read it: the next record reopens the file.
    P_LINE(1, 2, 3, 4, 0, 0);
    EXPECT_EQ(record_lines(1).back(), "1,2,3,4");
}

TEST_F(Spool, ReaderRefusesATruncatedRecordAndTakesAHeaderOnlyFile) {
    GRAPH_SPOOL_RECORD r;
    open_spool_input(1);
    EXPECT_FALSE(read_spool_record(1, r)) << "the header alone";
    platform::close_file(1);

    testing_support::write_bytes(GRAPH_SPOOL_FILE, header + "\"L\"\r\n1,2,3,4\r\n0,3\r\n");
    open_spool_input(1);
    try {
        read_spool_record(1, r);
        ADD_FAILURE() << "a record of three lines was read";
    } catch (const platform::Failure& e) {
        EXPECT_NE(std::string(e.what()).find(GRAPH_SPOOL_FILE), std::string::npos) << e.what();
    }
    platform::close_file(1);
}

// The file stays open between records; the plot's close and the cleanup after a
// failure each leave no open file behind, and the next plot starts afresh.
TEST_F(Spool, KeptOpenUntilTheCloseOrTheCleanup) {
    P_LINE(1, 2, 3, 4, 0, 0);
    EXPECT_TRUE(platform::is_open(SPOOL_FILE_NUMBER));
    P_CLOSE();
    EXPECT_FALSE(platform::is_open(SPOOL_FILE_NUMBER));
    EXPECT_EQ(testing_support::read_bytes(GRAPH_SPOOL_FILE),
              header + "\"L\"\r\n1,2,3,4\r\n0,15,0,0\r\n\"\"\r\n0,0\r\n");

    P_OPEN("PRINTER");
    P_LINE(1, 2, 3, 4, 0, 0);
    abandon_plot();
    EXPECT_FALSE(platform::is_open(SPOOL_FILE_NUMBER));
    EXPECT_FALSE(platform::file_exists(GRAPH_SPOOL_FILE));

    // Every open file dropped by the failure handler first, as the main menu does.
    P_OPEN("PRINTER");
    P_LINE(1, 2, 3, 4, 0, 0);
    platform::abandon_all_files();
    abandon_plot();
    EXPECT_FALSE(platform::file_exists(GRAPH_SPOOL_FILE));
    P_OPEN("PRINTER");
    P_LINE(5, 6, 7, 8, 0, 0);
    P_CLOSE();
    EXPECT_EQ(record_lines(1), std::vector<std::string>{"5,6,7,8"});
}
