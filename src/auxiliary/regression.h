// Least-squares fits of four two-parameter curves on transformed values, their
// evaluation, and the distance between two series. Series use entries 1..n.
#pragma once

#include <vector>

namespace auxiliary {

// Models: 1 y = A x + B, 2 y = A e^(B x), 3 y = A ln x + B, 4 y = A x^B.
// Error codes: 0 fitted, 1 no points, 2 degenerate data, 3 model 2 with a negative y.
void A_REG(const std::vector<float>& x, const std::vector<float>& y, int n, int model, float& A,
           float& B, float& R, int& error_code);
// y of the fitted curve at x; y keeps what it held where the model has no value.
void A_REGY(float x, int model, float A, float B, float& y);
// Root of the sum of squared differences, divided by n (0 for no entries).
void A_DIS_PARA(const std::vector<float>& p, const std::vector<float>& q, int n, float& D, float spare);

}  // namespace auxiliary
