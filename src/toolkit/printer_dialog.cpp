#include "toolkit/printer_dialog.h"

#include <algorithm>

#include "platform/cp932.h"
#include "platform/screen.h"
#include "toolkit/form_controllers.h"

namespace toolkit {

namespace {

const std::vector<std::string> papers = {"A3", "A4", "A5", "B4", "B5"};
const std::string pdf_choice = "PDFファイル";
// The destinations share one row with the PDF choice.
constexpr std::size_t max_printers = 3;

std::string choice_list(const std::vector<std::string>& choices) {
    std::string list;
    for (const auto& c : choices) list += " " + c + " $";
    return list;
}

int position_of(const std::vector<std::string>& choices, const std::string& wanted, int otherwise) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (platform::equal_ignoring_case(choices[i], wanted)) return static_cast<int>(i) + 1;
    return otherwise;
}

}  // namespace

bool printer_dialog(platform::PrinterSettings& settings, platform::PrinterDialogKind kind) {
    std::vector<std::string> destinations{pdf_choice};
    std::vector<std::string> printers;
    for (const auto& name : platform::printer_names())  // "$" would split a choice in two
        if (name.find('$') == std::string::npos && printers.size() < max_printers) printers.push_back(name);
    destinations.insert(destinations.end(), printers.begin(), printers.end());

    int destination = 1;
    if (!settings.to_pdf && !printers.empty())
        destination = settings.printer.empty() ? 2 : position_of(destinations, settings.printer, 2);

    // A cancelled set-up does not stop the printing: its F2 only drops the changes.
    const bool setup = kind == platform::PrinterDialogKind::setup;
    const std::string f2 = setup ? "戻す" : "中止";
    const std::string guide =
        setup ? "Ｆ２ 戻す：変更を取り消し、前の設定のまま印刷します。" : "Ｆ２ 中止：印刷しません。";

    FORM_ITEMS form;
    form.add_choice("出力先", choice_list(destinations), destination, 10, 5, 24, 5,
                    {"印刷する先を選んでください。", "PDFファイルはデータフォルダーに保存します。", guide});
    form.add_choice("用紙", choice_list(papers), position_of(papers, settings.paper, 2), 10, 7, 24, 7,
                    {"用紙の大きさを選んでください。", "", guide});
    form.add_choice("向き", " 縦 $ 横 $", settings.landscape ? 2 : 1, 10, 9, 24, 9,
                    {"用紙の向きを選んでください。", "", guide});

    std::vector<std::string> captions(12);
    captions[2] = f2;
    captions[11] = "確定";
    std::vector<int> flags(12, 0);
    flags[2] = -1;
    const std::string title = setup ? " 印刷の設定 " : " 印刷 ";
    std::string key;
    platform::screen().cls();
    INP_SLM3(form, flags, 6, title, captions, key);
    platform::screen().cls();
    if (key == "F2" || key == "F12") return false;  // F12 ends the form by F2's exit flag

    const auto pick = [](int chosen, std::size_t count) {
        return static_cast<std::size_t>(std::clamp(chosen, 1, static_cast<int>(count))) - 1;
    };
    const std::size_t d = pick(form.choices[1], destinations.size());
    settings.to_pdf = d == 0;
    if (d > 0) settings.printer = destinations[d];
    settings.paper = papers[pick(form.choices[2], papers.size())];
    settings.landscape = form.choices[3] == 2;
    return true;
}

void install_printer_dialog() { platform::set_printer_dialog(printer_dialog); }

}  // namespace toolkit
