#include "cadexport/dxf_convert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cadexport/dxf_entities.h"
#include "cadexport/dxf_head.h"
#include "cadexport/dxf_work_file.h"
#include "common/globals.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/os_calls.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "support/test_support.h"

using namespace cadexport;
using testing_support::read_bytes;

namespace {

using Lines = std::vector<std::string>;

Lines split(const std::string& bytes) { return testing_support::crlf_lines(bytes); }

// Each entity of the ENTITIES section in short: its type, then the values of its layer,
// line type, colour, width, points, radius, angles, text and width factor in file order.
Lines summaries(const Lines& file, Lines* handles = nullptr) {
    Lines out;
    EXPECT_GE(file.size(), static_cast<std::size_t>(DXF_HEAD_LINE_COUNT));
    if (file.size() < static_cast<std::size_t>(DXF_HEAD_LINE_COUNT)) return out;
    EXPECT_EQ(file[DXF_HEAD_LINE_COUNT - 1], "ENTITIES");
    for (std::size_t i = DXF_HEAD_LINE_COUNT; i + 1 < file.size(); i += 2) {
        const std::string& code = file[i];
        const std::string& value = file[i + 1];
        if (code == "  0") {
            if (value == "ENDSEC") break;
            out.push_back(value);
        } else if (code == "  5" && handles) {
            handles->push_back(value);
        } else if (code == " 62") {
            out.back() += " " + value.substr(value.find_first_not_of(' '));
        } else if (code == "  8" || code == "  6" || code == " 43" || code == " 10" ||
                   code == " 20" || code == " 40" || code == " 50" || code == " 51" ||
                   code == "  1" || code == " 41") {
            out.back() += " " + value;
        }
    }
    return out;
}

class DxfConvert : public ::testing::Test {
protected:
    void SetUp() override {
        common::DRAW_FOLDER = folder.path().string() + "/";
        common::DRAW_NAME = "BH-1_Tavro1";
        common::DRAW_TITLE = "BH-1";
        common::DRAW_DATE = "24/05/06";
        common::DRAW_NOTE = "";
        common::DRAW_AUTHOR = "Talvoq";
        common::PLOT_AXIS = "N";
        common::PEN_GROUP = 0;
    }
    void TearDown() override {
        platform::abandon_all_files();
        common::PLOT_AXIS = "";
        common::PEN_GROUP = 0;
        common::COL_SCALEX = common::COL_SCALEY = 0;
        common::DRAW_FOLDER.clear();
        common::DRAW_NAME.clear();
    }
    // A DXF plot as the plot layer makes it: work file, records, close, conversion.
    Lines plot(const std::function<void()>& draw) {
        open_dxf_work_file();
        draw();
        close_dxf_work_file();
        AUTOCAD_CHANGE();
        remove_dxf_work_file();
        return split(read_bytes(drawing()));
    }
    std::string drawing() const { return common::DRAW_FOLDER + common::DRAW_NAME + ".dxf"; }

    testing_support::ScratchFolder folder;
};

}  // namespace

