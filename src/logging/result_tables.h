// The two comma-separated result tables of a flow calculation, written side by side in
// one pass over the depth points: the flow table (".CSV") and the step table ("_2.CSV").
// Fixed-width fields, not quoted CSV: other tools read them by column. A value too wide
// for its field is written as "%" and its plain number text, and the row goes on.
#pragma once

#include <string>

#include "platform/text_file.h"

namespace logging {

class ResultTables {
public:
    // Creates folder + file_name + ".CSV" and "_2.CSV"; they appear when closed, and
    // tables dropped unclosed leave nothing behind.
    ResultTables(const std::string& folder, const std::string& file_name);
    ResultTables(const ResultTables&) = delete;
    ResultTables& operator=(const ResultTables&) = delete;

    // n is the step count: the number of times for method 1, otherwise 2.
    void write_headers(int flow_method, int n);

    // Opens the row of one depth point in both tables.
    void begin_rows(float depth, float bg, float rho0);
    // One step of the flow table: its time (or interval) in minutes, reading and inflow.
    void flow_step(float t, float rho, float q_step);
    // One pair of steps of the natural-flow search: times in seconds, readings, dilution
    // rates in %, and the search's mean flow in cc/min.
    void step_pair(float t_k, float rho_k, float s_k, float t_k1, float rho_k1, float s_k1,
                   double mean_flow);
    // Mean inflow (cc/min), area (cm²), gradient fraction, inflow (cc/s), K × i and K.
    void end_rows(float q, float area, float i, float q_per_second, float k_times_i, float k);

    // Puts both tables in place.
    void close();

private:
    platform::TextFile flow_file_;
    platform::TextFile step_file_;
};

}  // namespace logging
