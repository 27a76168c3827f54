// Natural-flow search: a second evaluation of two successive logging steps that models
// the dilution by an inflow Q together with a through-flow qn still carrying the salt,
// and looks for the qn at which both steps give the same Q. Times in seconds, flows in
// cc/s, volumes in cc; dilutions as fractions (0..1), not in %.
#pragma once

#include <functional>
#include <string>

namespace logging {

// Where a calculation shows how far it has come: a text, and whether it ends the line.
using Progress = std::function<void(const std::string& text, bool line_end)>;

inline constexpr float NO_CROSSING = -222;   // the two step flows do not cross
inline constexpr float NO_TOLERANCE = -999;  // no tolerance level gave a result

// The modelled dilution after t seconds, Q × (1 − e^(−(Q + qn) t / V)) / (Q + qn), and
// measured − model. A total flow of 0 or less models no dilution.
void S_TAVRO_CALC(float V, float t, float measured, float qn, float Q, float& model, float& residual);

// The Q that reproduces the measured dilution after t seconds at the through-flow qn.
void HASAMI_K_CALC(float V, float t, float measured, float qn, float& Q, float& status);

struct NaturalFlow {
    float qn = 0;         // the through-flow found
    float Q1 = 0;         // each step's inflow at qn
    float Q2 = 0;
    float Qm = 0;         // their mean
    float tolerance = 0;  // the tolerance that gave the result
    float status = 0;     // 0 found, NO_CROSSING, NO_TOLERANCE
};

// The through-flow qn at which the steps (t1, S1) and (t2, S2) give the same Q, trying the
// tolerances 0.0001, 0.001, 0.01 and 0.1 in turn; its marks go to progress.
NaturalFlow natural_flow_search(float V, float t1, float t2, float S1, float S2, const Progress& progress);

// natural_flow_search with its marks on the text screen.
void SIN_TAVRO_Q(float V, float t1, float t2, float S1, float S2, float& qn, float& Q1, float& Q2,
                 float& Qm, float& tolerance, float& status);

}  // namespace logging
