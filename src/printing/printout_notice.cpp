#include "printing/printout_notice.h"

#include "platform/cp932.h"
#include "platform/file_system.h"
#include "platform/screen.h"

namespace printing {

namespace {

RunOutputs*& current_run() {
    static RunOutputs* run = nullptr;
    return run;
}

// The folder part of a path, without its last separator; the current folder for a bare name.
std::string folder_of(const std::string& path) {
    const auto sep = path.rfind(platform::PATH_SEP);
    if (sep == std::string::npos) return platform::current_folder();
    return sep == 0 ? path.substr(0, 1) : path.substr(0, sep);
}

void show_run() { platform::screen().show_in_title(current_run()->message()); }

}  // namespace

RunOutputs::RunOutputs() : outer_(current_run()) { current_run() = this; }

RunOutputs::~RunOutputs() { current_run() = outer_; }

void RunOutputs::add(const std::string& kind, const std::string& place) {
    for (Group& g : groups_)
        if (g.kind == kind && g.place == place) {
            ++g.count;
            return;
        }
    groups_.push_back({kind, place, 1});
}

void RunOutputs::kept(const std::string& kind, const std::string& folder) {
    std::string place = folder;
    if (place.size() > 1 && place.back() == platform::PATH_SEP) place.pop_back();
    add(kind, place);
}

void RunOutputs::printed(const std::string& printer) { add("", printer); }

std::string RunOutputs::message() const {
    std::string text;
    for (const Group& g : groups_) {
        if (!text.empty()) text += "、";
        const std::string count = std::to_string(g.count) + " 件を";
        text += g.kind.empty() ? count + "印刷しました：" + g.place : g.kind + " " + count + "保存しました：" + g.place;
    }
    return text;
}

void announce_printout(const platform::PrintResult& result, int row) {
    if (result.message.empty()) return;
    platform::Screen& s = platform::screen();
    if (RunOutputs* run = current_run()) {
        if (result.printed) run->printed(result.printer);
        else run->kept("PDF", folder_of(result.pdf_path));
        show_run();
    } else {
        s.show_in_title(result.message);
    }
    s.locate(0, row, false);
    s.color(7);
    s.print(platform::fit_width(result.message, 79), false);
}

void announce_kept_file(const std::string& kind, const std::string& folder) {
    if (!current_run()) return;
    current_run()->kept(kind, folder);
    show_run();
}

}  // namespace printing