TEST_F(DxfConvert, RunsJoinIntoPolylinesAndBreakOnAnyDifference) {
    const struct Case {
        const char* name;
        std::function<void()> draw;
        Lines want;
    } cases[] = {
        {"connected, equal attributes",
         [] { DXF_LINE(10, 10, 20, 10, 0, 1); DXF_LINE(20, 10, 20, 20, 0, 1); },
         {"LWPOLYLINE LAY00 CONTINUOUS 5 0.0 10 10 20 10 20 20"}},
        {"other pen",
         [] { DXF_LINE(10, 10, 20, 10, 0, 1); DXF_LINE(20, 10, 20, 20, 0, 4); },
         {"LWPOLYLINE LAY00 CONTINUOUS 5 0.0 10 10 20 10",
          "LWPOLYLINE LAY01 CONTINUOUS 1 0.0 20 10 20 20"}},
        {"other style",
         [] { DXF_LINE(10, 10, 20, 10, 0, 1); DXF_LINE(20, 10, 20, 20, 2, 1); },
         {"LWPOLYLINE LAY00 CONTINUOUS 5 0.0 10 10 20 10",
          "LWPOLYLINE LAY00 DASHED1 5 0.0 20 10 20 20"}},
        {"other pen group",
         [] { DXF_LINE(10, 10, 20, 10, 0, 1); common::PEN_GROUP = 2; DXF_LINE(20, 10, 20, 20, 0, 1); },
         {"LWPOLYLINE LAY00 CONTINUOUS 5 0.0 10 10 20 10",
          "LWPOLYLINE LAY00 CONTINUOUS 5 0.6 20 10 20 20"}},
        {"gap: starts at the previous start",
         [] { DXF_LINE(10, 10, 20, 10, 0, 1); DXF_LINE(10, 10, 10, 20, 0, 1); },
         {"LWPOLYLINE LAY00 CONTINUOUS 5 0.0 10 10 20 10",
          "LWPOLYLINE LAY00 CONTINUOUS 5 0.0 10 10 10 20"}},
        {"arc and text between: written first, the run goes on",
         [] {
             DXF_LINE(10, 10, 20, 10, 3, 6);
             DXF_CIRCLE(15, 15, 0.75f, 0, 360, 0, 6);
             DXF_CHAR(5, 6, 4, 2.8f, 1, 7, "判 定");
             DXF_LINE(20, 10, 20, 20, 3, 6);
         },
         {"ARC LAY01 CONTINUOUS 2 15 15 .75 0 359.99",
          "TEXT LAY08 7 5 6 4 判 定 .699999988079071",
          "LWPOLYLINE LAY01 CENTER1 2 0.0 10 10 20 10 20 20"}},
        {"zero-length segment repeats the point",
         [] { DXF_LINE(10, 10, 20, 10, 0, 1); DXF_LINE(20, 10, 20, 10, 0, 1); },
         {"LWPOLYLINE LAY00 CONTINUOUS 5 0.0 10 10 20 10 20 10"}},
        {"ends equal at seven digits join",
         [] { DXF_LINE(100, 0, 123.4567f, 0, 0, 1); DXF_LINE(123.45671f, 0, 130, 0, 0, 1); },
         {"LWPOLYLINE LAY00 CONTINUOUS 5 0.0 100 0 123.457 0 130 0"}},
        {"arcs and texts only; a number keeps its leading blanks",
         [] {
             DXF_CIRCLE(1, 2, 3, 180, 360, 1, 0);
             DXF_CHAR(1, 2, 3, 3, 0, 7, "  5");
             DXF_CHAR(1, 2, 2.5f, 1, 1, 3, "");
         },
         {"ARC LAY01 DOT 7 1 2 3 180 360", "TEXT LAY08 7 1 2 3   5 1", "TEXT LAY08 4 1 2 2.5  .4"}},
        {"last run ends at the origin in style 0, pen 0: still written, without the closing point",
         [] { DXF_LINE(10, 10, 0, 0, 0, 0); },
         {"LWPOLYLINE LAY01 CONTINUOUS 7 0.0 10 10 0 0"}},
        {"last run ends at the origin in another pen",
         [] { DXF_LINE(10, 10, 0, 0, 0, 1); },
         {"LWPOLYLINE LAY00 CONTINUOUS 5 0.0 10 10 0 0"}},
        {"nothing drawn", [] {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::PEN_GROUP = 0;
        EXPECT_EQ(summaries(plot(c.draw)), c.want);
    }
}

TEST_F(DxfConvert, DrawingIsHeadEntitiesAndEndWithRunningHandles) {
    platform::use_headless();
    platform::screen().print("old text");
    const Lines file = plot([] {
        DXF_LINE(6, 21, 290, 21, 0, 7);
        DXF_LINE(290, 21, 290, 185, 0, 7);
        DXF_CIRCLE(50, 50, 2, 0, 360, 0, 1);
        DXF_CHAR(10, 10, 3, 1.3f, 1, 7, "地下水");
        DXF_LINE(1, 1, 2, 2, 1, 1);
    });
    Lines handles;
    EXPECT_EQ(summaries(file, &handles).size(), 4u);
    EXPECT_EQ(handles, (Lines{"100", "101", "102", "103"}));
    const std::size_t entity_lines = 28 + 26 + (22 + 3 * 4) + (22 + 2 * 4);
    ASSERT_EQ(file.size(), DXF_HEAD_LINE_COUNT + entity_lines + 99);
    EXPECT_EQ(file[DXF_HEAD_LINE_COUNT + entity_lines + 1], "ENDSEC");
    EXPECT_EQ(file[file.size() - 10], "EOF");
    EXPECT_EQ(file[file.size() - 4], " TITLE  (BH-1)");
    EXPECT_FALSE(std::filesystem::exists(DXF_WORK_FILE));

    const platform::TextScreen& text = platform::screen().text();
    EXPECT_EQ(text.row_text(0), std::string(80, ' '));
    EXPECT_EQ(text.row_text(2), "  " + std::string(DXF_CHANGE_MESSAGE) + std::string(60, ' '));
    EXPECT_EQ(text.colour(), 6);
}

TEST_F(DxfConvert, LongRunsAreSplitAtTenThousandPoints) {
    const Lines file = plot([] {
        for (int i = 0; i <= 10000; ++i) DXF_LINE(static_cast<float>(i), 0, static_cast<float>(i + 1), 0, 0, 1);
    });
    Lines counts;
    for (std::size_t i = DXF_HEAD_LINE_COUNT; i + 1 < file.size(); i += 2)
        if (file[i] == " 90") counts.push_back(file[i + 1]);
    EXPECT_EQ(counts, (Lines{"        10000", "        3"}));
    const Lines s = summaries(file);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1], "LWPOLYLINE LAY00 CONTINUOUS 5 0.0 9999 0 10000 0 10001 0");
}

