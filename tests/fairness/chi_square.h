#pragma once

#include <span>

namespace quorvel::fairness {

// P(X >= statistic) for X chi-square distributed with `dof` degrees of freedom.
double ChiSquarePValue(double statistic, int dof);

// Pearson's statistic of `observed` against `expected`, cell by cell (same length).
double ChiSquare(std::span<const double> observed, std::span<const double> expected);

}  // namespace quorvel::fairness
