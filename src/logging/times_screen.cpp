#include "logging/times_screen.h"

#include <algorithm>

#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "toolkit/form_controllers.h"
#include "toolkit/form_screen.h"

namespace logging {

namespace {

constexpr const char* title = "  Ｖｅｌｍｏ / 地下水検層（検層時間）/ 入力形式の選択　";

int time_items(const LOGGING_DATA_SET& ds) { return std::min(ds.TIME_COUNT, MAX_TIME_INDEX); }

}  // namespace

toolkit::FORM_ITEMS times_form(const LOGGING_DATA_SET& ds) {
    toolkit::FORM_ITEMS form;
    for (int k = 1; k <= time_items(ds); ++k)
        form.add_line("(" + std::to_string(k) + ") 検層時間（分）", "       ###### ",
                      ds.TIME_CAPTIONS[static_cast<std::size_t>(k)], 20, 3 + k, 40, 3 + k,
                      {"　検層時間（分）を 入力 ／ 修正 してください。",
                       "  ただし・ＢＧ および ０分(投入直後)を除いて下さい。", "        ・「分」は記述しないで下さい",
                       "        ・番号が大きい方に大きい数値を入力のこと。"});
    return form;
}

std::vector<std::string> write_back_times(const toolkit::FORM_ITEMS& form, LOGGING_DATA_SET& ds) {
    float previous = 0;
    for (int k = 1; k <= form.count(); ++k) {
        std::string& caption = ds.TIME_CAPTIONS[static_cast<std::size_t>(k)];
        caption = platform::trim(form.values[static_cast<std::size_t>(k)]);
        if (caption.empty()) return {"検層時間が入力されていない項目があります <hit anykey!!>"};
        // The data file holds each caption in double quotes.
        if (caption.find('"') != std::string::npos) return {"検層時間に「\"」は使えません <hit anykey!!>"};
        // Beyond SINGLE no order can hold it.
        const std::optional<float> v = platform::try_val_single(caption);
        if (!v || !(*v - previous > 0)) return {"検層時間の順位が逆、もしくは同じものがあります <hit anykey!!>"};
        previous = *v;
    }
    return {};
}

void TAVRIN_INPUT2(const std::string&, LOGGING_DATA_SET& ds, std::string& key) {
    if (ds.TIME_COUNT <= 0) return;
    auto& s = platform::screen();
    s.cls();
    s.color(7);
    toolkit::FORM_ITEMS form = times_form(ds);
    key = toolkit::run_input_screen(
        [&](std::string& k) {
            s.cls();
            toolkit::INP_SLM4(form, toolkit::page_exit_flags(), 6, title, toolkit::page_captions(), k);
        },
        [&](const std::string& k) {
            std::vector<std::string> fault = write_back_times(form, ds);
            if (k == "F1") fault.clear();
            return fault;
        });
}

}  // namespace logging
