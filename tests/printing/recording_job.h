// A print job that writes down every call instead of printing, for the printers' tests.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/number_text.h"
#include "printing/print_surface.h"

namespace printing {

class RecordingJob : public PrintJob {
public:
    explicit RecordingJob(std::vector<std::string>& calls, bool accept_dialogs = true)
        : calls_(calls), accept_(accept_dialogs) {}

    void select_printer(const std::string& name) override { add("printer \"" + name + "\""); }
    bool setup_dialog() override { return add("setup dialog"), accept_; }
    bool print_dialog() override { return add("print dialog"), accept_; }
    void set_landscape(bool landscape) override { add(landscape ? "landscape" : "portrait"); }
    void start_doc(const std::string& name) override { add("doc " + name); }
    void start_page() override { add("page"); }
    void end_page() override { add("end page"); }
    platform::PrintResult end_doc() override {
        add("end doc");
        return {};
    }
    void scale_mode(int mode) override { add("scale " + std::to_string(mode)); }
    void font_name(const std::string& name) override { add("font " + name); }
    void font_size(double points) override { add("size" + n(points)); }
    void pen_width(double units) override { add("pen" + n(units)); }
    void line_style(int style) override { add("style " + std::to_string(style)); }
    void line(double x1, double y1, double x2, double y2, int colour) override {
        add("line" + n(x1) + n(y1) + n(x2) + n(y2) + " c" + std::to_string(colour));
    }
    void box(double x1, double y1, double x2, double y2, int colour) override {
        add("box" + n(x1) + n(y1) + n(x2) + n(y2) + " c" + std::to_string(colour));
    }
    void filled_box(double x1, double y1, double x2, double y2, int fill, int outline) override {
        add("filled" + n(x1) + n(y1) + n(x2) + n(y2) + " c" + std::to_string(fill) + " c" + std::to_string(outline));
    }
    void circle(double cx, double cy, double r, int colour, double aspect, double start, double end) override {
        add("circle" + n(cx) + n(cy) + " r" + n(r) + " c" + std::to_string(colour) + n(aspect) + n(start) + n(end));
    }
    void move_to(double x, double y) override { add("at" + n(x) + n(y)); }
    void print_text(const std::string& text) override { add("text " + text); }

    // Plain number text of the value as a SINGLE: " 225", " 387.5".
    static std::string n(double v) { return platform::single_text(float(v)); }

private:
    void add(const std::string& call) { calls_.push_back(call); }
    std::vector<std::string>& calls_;
    bool accept_;
};

// Installs recording jobs for the life of the object.
class RecordedPrinting {
public:
    explicit RecordedPrinting(bool accept_dialogs = true) {
        set_print_job_factory([this, accept_dialogs] { return std::make_unique<RecordingJob>(calls, accept_dialogs); });
    }
    ~RecordedPrinting() { set_print_job_factory({}); }
    std::vector<std::string> calls;
    // The calls that start with `prefix`.
    std::vector<std::string> with(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
};

}  // namespace printing
