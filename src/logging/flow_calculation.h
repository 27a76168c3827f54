// Dilution rate, inflow and permeability of each depth point of a logging run.
// Units: resistivity kΩ, time min, lengths cm, volume cc, Q cc/min, K cm/s, S and i in %.
// Every value is a SINGLE, rounded where the formulas store it, so the results match
// sheets printed by earlier versions to the last digit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "logging/data_set.h"
#include "logging/natural_flow.h"

namespace logging {

inline constexpr float SINGLE_PI = 3.1415927f;
inline constexpr float NO_MAX_FLOW = -1000;  // MAX_FLOW before any depth point

// Dilution rate S in % of the reading rho at time t, from the 0-minute reading rho0 and
// the background rho_w; never below -15, no upper limit.
void KISHAKU(float rho0, float rho, float rho_w, float& S);
// KISHAKU's S as a value.
float dilution_rate(float rho0, float rho, float rho_w);

// Inflow Q (cc/min) of one step of t minutes from rho0 to rho in the volume V. Readings
// that give no result (rho 0, rho_w = rho0, rho at or past the background, t 0) give 0.
void QCALC1(float V, float rho, float rho_w, float rho0, float t, float& Q);

// Water volume V (cc) of an interval L cm long in a pipe of inner diameter D cm.
void VLM0(float D, float L, float& V);

// The flow interval length L in cm: the distance of depth points 1 and 2, or the depth
// pitch when there are fewer than two points or they coincide; never negative.
float interval_length(const LOGGING_DATA_SET& ds);

// Fills FLOWS, PERMEABILITIES, K_TIMES_I (1..DEPTH_POINTS) and MAX_FLOW by FLOW_METHOD,
// using TIME_CAPTION_COUNT times, and writes folder + FILE_NAME + ".CSV" and "_2.CSV".
void QCALC_1(const std::string& folder, LOGGING_DATA_SET& ds);

// The method-2 calculation with the two times given: fills FLOWS, PERMEABILITIES and
// MAX_FLOW only, writes and shows nothing.
void QCALC0(LOGGING_DATA_SET& ds, float t1, float t2);

// The results of one depth point, with what its rows in the two tables show.
struct DepthFlow {
    struct Step {
        float t = 0;    // minutes (method 2: the second step's interval)
        float rho = 0;  // reading
        float q = 0;    // inflow of the step, cc/min
    };
    struct StepPair {  // two successive steps under the natural-flow search
        float t_k = 0, rho_k = 0, s_k = 0;
        float t_k1 = 0, rho_k1 = 0, s_k1 = 0;
        double mean_flow = 0;  // cc/min
    };
    float depth = 0, bg = 0, rho0 = 0;
    std::array<Step, MAX_TIME_INDEX> steps{};
    int step_count = 0;
    std::array<StepPair, MAX_TIME_INDEX> pairs{};
    int pair_count = 0;
    float q = 0;  // mean inflow, cc/min
    float area = 0, gradient = 0, q_per_second = 0, k = 0, k_times_i = 0;
};

struct FlowResults {
    int flow_method = 0;
    int step_count = 0;  // the tables' step columns
    std::vector<DepthFlow> depths;  // depth point d at index d - 1
};

// The calculation alone: shows nothing but its progress, writes no file. A switch of 999
// runs the natural-flow search for every pair of steps (methods other than 2).
FlowResults calculate_flows(const LOGGING_DATA_SET& ds, int natural_flow_switch, const Progress& progress);

// Puts the results in FLOWS, PERMEABILITIES, K_TIMES_I and MAX_FLOW.
void store_flows(const FlowResults& results, LOGGING_DATA_SET& ds);

// Writes folder + file_name + ".CSV" and "_2.CSV".
void write_result_tables(const FlowResults& results, const std::string& folder, const std::string& file_name);

namespace detail {
// QCALC_1 with its natural-flow switch given.
void flow_calculation(const std::string& folder, LOGGING_DATA_SET& ds, int natural_flow_switch);
}  // namespace detail

}  // namespace logging