TEST_F(DxfConvert, AxisModeCScalesAndTurnsOver) {
    common::PLOT_AXIS = "C";
    common::COL_SCALEX = 2;
    common::COL_SCALEY = 1;
    const Lines got = summaries(plot([] {
        DXF_LINE(200, 10, 250, 10, 0, 1);
        DXF_CIRCLE(200, 10, 5, 0, 90, 0, 1);
        DXF_CHAR(200, 10, 3, 1.3f, 1, 1, "x");
    }));
    EXPECT_EQ(got, (Lines{"ARC LAY00 CONTINUOUS 5 100 -10 5 0 90",
                          "TEXT LAY08 5 100 -10 6 x .433333317438761",
                          "LWPOLYLINE LAY00 CONTINUOUS 5 0.0 100 -10 200 -10"}));
}

TEST_F(DxfConvert, EmptyNameGivesTheDefaultDrawing) {
    common::DRAW_NAME = "";
    plot([] { DXF_LINE(1, 1, 2, 2, 0, 1); });
    EXPECT_EQ(common::DRAW_NAME, "tempo-F");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "tempo-F.dxf"));
}

TEST_F(DxfConvert, RefusesBeforeWritingAnything) {
    testing_support::write_bytes(drawing(), "old drawing\r\n");
    // No work file: the old drawing stays as it was.
    EXPECT_THROW(AUTOCAD_CHANGE(), platform::Failure);
    EXPECT_EQ(read_bytes(drawing()), "old drawing\r\n");

    open_dxf_work_file();
    close_dxf_work_file();
    for (const char* name : {"../BH-1", "sub/BH-1", ".."}) {
        SCOPED_TRACE(name);
        common::DRAW_NAME = name;
        EXPECT_THROW(AUTOCAD_CHANGE(), platform::Failure);
        EXPECT_FALSE(platform::is_open(DXF_FILE_NUMBER));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "BH-1.dxf"));
    remove_dxf_work_file();
}

// ezdxf, an independent reader, loads a chart-like drawing, audits it without errors and
// finds its entities, layers, coordinates and Japanese texts; iconv decodes it as CP932.
namespace {

// A chart-like plot: frame, dashed grid lines, a curve of marks, Japanese texts.
void draw_chart() {
    const float x1 = 6, y1 = 21, x2 = 290, y2 = 185;
    DXF_LINE(x1, y1, x2, y1, 0, 7);
    DXF_LINE(x2, y1, x2, y2, 0, 7);
    DXF_LINE(x2, y2, x1, y2, 0, 7);
    DXF_LINE(x1, y2, x1, y1, 0, 7);
    for (float y : {40.0f, 60.0f, 80.0f}) DXF_LINE(30, y, 200, y, 2, 1);
    DXF_CHAR(20, 40, 2.5f, 1.5f, 0, 7, "  5");
    common::PEN_GROUP = 1;
    const float curve[][2] = {{30, 150}, {50, 140}, {70, 145}, {90, 120}};
    for (int k = 0; k < 4; ++k) {
        DXF_CIRCLE(curve[k][0], curve[k][1], 0.8f, 0, 360, 0, 4);
        if (k < 3) DXF_LINE(curve[k][0], curve[k][1], curve[k + 1][0], curve[k + 1][1], 0, 4);
    }
    common::PEN_GROUP = 0;
    DXF_CHAR(100, 175, 5, 4, 1, 7, "地下水検層");
    DXF_CHAR(271, 176, 3, 3, 1, 7, "判 定");
}

// The drawing as ezdxf, an independent reader, finds it: 0 when all is well.
int ezdxf_check(const std::string& drawing) {
    return testing_support::run_test_script("cadexport/check_dxf_chart.py", {platform::os_path(drawing)});
}

}  // namespace

TEST_F(DxfConvert, EzdxfReadsAChartLikeDrawing) {
    plot(draw_chart);
    EXPECT_EQ(ezdxf_check(drawing()), 0) << "ezdxf reported problems (see output above)";
    EXPECT_EQ(testing_support::run_command("iconv -f CP932 -t UTF-8 '" + platform::os_path(drawing()) + "' > /dev/null"), 0);
}

namespace {

// Runs the conversion in a child process whose files may not grow past `limit` bytes;
// gives how it ended: its exit status, or minus the signal that ended it.
int convert_with_file_limit(rlim_t limit, bool killed_at_limit) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        // Past the limit the kernel ends the process (a kill midway) or, with the signal
        // ignored, the write fails as on a full disk.
        if (!killed_at_limit) std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        try {
            AUTOCAD_CHANGE();
        } catch (const platform::Failure&) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

std::vector<std::string> temporaries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp-") != std::string::npos) names.push_back(e.path().filename());
    return names;
}

}  // namespace

