#include "logging/options_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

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

// The four options of a data set, to compare at once.
struct Options {
    std::string method, name, info;
    float pitch;
    bool operator==(const Options&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Options& o) {
        return out << o.method << " / " << o.name << " / " << o.info << " / " << o.pitch;
    }
};

Options options_of(const LOGGING_DATA_SET& ds) {
    return {ds.OUTPUT_METHOD, ds.COMPANY_NAME, ds.COMPANY_INFO, ds.DEPTH_PITCH};
}

}  // namespace

TEST_F(OptionsFile, MissingFileIsCreatedWithTheDefaults) {
    LOGGING_DATA_SET ds;
    logging::load_logging_options(folder(), ds);
    EXPECT_EQ(read_bytes("DATA/TAVRO.OP"), golden("tavro_op_default.golden"));
    EXPECT_EQ(options_of(ds), (Options{"CONS:", "（有）タルボキネトリクス", "Ｅ－ｍａｉｌ：info@example.com", 0.25f}));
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
        EXPECT_EQ(options_of(ds), (Options{"DXF", "（株）試験地質", "ＴＥＬ：０３－００００－００００", 0.75f}));
        EXPECT_EQ(read_bytes(std::string("DATA/") + name), stored);
    }
}

TEST_F(OptionsFile, HandEditedFilesKeepTheirOptions) {
    // Quoted items keep "," and ":"; any line end; the pitch read past empty lines and lines
    // of blanks or tabs, quoted or not. None of them may cost the user's lines.
    struct Case { const char* bytes; float pitch; } cases[] = {
        {"\"XDF\"\n\"A, B\"\n\"TEL:03\"\n1\n", 1},
        {"\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n\r\n.5\r\n", 0.5f},
        {"\"XDF\"\r\"A, B\"\r\"TEL:03\"\r\r\r.5\r", 0.5f},
        {"\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n\"0.5\"\r\n", 0.5f},
        {"\"XDF\"\r\"A, B\"\r\"TEL:03\"\r\r\" .5\"\r", 0.5f},
        {"\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n   \r\n.5\r\n", 0.5f},
        {"\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n\t\r\n \t\r\n\r\n.5\r\n", 0.5f},
        {"\"XDF\"\r\"A, B\"\r\"TEL:03\"\r  \r.5\r", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        write_bytes("DATA/TAVRO.OP", c.bytes);
        LOGGING_DATA_SET ds;
        logging::load_logging_options(folder(), ds);
        EXPECT_EQ(options_of(ds), (Options{"XDF", "A, B", "TEL:03", c.pitch}));
        EXPECT_EQ(read_bytes("DATA/TAVRO.OP"), c.bytes);
    }
}

TEST_F(OptionsFile, AnUnreadablePitchKeepsTheTextsAndTakesTheDefaultPitch) {
    const char* contents[] = {
        "\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n",             // no fourth line
        "\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"",                   // nor a line end after the third
        "\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n\r\n   \r\n\t\r\n",  // nothing after the empty lines
        "\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n0\r\n",
        "\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n-.5\r\n",
        "\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\nabc\r\n",
        "\"XDF\"\r\"A, B\"\r\"TEL:03\"\r\"\"\r",
    };
    for (const char* bytes : contents) {
        SCOPED_TRACE(bytes);
        write_bytes("DATA/TAVRO.OP", bytes);
        LOGGING_DATA_SET ds;
        logging::load_logging_options(folder(), ds);
        EXPECT_EQ(options_of(ds), (Options{"XDF", "A, B", "TEL:03", 0.25f}));
        EXPECT_EQ(read_bytes("DATA/TAVRO.OP"), "\"XDF\"\r\n\"A, B\"\r\n\"TEL:03\"\r\n.25\r\n");
    }
}

TEST_F(OptionsFile, AFileWithoutItsThreeTextsIsWrittenAnewWithTheDefaults) {
    for (const char* bytes : {"", "\"DXF\"\r\n\"A\"\r\n"}) {
        SCOPED_TRACE(bytes);
        write_bytes("DATA/TAVRO.OP", bytes);
        LOGGING_DATA_SET ds;
        EXPECT_EQ(logging::read_logging_options(folder(), ds), logging::OptionsRead::none);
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
        ASSERT_EQ(logging::read_logging_options(folder(), back), logging::OptionsRead::whole);
        EXPECT_EQ(back.DEPTH_PITCH, c.pitch);
    }
}
