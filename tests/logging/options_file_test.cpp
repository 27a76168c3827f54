#include "logging/options_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_system.h"
#include "support/test_support.h"

using logging::LOGGING_DATA_SET;
using testing_support::fixture;
using testing_support::read_bytes;
using testing_support::write_bytes;

namespace {

class OptionsFile : public testing::Test {
protected:
    OptionsFile() { std::filesystem::create_directory("DATA"); }
    std::string folder() const { return platform::current_folder() + "/DATA/"; }
    static std::string golden(const std::string& name) { return read_bytes(fixture(name).string()); }

    testing_support::ScratchFolder scratch;
};

}  // namespace

TEST_F(OptionsFile, MissingFileIsCreatedWithTheDefaults) {
    LOGGING_DATA_SET ds;
    logging::load_logging_options(folder(), ds);
    EXPECT_EQ(read_bytes("DATA/TAVRO.OP"), golden("tavro_op_default.golden"));
    EXPECT_EQ(ds.OUTPUT_METHOD, "CONS:");
    EXPECT_EQ(ds.COMPANY_NAME, "（有）タルボキネトリクス");
    EXPECT_EQ(ds.COMPANY_INFO, "Ｅ－ｍａｉｌ：info@example.com");
    EXPECT_EQ(ds.DEPTH_PITCH, 0.25f);
}

TEST_F(OptionsFile, StoredOptionsAreReadAndTheFileLeftAlone) {
    const std::string stored = golden("tavro_op_after_run.golden");
    for (const char* name : {"TAVRO.OP", "tavro.op"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all("DATA");
        std::filesystem::create_directory("DATA");
        write_bytes(std::string("DATA/") + name, stored);
        LOGGING_DATA_SET ds;
        logging::load_logging_options(folder(), ds);
        EXPECT_EQ(ds.OUTPUT_METHOD, "DXF");
        EXPECT_EQ(ds.COMPANY_NAME, "（株）試験地質");
        EXPECT_EQ(ds.COMPANY_INFO, "ＴＥＬ：０３－００００－００００");
        EXPECT_EQ(ds.DEPTH_PITCH, 0.75f);
        EXPECT_EQ(read_bytes(std::string("DATA/") + name), stored);
    }
}

TEST_F(OptionsFile, QuotedItemsKeepCommasAndColonsAndLineEndsMayBeLF) {
    write_bytes("DATA/TAVRO.OP", "\"XDF\"\n\"A, B\"\n\"TEL:03\"\n1\n");
    LOGGING_DATA_SET ds;
    ASSERT_TRUE(logging::read_logging_options(folder(), ds));
    EXPECT_EQ(ds.OUTPUT_METHOD, "XDF");
    EXPECT_EQ(ds.COMPANY_NAME, "A, B");
    EXPECT_EQ(ds.COMPANY_INFO, "TEL:03");
    EXPECT_EQ(ds.DEPTH_PITCH, 1.0f);
}

TEST_F(OptionsFile, ThePitchIsReadPastEmptyLinesAndMayBeQuoted) {
    // Files edited by hand, with either line end: none of them may cost the user's lines.
    const char* contents[] = {
        "\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n\r\n.5\r\n",
        "\"XDF\"\r\"A, B\"\r\"TEL:03\"\r\r\r.5\r",
        "\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n\"0.5\"\r\n",
        "\"XDF\"\r\"A, B\"\r\"TEL:03\"\r\r\" .5\"\r",
    };
    for (const char* bytes : contents) {
        SCOPED_TRACE(bytes);
        write_bytes("DATA/TAVRO.OP", bytes);
        LOGGING_DATA_SET ds;
        logging::load_logging_options(folder(), ds);
        EXPECT_EQ(ds.OUTPUT_METHOD, "XDF");
        EXPECT_EQ(ds.COMPANY_NAME, "A, B");
        EXPECT_EQ(ds.COMPANY_INFO, "TEL:03");
        EXPECT_EQ(ds.DEPTH_PITCH, 0.5f);
        EXPECT_EQ(read_bytes("DATA/TAVRO.OP"), bytes);
    }
}

TEST_F(OptionsFile, UnreadableFileIsWrittenAnewWithTheDefaults) {
    const char* contents[] = {
        "",
        "\"DXF\"\r\n\"A\"\r\n",
        "\"DXF\"\r\n\"A\"\r\n\"B\"\r\nabc\r\n",
        "\"DXF\"\r\n\"A\"\r\n\"B\"\r\n0\r\n",
        "\"DXF\"\r\n\"A\"\r\n\"B\"\r\n-.5\r\n",
        "\"DXF\"\r\n\"A\"\r\n\"B\"\r\n\r\n\r\n",  // no pitch after the empty lines
    };
    for (const char* bytes : contents) {
        SCOPED_TRACE(bytes);
        write_bytes("DATA/TAVRO.OP", bytes);
        LOGGING_DATA_SET ds;
        EXPECT_FALSE(logging::read_logging_options(folder(), ds));
        EXPECT_EQ(ds.OUTPUT_METHOD, "");
        logging::load_logging_options(folder(), ds);
        EXPECT_EQ(ds.OUTPUT_METHOD, "CONS:");
        EXPECT_EQ(read_bytes("DATA/TAVRO.OP"), golden("tavro_op_default.golden"));
    }
}

TEST_F(OptionsFile, PitchIsWrittenWithoutBlankOrLeadingZero) {
    struct Case { float pitch; std::string line; } cases[] = {{0.5f, ".5"}, {0.75f, ".75"}, {1, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LOGGING_DATA_SET ds;
        logging::set_default_logging_options(ds);
        ds.DEPTH_PITCH = c.pitch;
        logging::write_logging_options(folder(), ds);
        const auto lines = testing_support::crlf_lines(read_bytes("DATA/TAVRO.OP"));
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3], c.line);
        LOGGING_DATA_SET back;
        ASSERT_TRUE(logging::read_logging_options(folder(), back));
        EXPECT_EQ(back.DEPTH_PITCH, c.pitch);
    }
}