TEST_F(DxfConvert, AFullDiskOrAKillMidwayLeavesTheOldDrawing) {
    plot(draw_chart);
    const std::string old = read_bytes(drawing());
    // A new plot far larger than the limit below.
    open_dxf_work_file();
    for (int k = 0; k < 5000; ++k) DXF_LINE(static_cast<float>(k % 100), 1, 2, static_cast<float>(k), 0, k % 8);
    close_dxf_work_file();

    EXPECT_EQ(convert_with_file_limit(200000, false), 3);  // the write failed: a failure
    EXPECT_EQ(read_bytes(drawing()), old);
    EXPECT_TRUE(temporaries(folder.path()).empty());

    EXPECT_EQ(convert_with_file_limit(200000, true), -SIGXFSZ);  // killed while writing
    EXPECT_EQ(read_bytes(drawing()), old);
    EXPECT_EQ(ezdxf_check(drawing()), 0);

    // The next conversion completes and replaces the drawing.
    AUTOCAD_CHANGE();
    EXPECT_GT(read_bytes(drawing()).size(), 500000u);
    remove_dxf_work_file();
}

// Through the file seam: a disk that fills up while the entities are written, or a
// drawing that cannot be synced, leaves the old drawing and no temporary file.
TEST_F(DxfConvert, AFailingWriteOrSyncLeavesTheOldDrawing) {
    plot(draw_chart);
    const std::string old = read_bytes(drawing());
    open_dxf_work_file();
    for (int k = 0; k < 5000; ++k) DXF_LINE(static_cast<float>(k % 100), 1, 2, static_cast<float>(k), 0, k % 8);
    close_dxf_work_file();
    const platform::OsCalls real = platform::real_os_calls();
    for (const char* step : {"write", "fsync"}) {
        SCOPED_TRACE(step);
        std::size_t written = 0;
        if (std::string(step) == "write") {
            platform::os().write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
                if (written + size > 300000) {
                    errno = ENOSPC;
                    return -1;
                }
                written += size;
                return real.write(fd, data, size);
            };
        } else {
            platform::os().fsync = [](int) {
                errno = EIO;
                return -1;
            };
        }
        EXPECT_THROW(AUTOCAD_CHANGE(), platform::Failure);
        platform::os() = real;
        EXPECT_FALSE(platform::is_open(DXF_FILE_NUMBER));
        EXPECT_EQ(read_bytes(drawing()), old);
        EXPECT_TRUE(temporaries(folder.path()).empty());
    }
    remove_dxf_work_file();
}

TEST_F(DxfConvert, TheWorkFileIsReadInAnyLineEndAndBufferSplit) {
    // The longest line the reader takes, longer than a piece read at once, and CR LF
    // pairs falling on any piece boundary.
    const std::string text(DXF_WORK_LINE_BYTES - 92, 'x');
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(end == std::string("\r\n") ? "CR LF" : end == std::string("\n") ? "LF" : "CR");
        std::string work;
        open_dxf_work_file();
        close_dxf_work_file();
        for (int k = 0; k < 3000; ++k) {
            work += "chr     1.000000E+00   2.000000E+00   2.500000E+00   1.500000E+00   0.000000E+00    1    7  ";
            work += k == 1500 ? text : std::to_string(k);
            work += end;
        }
        work += "END ***** ";
        work += end;
        testing_support::write_bytes(DXF_WORK_FILE, work);
        DxfWorkReader reader;
        std::string_view line;
        int count = 0;
        std::size_t longest = 0;
        while (reader.next_line(line)) {
            if (count < 3000) {
                EXPECT_EQ(line.substr(92), count == 1500 ? text : std::to_string(count));
            }
            longest = std::max(longest, line.size());
            ++count;
        }
        EXPECT_EQ(count, 3001);
        EXPECT_EQ(longest, 92 + text.size());
    }
    remove_dxf_work_file();
}

TEST_F(DxfConvert, ALineLongerThanAnyTheWorkFileHoldsIsRefused) {
    testing_support::write_bytes(drawing(), "old drawing\r\n");
    testing_support::write_bytes(DXF_WORK_FILE, std::string(DXF_WORK_LINE_BYTES + 1, 'x') + "\r\nEND ***** \r\n");
    EXPECT_EQ(testing_support::failure_of(AUTOCAD_CHANGE), "行が長すぎます（65536 バイトまで）：tempDXF.$$$ (1 行目)");
    EXPECT_EQ(read_bytes(drawing()), "old drawing\r\n");
    remove_dxf_work_file();
}
