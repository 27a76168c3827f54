// Shows the auxiliary forms in the window with sample items, figures and graphs.
// `aux_forms_preview [FORM [FILE.png] [large]]`, FORM one of the names in `forms` below;
// without FORM every form in turn. With FILE.png the image is saved once the form waits for
// its first key, and the form is left; without it the form runs until Esc, F1 or F2 (F3
// beside a graph).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>
#include <utime.h>

#include "auxiliary/batch_ordering.h"
#include "auxiliary/batch_selection.h"
#include "auxiliary/captions.h"
#include "auxiliary/figure_forms.h"
#include "auxiliary/grid_variants.h"
#include "auxiliary/point_tables.h"
#include "auxiliary/figures.h"
#include "common/globals.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/sdl_backend.h"
#include "platform/text_file.h"
#include "preview_main.h"

namespace {

using toolkit::FORM_ITEMS;

const char* const forms[] = {"slm5",     "slm6",     "slm7",     "slm8-1",  "slm8-2", "slm8-3",
                             "slm8-4",   "colum003", "colum004", "colum007", "prnsort", "fselect"};

// The SDL window that, when a PNG is asked for, saves the image at the form's first key
// wait and then presses Esc.
class ShotWindow : public PassingWindow<platform::SdlBackend> {
public:
    explicit ShotWindow(std::string png) : png_(std::move(png)) {}
    void serve_events(platform::Keyboard& keyboard) override {
        inner_.serve_events(keyboard);
        if (png_.empty() || taken_) return;
        taken_ = true;
        platform::screen().save_png(png_);
        keyboard.press(platform::Key::escape);
    }

private:
    std::string png_;
    bool taken_ = false;
};

std::string folder() {
    static const std::filesystem::path p = [] {
        auto d = std::filesystem::temp_directory_path() / ("aux_forms_preview." + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return p.string() + "/";
}

FORM_ITEMS anchor_items() {
    FORM_ITEMS f;
    f.add_line("設計アンカー力 (kN)", "#####.#", " 350", 0, 0, 0, 0,
               {"アンカー１本あたりの設計アンカー力を入力します。", "引張り材の許容引張り力以下とします。", ""});
    f.add_line("アンカー傾角 α (度)", "###.#", " 25", 0, 0, 0, 0,
               {"水平面からのアンカーの傾角です。", "通常は 10 度から 45 度の範囲です。", ""});
    f.add_line("すべり面傾角 θ (度)", "###.#", " 20", 0, 0, 0, 0, {"すべり面の平均傾角を入力します。", "", ""});
    f.add_line("定着長 (m)", "###.##", " 4.5", 0, 0, 0, 0, {"定着体の長さです。", "", ""});
    f.add_line("水平間隔 (m)", "###.##", " 2.0", 0, 0, 0, 0, {"アンカーの水平方向の配置間隔です。", "", ""});
    f.add_choice("地盤の種類", " 砂質土 $ 粘性土 $ 岩盤 $", 1, 0, 0, 0, 0,
                 {"定着地盤の種類を選びます。", "←→ で選択します。", ""});
    f.add_choice("計算方法", " 標準 $ 詳細 $", 2, 0, 0, 0, 0, {"安定計算の方法を選びます。", "", ""});
    return f;
}

FORM_ITEMS curve_items() {
    FORM_ITEMS f;
    f.add_line("Ｘ最小", "#####", " 0", 0, 0, 0, 0, {"グラフの横軸の最小値です。", "", ""});
    f.add_line("Ｘ最大", "#####", " 100", 0, 0, 0, 0, {"グラフの横軸の最大値です。", "", ""});
    f.add_line("Ｙ最小", "#####", " 0", 0, 0, 0, 0, {"グラフの縦軸の最小値です。", "", ""});
    f.add_line("Ｙ最大", "#####", " 50", 0, 0, 0, 0, {"グラフの縦軸の最大値です。", "", ""});
    f.add_choice("線種", " 実線 $ 破線 $", 1, 0, 0, 0, 0, {"曲線の線種を選びます。", "", ""});
    return f;
}

FORM_ITEMS mesh_items() {
    FORM_ITEMS f;
    const char* rows[][2] = {{"解析名", "&        &"}, {"ケース", "###"},     {"左端 X", "####.#"},
                             {"右端 X", "####.#"},   {"下端 Y", "####.#"},  {"上端 Y", "####.#"},
                             {"X 間隔", "###.#"},    {"Y 間隔", "###.#"},   {"水位 Y", "####.#"},
                             {"透水係数", "##.##^^^^"}};
    const char* values[] = {"SLOPE-1", " 1", " 20", " 70", " 5", " 30", " 5", " 5", " 22", " 1E-04"};
    for (int i = 0; i < 10; ++i)
        f.add_line(rows[i][0], rows[i][1], values[i], 0, 0, 0, 0, {"解析領域の矩形と分割を入力します。", "", ""});
    f.add_choice("境界", " 固定 $ 自由 $", 1, 0, 0, 0, 0, {"下端の境界条件です。", "", ""});
    f.add_choice("出力", " 画面 $ 印刷 $", 1, 0, 0, 0, 0, {"結果の出力先です。", "", ""});
    return f;
}

// A slope with an anchor and its marks, as a figure file.
std::string slope_figure() {
    const std::string path = folder() + "SLOPE.FIG";
    auxiliary::RecordList list = auxiliary::new_record_list();
    auxiliary::INDATA_2(list);
    list[27] = R"(Mk-4\ 6\ 0\ \ 0\ 42\ 120\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)";
    list[28] = R"(Box2\ 2\ 0\ \ 0\ 110\ 60\ 128\ 68\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)";
    list[29] = R"(Num\ 3\ 0\ \ 20.5\ 20\ 150\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\ 0\)";
    platform::open_file(1, path, platform::FileMode::output);
    for (int i = 1; !list[static_cast<std::size_t>(i)].empty(); ++i) platform::print_line(1, list[static_cast<std::size_t>(i)]);
    platform::close_file(1);
    return path;
}

// Two curves fitted into the graph of x 0..100, y 0..50.
std::vector<std::string> curve_figures() {
    std::vector<std::string> files(31);
    std::vector<float> x{0}, y{0}, y2{0};
    for (int i = 0; i <= 40; ++i) {
        x.push_back(i * 2.5f);
        y.push_back(25 + 20 * std::sin(i * 0.16f) * std::exp(-0.02f * i));
        y2.push_back(5 + 0.004f * (i * 2.5f) * (i * 2.5f));
    }
    files[1] = folder() + "CURVE1.FIG";
    files[2] = folder() + "CURVE2.FIG";
    auxiliary::XYDATA(files[1], 4, "0", x, y, 41, 0, 100, 0, 50);
    auxiliary::XYDATA(files[2], 6, "2", x, y2, 41, 0, 100, 0, 50);
    return files;
}

toolkit::GridCells<std::string> point_cells(int rows) {
    toolkit::GridCells<std::string> cells(static_cast<std::size_t>(rows) + 1, std::vector<std::string>(3));
    const float x[] = {0, 12, 25, 38, 50, 63, 75, 88, 100}, y[] = {30, 33, 31, 26, 20, 17, 18, 22, 24};
    for (int i = 0; i < 9 && i < rows; ++i) {
        cells[static_cast<std::size_t>(i) + 1][1] = platform::trim(platform::single_text(x[i]));
        cells[static_cast<std::size_t>(i) + 1][2] = platform::trim(platform::single_text(y[i]));
    }
    return cells;
}

// Data files of a batch output: each with its title in the second field, dated a minute
// apart on one day, so that the listing shows the same times on every run.
std::string data_folder() {
    const std::string d = folder() + "DATA/";
    std::filesystem::create_directories(d);
    const char* titles[] = {"No.1 観測井/2026", "No.2 観測井", "No.3 揚水井/追加", "B-4 試錐孔", "B-5 試錐孔"};
    for (int i = 0; i < 5; ++i) {
        const std::string file = d + "W-0" + std::to_string(i + 1) + ".TVZ";
        platform::open_file(1, file, platform::FileMode::output);
        platform::print_line(1, std::string("\"W-0") + std::to_string(i + 1) + "\",\"" + titles[i] + "\"");
        platform::close_file(1);
        std::tm day{};
        day.tm_year = 2026 - 1900;
        day.tm_mon = 6;
        day.tm_mday = 1;
        day.tm_hour = 9;
        day.tm_min = i;
        day.tm_isdst = -1;
        const utimbuf times{std::mktime(&day), std::mktime(&day)};
        ::utime(platform::os_path(file).c_str(), &times);
    }
    return d;
}

void run(const std::string& form) {
    std::string key;
    if (form == "colum003") {
        auto cells = point_cells(12);
        auxiliary::INP_COLUM003(slope_figure(), 12, "すべり面の座標", "すべり面の点を左から順に入力します。",
                                "Ｆ３で Enter の進む向きを切り替えます。", "", cells, 0.7f, 2, 60, key);
        return;
    }
    if (form == "colum004") {
        auto cells = point_cells(12);
        std::string mode;
        std::vector<std::string> files = curve_figures();
        files[2].clear();
        auxiliary::INP_COLUM004(files, 2, 12, 0, 100, 0, 50, "地層線の入力", "地層線の点を入力します。",
                                "Ｆ３で描き直し、Ｆ５で他の地層に移ります。", "", cells, mode);
        return;
    }
    if (form == "colum007") {
        toolkit::GridCells<std::string> cells(16, std::vector<std::string>(5));
        for (int r = 1; r <= 15; ++r) {
            cells[static_cast<std::size_t>(r)][1] = "GL-" + std::to_string(r);
            cells[static_cast<std::size_t>(r)][2] = std::to_string(r * 1.5).substr(0, 4);
            cells[static_cast<std::size_t>(r)][3] = std::to_string(12 + r % 4);
            cells[static_cast<std::size_t>(r)][4] = r % 3 ? "砂質土" : "粘性土";
        }
        int direction = 0, first = 2, visible = 10;
        std::vector<std::string> captions = auxiliary::page_captions();
        auxiliary::INP_COLUM007(direction, 8, 3, first, 4, visible, 15, 7, {0, -1, -1}, "地層の定数",
                                "＜入力＞", "　・深度は上から順に入力します。", "　・単位体積重量 (kN/m3)",
                                "　・土質名は全角４文字まで", "", {"", " 層名", " 深度", " 重量", " 土質"},
                                {"", " &     &", " ####.## ", " ###.# ", " &       &"}, cells, captions, key);
        return;
    }
    if (form == "prnsort") {
        std::string heading;
        int count = 2;
        std::vector<std::string> names{"", "W-03", "W-01"};
        std::vector<float> numbers{0, 1, 2};
        auxiliary::DATA_PRNSORT(data_folder(), "一括出力の順番", heading, "TVZ", count, names,
                                {"", "済", "済"}, numbers, key);
        return;
    }
    if (form == "fselect") {
        int count = 0;
        std::vector<std::string> names{"", "W-02", "B-5"};
        auxiliary::FSELECT_ALL(data_folder(), "検層", "TVZ", count, names, key);
        return;
    }
    if (form == "slm5") {
        FORM_ITEMS f = anchor_items();
        auxiliary::INP_SLM5(slope_figure(), f, "アンカー工の設計条件", 0.6f, 2.3f, 80.0f, key);
    } else if (form.rfind("slm8-", 0) == 0) {
        FORM_ITEMS f = anchor_items();
        auxiliary::INP_SLM8(form == "slm8-1" ? 1 : 0, form.back() - '0', f, "アンカー工の設計条件", 1, 0, 0, key);
    } else if (form == "slm6") {
        FORM_ITEMS f = curve_items();
        auxiliary::INP_SLM6(curve_figures(), 0, 100, 0, 50, f, "曲線の表示範囲", key);
    } else if (form == "slm7") {
        FORM_ITEMS f = mesh_items();
        auxiliary::INP_SLM7({}, 0, 100, 0, 40, f, "解析領域と分割", key);
    } else {
        platform::fail("unknown form: " + form);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string form = argc > 1 ? argv[1] : "";
    if (argc > 4 || (!form.empty() && std::find(std::begin(forms), std::end(forms), form) == std::end(forms))) {
        std::fprintf(stderr, "usage: aux_forms_preview [FORM [FILE.png] [large]]\n"
                             "FORM, or every one in turn when none is named:");
        for (const char* f : forms) std::fprintf(stderr, " %s", f);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::string png = argc > 2 ? argv[2] : "";
    return preview_main(argc, argv, [&] {
        // The figures and graphs are laid out above the explanation panel on the upper base line.
        common::SCREEN_BASE = 0;
        common::FONT_COVER_AREA = argc > 3 && std::string(argv[3]) == "large" ? 2 : 1;
        platform::Screen& s = platform::screen();
        s.replace_backend(std::make_unique<ShotWindow>(png));
        s.graphics().set_logging(false);
        s.set_cell_size(common::FONT_COVER_AREA);
        s.set_window_title("TAVRO auxiliary forms");
        s.grow_window();
        if (form.empty())
            for (const char* f : forms) run(f);
        else
            run(form);
        std::filesystem::remove_all(folder());
    });
}
