// Dilution rate, inflow and permeability of each depth point of a logging run.
// Units: resistivity kΩ, time min, lengths cm, volume cc, Q cc/min, K cm/s, S and i in %.
// Every value is a SINGLE, rounded where the formulas store it, so the results match
// sheets printed by earlier versions to the last digit.
#pragma once

#include <string>

#include "logging/data_set.h"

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

namespace detail {
// QCALC_1 with its natural-flow switch given: 999 runs the natural-flow search for
// every pair of steps (methods other than 2) and fills the step table's columns.
void flow_calculation(const std::string& folder, LOGGING_DATA_SET& ds, int natural_flow_switch);
}  // namespace detail

}  // namespace logging
