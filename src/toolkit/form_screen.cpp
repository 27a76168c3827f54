#include "toolkit/form_screen.h"

#include <charconv>
#include <cmath>

#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "toolkit/form_controllers.h"
#include "toolkit/key_wait.h"

namespace toolkit {

std::vector<int> page_exit_flags() { return {0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }

std::vector<std::string> page_captions() {
    std::vector<std::string> captions(12);
    captions[1] = "前頁";
    captions[2] = "破棄";
    captions[11] = "次頁";
    return captions;
}

namespace {

// Runs `wait` with a close of the window taken as F2, which leaves a form or grid with
// every edit stored; true when the window was closed meanwhile.
bool closed_during(const std::function<void()>& wait) {
    platform::CloseAsKey close(platform::Key::f2);
    wait();
    return close.closed();
}

}  // namespace

bool run_page(const std::function<void(std::string& key)>& show, std::string& key) {
    for (;;) {
        const bool closed = closed_during([&] { show(key); });
        if (key != "F2" && !closed) return true;
        if (ask_discard()) {
            if (closed) throw platform::WindowClosed();
            key = "F2";
            return false;
        }
    }
}

void refuse(const std::vector<std::string>& lines) {
    auto& s = platform::screen();
    s.cls();
    s.color(7);
    s.print("");
    s.print("");
    for (const auto& line : lines) s.print(line);
    STOPKEY();
}

std::string run_input_screen(const std::function<void(std::string& key)>& show,
                             const std::function<std::vector<std::string>(const std::string& key)>& accept) {
    std::string key;
    for (;;) {
        if (!run_page(show, key)) return key;
        const std::vector<std::string> refusal = accept(key);
        if (refusal.empty()) return key;
        if (closed_during([&] { refuse(refusal); }) && ask_discard()) throw platform::WindowClosed();
    }
}

namespace {

// "0.25" as ".25", "-0.5" as "-.5", with the plain text's leading blank.
std::string plain_style(std::string t) {
    // The shortest exponent: "e+06" as "E6", "e-08" as "E-8".
    if (const auto e = t.find('e'); e != std::string::npos) {
        std::string exponent = t.substr(e + 1);
        const bool minus = exponent[0] == '-';
        exponent.erase(0, exponent.find_first_not_of("+-0"));
        t = t.substr(0, e) + "E" + (minus ? "-" : "") + (exponent.empty() ? "0" : exponent);
    }
    const bool negative = !t.empty() && t[0] == '-';
    std::string digits = negative ? t.substr(1) : t;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

bool reads_back(const std::string& text, float v) { return platform::try_val_single(text) == v; }

std::size_t shown_length(const std::string& text) { return platform::trim_left(text).size(); }

template <class... Format>
std::string chars(float v, Format... format) {
    char buf[128];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, format...);
    return plain_style(std::string(buf, r.ptr));
}

}  // namespace

std::optional<std::string> exact_number_text(float v, std::size_t longest) {
    if (!std::isfinite(v)) return std::nullopt;
    if (v == 0) return std::string(" 0");
    const std::string candidates[] = {platform::single_text(v), chars(v, std::chars_format::fixed),
                                      chars(v, std::chars_format::scientific)};
    for (const auto& t : candidates)
        if (shown_length(t) <= longest && reads_back(t, v)) return t;
    return std::nullopt;
}

std::string nearest_number_text(float v, std::size_t longest) {
    if (auto exact = exact_number_text(v, longest)) return *exact;
    if (!std::isfinite(v)) return " 0";
    std::string best = " 0";
    double best_error = std::fabs(static_cast<double>(v));
    auto consider = [&](const std::string& t) {
        const std::optional<float> read = platform::try_val_single(t);
        if (shown_length(t) > longest || !read) return;
        const double error = std::fabs(static_cast<double>(*read) - v);
        if (error < best_error) {
            best = t;
            best_error = error;
        }
    };
    for (int digits = 0; digits <= 9; ++digits) {
        consider(chars(v, std::chars_format::fixed, digits));
        consider(chars(v, std::chars_format::scientific, digits));
    }
    return best;
}

}  // namespace toolkit
