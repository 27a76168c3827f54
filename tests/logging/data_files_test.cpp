#include "logging/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "logging/calculation_sheet.h"
#include "logging/columnar_section.h"
#include "logging/data_sheet.h"
#include "logging/flow_calculation.h"
#include "logging/import_file.h"
#include "logging/native_file.h"
#include "logging/options_file.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "support/logging_sample.h"
#include "support/screen_support.h"
#include "support/test_support.h"

using namespace logging;
using namespace testing_support;

namespace {

std::string attempt(const std::function<void(LOGGING_DATA_SET&)>& read) {
    auto ds = std::make_unique<LOGGING_DATA_SET>();
    ds->FILE_NAME = "HUGE";
    return failure_of([&] { read(*ds); });
}

}  // namespace

// A 1 GB file of one line, dropped into the data folder: every reader gives up after its
// first bytes; those that say so name the file and the line, and the message stays short.
TEST(DataFileLines, AHugeOneLineFileIsRefusedAfterItsFirstBytes) {
    ScratchFolder scratch;
    std::filesystem::create_directory("D");
    fresh_screen();
    struct Case { const char* file; std::function<std::string()> read; const char* message; } cases[] = {
        {"D/HUGE.TVN", [] { return attempt([](LOGGING_DATA_SET& ds) { K_FILEIN("D/", ds); }); },
         "読み込めないファイルです: 行が長すぎます（4096 バイトまで）：D/HUGE.TVN (1 行目)"},
        {"D/HUGE.TVZ", [] { return attempt([](LOGGING_DATA_SET& ds) { K_FILEIN2("D/", ds); }); },
         "読み込めないファイルです: 行が長すぎます（16384 バイトまで）：D/HUGE.TVZ (1 行目)"},
        {"D/TAVRO.OP",
         [] {
             LOGGING_DATA_SET ds;
             return read_logging_options("D/", ds) == logging::OptionsRead::none ? "" : "taken";
         },
         ""},  // unreadable: the defaults are written anew
        {"D/HUGE.BOR",
         [] {
             write_bytes("D/SITE.BOR", "\"x\"\r\n\"v\"\r\n1,2,0/0,4,5\r\n1,2,3,4,5,6,7,8\r\n\"\",\"SITE\",\"\",\"\",e,f\r\n"
                                       "a,b\r\nz\r\n");
             std::string file;
             int found = 0;
             BOR_SERCH2("D/", "site", file, found);
             return found == 1 ? file : "";
         },
         "SITE"},  // the huge file is passed over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write_huge_file(c.file, std::string(100, 'A'), std::uintmax_t{1} << 30);
        ReadCounter counter;
        const std::string message = c.read();
        EXPECT_EQ(message, c.message) << platform::cp932_to_utf8(message.substr(0, 200));
        EXPECT_LT(counter.bytes(), 1u << 20);
        EXPECT_FALSE(platform::is_open(1));
        std::filesystem::remove(c.file);
    }
}

// A procedure's own files are its own: while others hold numbered files open (a drawing
// its file 8, any caller file 1 or 2), saving, loading, the options, the sheets and the
// tables still run, and the held files are left as they were.
TEST(DataFileLines, ReadersAndWritersTakeNoNumberAnotherHolds) {
    ScratchFolder scratch;
    std::filesystem::create_directory("D");
    fresh_screen();
    for (int number : {1, 2, 8}) {
        platform::open_file(number, "held" + std::to_string(number), platform::FileMode::output);
        platform::print_line(number, "held");
    }
    LOGGING_DATA_SET ds = logging_sample();
    K_FILEOUT("D/", ds);
    K_FILEIN2("D/", ds);
    load_logging_options("D/", ds);
    EXPECT_EQ(read_logging_options("D/", ds), logging::OptionsRead::whole);
    QCALC_1("D/", ds);
    K_PRNOUT("D/", ds);
    K_PRNOT2("D/", ds);
    write_bytes("D/IMPORT.TVN", "8 1\r\n" + std::string(8 * 2, '\n') + ",s,,b,d,p,1,1,2,1\r\n");
    ds.FILE_NAME = "IMPORT";
    K_FILEIN("D/", ds);
    for (const char* file : {"D/BH-1.TVZ", "D/TAVRO.OP", "D/BH-1.CSV", "D/BH-1_2.CSV", "D/BH-1.prt", "D/BH-1.tcl"})
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    for (int number : {1, 2, 8}) {
        EXPECT_TRUE(platform::is_open(number));
        platform::close_file(number);
        EXPECT_EQ(read_bytes("held" + std::to_string(number)), "held\r\n");
    }
}
