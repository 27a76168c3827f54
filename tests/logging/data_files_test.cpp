#include "logging/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "logging/columnar_section.h"
#include "logging/import_file.h"
#include "logging/native_file.h"
#include "logging/options_file.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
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
             return read_logging_options("D/", ds) ? "taken" : "";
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
