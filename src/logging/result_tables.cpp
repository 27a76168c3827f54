#include "logging/result_tables.h"

#include <vector>

#include "platform/number_text.h"
#include "platform/text_file.h"

namespace logging {

using platform::picture;

namespace {

constexpr const char* row_start = " ###.## , ###.## , ###.## , ";
constexpr const char* flow_step_field = " ###.## , ###.## , ###.### , ";
constexpr const char* step_field = " ##### , ###.## , ###.### , ";
constexpr const char* value_field = " ###.### , ";

std::string fields(const char* pattern, float a, float b, float c) {
    return picture(pattern, std::vector<platform::PictureValue>{a, b, c});
}

std::string step_heading(char value_letter, int k) {
    const std::string digits = std::to_string(k);
    return " T" + digits + ", Dat" + digits + ", " + value_letter + digits + ",";
}

}  // namespace

ResultTables::ResultTables(const std::string& folder, const std::string& file_name)
    : flow_file_(folder + file_name + ".CSV", platform::FileMode::output),
      step_file_(folder + file_name + "_2.CSV", platform::FileMode::output) {}

void ResultTables::write_headers(int flow_method, int n) {
    std::string flow = " 深度 , BG , Dat0 , ";
    std::string step = flow;
    if (flow_method == 2) {
        flow += " T1 , Dat1 , Q1 , ";
        flow += " T2 , Dat2 , Q2 , ";
    } else {
        for (int k = 1; k <= n; ++k) flow += step_heading('Q', k);
        for (int k = 1; k <= n - 1; ++k) {
            step += step_heading('S', k);
            step += step_heading('S', k + 1);
            step += " Qout , ";
        }
    }
    // The headings "Q" and "V" name q (cc/s) and K × i (cm/s).
    flow += " Qave , ";
    flow += "   A , ";
    flow += "   i , ";
    flow += "   Q , ";
    flow += "   V , ";
    flow += "   K   ";
    flow_file_.print_line(flow);
    step_file_.print_line(step);
}

void ResultTables::begin_rows(float depth, float bg, float rho0) {
    const std::string start = fields(row_start, depth, bg, rho0);
    flow_file_.print_text(start);
    step_file_.print_text(start);
}

void ResultTables::flow_step(float t, float rho, float q_step) {
    flow_file_.print_text(fields(flow_step_field, t, rho, q_step));
}

void ResultTables::step_pair(float t_k, float rho_k, float s_k, float t_k1, float rho_k1, float s_k1,
                             double mean_flow) {
    step_file_.print_text(fields(step_field, t_k, rho_k, s_k));
    step_file_.print_text(fields(step_field, t_k1, rho_k1, s_k1));
    step_file_.print_text(picture(value_field, mean_flow));
}

void ResultTables::end_rows(float q, float area, float i, float q_per_second, float k_times_i, float k) {
    std::string rest = picture(value_field, q);
    rest += picture(value_field, area);
    rest += picture(value_field, i);
    rest += picture(value_field, q_per_second);
    rest += picture(" ##.###### , ", k_times_i);
    rest += picture(" ##.###### ", k);
    flow_file_.print_line(rest);
    step_file_.print_line();
}

void ResultTables::close() {
    flow_file_.complete();
    step_file_.complete();
}

}  // namespace logging
