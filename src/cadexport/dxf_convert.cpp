#include "cadexport/dxf_convert.h"

#include <string>
#include <vector>

#include "cadexport/drawing_text.h"
#include "cadexport/dxf_end.h"
#include "cadexport/dxf_entities.h"
#include "cadexport/dxf_head.h"
#include "cadexport/dxf_work_file.h"
#include "common/globals.h"
#include "platform/file_system.h"
#include "platform/screen.h"
#include "platform/text_file.h"

namespace cadexport {

namespace {

constexpr int MAX_CHAIN_POINTS = 10000;

// Axis mode "C" turns the paper's y over and shifts x by 300 mm.
float scaled_x(float x) { return static_cast<float>(static_cast<double>(x) * common::COL_SCALEX - 300); }
float scaled_y(float y) { return static_cast<float>(-static_cast<double>(y) * common::COL_SCALEY); }
float scaled(float v) { return static_cast<float>(static_cast<double>(v) * common::COL_SCALEX); }

// Consecutive line records with equal style, colour and width code, each starting where
// the one before ended, form one chain, written as one polyline when the chain breaks.
class ChainJoiner {
public:
    ChainJoiner() : x_(MAX_CHAIN_POINTS + 1), y_(MAX_CHAIN_POINTS + 1) {}

    void line(const DxfWorkRecord& r, bool axis_c) {
        float x1 = r.real[0], y1 = r.real[1], x2 = r.real[2], y2 = r.real[3];
        if (axis_c) {
            x1 = scaled_x(x1), x2 = scaled_x(x2), y1 = scaled_y(y1), y2 = scaled_y(y2);
        }
        const int style = r.integer[0], colour = r.integer[1], width = r.integer[2];
        if (open_ && style == style_ && colour == colour_ && width == width_ && x1 == end_x_ &&
            y1 == end_y_) {
            if (count_ == MAX_CHAIN_POINTS) {
                // A full chain is written and the run goes on from its last point.
                write();
                x_[1] = x_[MAX_CHAIN_POINTS];
                y_[1] = y_[MAX_CHAIN_POINTS];
                count_ = 1;
            }
            ++count_;
            x_[count_] = x2;
            y_[count_] = y2;
            continued_ = true;
        } else {
            if (open_) write();
            open_ = true;
            count_ = 2;
            x_[1] = x1, y_[1] = y1, x_[2] = x2, y_[2] = y2;
            style_ = style, colour_ = colour, width_ = width;
            continued_ = false;
        }
        end_x_ = x2;
        end_y_ = y2;
    }

    // At the end of the work file the last line record is the closing record: the
    // point it added is taken back and the chain written, or its own chain dropped.
    void finish() {
        if (open_ && continued_ && --count_ >= 2) write();
        open_ = false;
    }

private:
    void write() { AUTOCAD_LINE(style_, colour_, count_, x_, y_, width_); }

    std::vector<float> x_, y_;
    int count_ = 0;
    bool open_ = false;
    bool continued_ = false;
    int style_ = 0, colour_ = 0, width_ = 0;
    float end_x_ = 0, end_y_ = 0;
};

}  // namespace

namespace {

// Converts the work file's records, one line at a time, into entities of file number 8.
class WorkConverter {
public:
    // False once the terminator line is reached.
    bool line(std::string_view text) {
        DxfWorkRecord r = read_dxf_work_record(text);
        switch (r.kind) {
        case DxfWorkRecord::Kind::end:
            return false;
        case DxfWorkRecord::Kind::line:
            chain_.line(r, axis_c_);
            break;
        case DxfWorkRecord::Kind::circle:
            if (axis_c_) r.real[0] = scaled_x(r.real[0]), r.real[1] = scaled_y(r.real[1]);
            AUTOCAD_CIRCLE(r.real[0], r.real[1], r.real[2], r.real[3], r.real[4], r.integer[0],
                           r.integer[1]);
            break;
        case DxfWorkRecord::Kind::text:
            if (axis_c_) {
                r.real[0] = scaled_x(r.real[0]), r.real[1] = scaled_y(r.real[1]);
                r.real[2] = scaled(r.real[2]), r.real[3] = scaled(r.real[3]);
            }
            AUTOCAD_CHAR(r.real[0], r.real[1], r.real[2], r.real[3], 0, r.integer[1],
                         std::string(r.text));
            break;
        default:
            break;
        }
        return true;
    }
    void finish() { chain_.finish(); }

private:
    const bool axis_c_ = common::PLOT_AXIS == "C";
    ChainJoiner chain_;
};

}  // namespace

void AUTOCAD_CHANGE() {
    if (!common::DRAW_NAME.empty()) drawing_path(common::DRAW_FOLDER, common::DRAW_NAME, ".dxf");
    // Opened first: a missing work file leaves the old drawing untouched.
    DxfWorkReader work;
    platform::Screen& screen = platform::screen();
    screen.cls();
    screen.color(6);
    screen.locate(2, 2, false);
    screen.print(DXF_CHANGE_MESSAGE);
    start_dxf_head();
    const std::string path = drawing_path(common::DRAW_FOLDER, common::DRAW_NAME, ".dxf");
    // Head, entities and end go to one temporary file that replaces the old drawing only
    // when complete: a failure or a kill midway leaves the old drawing as it was.
    platform::open_file(DXF_FILE_NUMBER, path, platform::FileMode::output);
    const platform::FileNumberScope dropped_unless_closed(DXF_FILE_NUMBER);
    print_dxf_head(DXF_FILE_NUMBER);
    WorkConverter converter;
    std::string_view line;
    while (work.next_line(line) && converter.line(line)) {
    }
    converter.finish();
    print_dxf_end(DXF_FILE_NUMBER, common::DRAW_TITLE, common::DRAW_DATE, common::DRAW_NOTE, common::DRAW_AUTHOR);
    platform::close_file(DXF_FILE_NUMBER);
}

}  // namespace cadexport
