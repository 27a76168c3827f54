#include "logging/analysis_driver.h"

#include <memory>

#include "logging/options_file.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "plot/device.h"
#include "plot/spool.h"
#include "printing/printout_notice.h"
#include "toolkit/form_screen.h"
#include "toolkit/key_wait.h"

namespace logging {

namespace {

// Every drawing is landscape; the same value selects the printer's page area.
constexpr int ORIENTATION = 2;

template <class Step>
const Step& need(const Step& step, const std::string& what) {
    if (!step) platform::fail(what + "はまだ組み込まれていません");
    return step;
}

void load(const AnalysisSteps& steps, const std::string& folder, int mode, LOGGING_DATA_SET& ds) {
    if (mode == 1) need(steps.K_FILEIN, "取込ファイル（TVN）の読込み")(folder, ds);
    else if (mode == 2) need(steps.K_FILEIN2, "データファイル（TVZ）の読込み")(folder, ds);
}

// The four screens in a chain: F1 back one screen (out of the run from the header), F2
// out of the run, any other key on. True when the daily report was left forwards.
bool run_screens(const AnalysisSteps& steps, const std::string& folder, LOGGING_DATA_SET& ds, std::string& key) {
    const struct {
        const AnalysisSteps::Screen& screen;
        const char* what;
    } chain[] = {
        {steps.TAVRIN_INPUT1, "ヘッダー入力画面"},
        {steps.TAVRIN_INPUT2, "測定時間入力画面"},
        {steps.TAVRIN_INPUT3, "比抵抗入力画面"},
        {steps.TAVRIN_INPUT4, "試錐日報入力画面"},
    };
    constexpr int last = 4;
    int n = 1;
    while (n <= last) {
        need(chain[n - 1].screen, chain[n - 1].what)(folder, ds, key);
        if (n == 1) ds.DEPTH_POINTS = depth_point_count(ds.FIRST_DEPTH, ds.LAST_DEPTH, ds.DEPTH_PITCH);
        if (key == "F2") return false;
        if (key == "F1") {
            if (n == 1) return false;
            --n;
            continue;
        }
        // The header screen's own checks refuse these; the run depends on them all the same.
        if (n == 1 && !platform::is_plain_file_name(ds.FILE_NAME)) {
            toolkit::refuse({"ファイル名に使えない文字があります <hit anykey!!>"});
            continue;
        }
        if (n == 1 && ds.DEPTH_POINTS > MAX_SCREEN_DEPTHS) {
            toolkit::refuse({"深度 の 測定点数が " + std::to_string(MAX_SCREEN_DEPTHS) + " を超えています <hit anykey!!>"});
            continue;
        }
        ++n;
    }
    return true;
}

void make_drawing(const AnalysisSteps& steps, const std::string& folder, const LOGGING_DATA_SET& ds, int number,
                  const AnalysisSteps::Layout& layout, const AnalysisSteps::Composition& composition,
                  const std::string& what) {
    DrawingContext ctx = need(layout, what)(ds);
    need(composition, what);
    const std::string method = ds.OUTPUT_METHOD;
    if (method == "PRINTER") need(steps.GRAPHIC_OUTX, "図面の印刷");

    auto& screen = platform::screen();
    screen.cls();
    // Named before the plot opens: XDF creates its file on opening, DXF on closing.
    plot::set_drawing_identity({.folder = folder,
                                .name = ds.FILE_NAME + "_Tavro" + std::to_string(number),
                                .title = ds.FILE_NAME,
                                .date = platform::system_date(),
                                .note = "",
                                .author = DRAWING_AUTHOR});

    plot::P_OPEN(method);
    plot::P_INIT("A4");
    plot::PP_CHANGEXY(ORIENTATION == 1 ? 1 : 2);
    composition(folder, ds, ctx);
    if (method == "CONS:") {
        screen.print("<Hit AnyKey!!>");
        toolkit::STOPKEY();
    } else if (method == "PRINTER") {
        steps.GRAPHIC_OUTX("", "GRAPH", "", ORIENTATION, 0);
        plot::flush_spool_file();
        if (platform::file_exists(plot::GRAPH_SPOOL_FILE)) platform::delete_file(plot::GRAPH_SPOOL_FILE);
    }
    plot::P_CLOSE();
    if (method == "XDF" || method == "DXF") printing::announce_kept_file(method, folder);
}

}  // namespace

void MAIN_TAVRO(const AnalysisSteps& steps, const std::string& folder, int mode, std::string& name,
                std::string& key) {
    // Some 60 KB: kept off the stack.
    const auto owned = std::make_unique<LOGGING_DATA_SET>();
    LOGGING_DATA_SET& ds = *owned;
    ds.FILE_NAME = name;
    ds.FLOW_METHOD = 2;
    load_logging_options(folder, ds);
    ds.PIPE_DIAMETER = 4;
    load(steps, folder, mode, ds);
    unpack_settings(ds);

    const bool completed = run_screens(steps, folder, ds, key);
    name = ds.FILE_NAME;
    if (!completed) return;

    ds.TIME_T1 = platform::val_single(ds.TIME_CAPTIONS[1]);
    ds.TIME_T2 = platform::val_single(ds.TIME_CAPTIONS[2]);
    ds.PACKED_SETTINGS = pack_settings(ds);

    // The window title sums up where this run's printouts and drawing files went.
    printing::RunOutputs outputs;
    need(steps.K_FILEOUT, "データファイル（TVZ）の保存")(folder, ds);
    need(steps.K_PRNOUT, "データシート")(folder, ds);
    write_logging_options(folder, ds);
    ds.TIME_CAPTION_COUNT = time_caption_count(ds);
    need(steps.QCALC_1, "流量計算")(folder, ds);
    need(steps.K_PRNOT2, "計算シート")(folder, ds);
    if (ds.OUTPUT_METHOD == "PRINTER") need(steps.TAV_PRN, "シートの印刷")(folder, ds.FILE_NAME);

    make_drawing(steps, folder, ds, ds.OUTPUT_FORM, steps.first_drawing_layout, steps.draw_first_drawing, "解析図");
    make_drawing(steps, folder, ds, ENLARGED_DRAWING_NUMBER, steps.enlarged_drawing_layout,
                 steps.draw_enlarged_drawing, "拡大図");
}

void MAIN_TAVRO(const std::string& folder, int mode, std::string& name, std::string& key) {
    MAIN_TAVRO(analysis_steps(), folder, mode, name, key);
}

void pick_logging_file(const AnalysisSteps& steps, const std::string& title, const std::string& folder,
                       std::string& chosen) {
    need(steps.FSELECT_TAV, "地下水検層ファイルの選択")(title, folder, chosen);
}

}  // namespace logging
