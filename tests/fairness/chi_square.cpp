/*
 * Computes Pearson's statistic from observed and expected counts and turns a statistic into its
 * upper-tail probability. ChiSquarePValue halves both arguments and picks the gamma expansion that
 * converges quickly there.
 */
#include "tests/fairness/chi_square.h"

#include <cmath>
#include <cstddef>

namespace quorvel::fairness {
namespace {

// The regularised incomplete gamma functions: a series for P below a + 1, a continued
// fraction (modified Lentz) for Q above, each to double precision.
double LowerRegularisedGamma(double a, double x) {
  double term = 1.0 / a;
  double sum = term;
  for (int n = 1; n < 10000 && std::abs(term) > std::abs(sum) * 1e-16; ++n) {
    term *= x / (a + n);
    sum += term;
  }
  // Adding logarithms before the single exp keeps x^a and Gamma(a) from overflowing when a is
  // large.
  return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

double UpperRegularisedGamma(double a, double x) {
  constexpr double kTiny = 1e-300;
  double b = x + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < 10000; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    // A zero here would make the division below fail, so a tiny value stands in.
    if (std::abs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double delta = d * c;
    h *= delta;
    if (std::abs(delta - 1) < 1e-16) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

}  // namespace

double ChiSquarePValue(double statistic, int dof) {
  if (statistic <= 0) return 1;
  const double a = dof / 2.0;
  const double x = statistic / 2;
  // For 14 dof, a = 7: a statistic of 7.790 gives x = 3.895, below 8, and takes the series; 29.141
  // gives 14.5705 and takes the fraction.
  return x < a + 1 ? 1 - LowerRegularisedGamma(a, x) : UpperRegularisedGamma(a, x);
}

double ChiSquare(std::span<const double> observed, std::span<const double> expected) {
  double sum = 0;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    const double d = observed[i] - expected[i];
    // Each expected count must be non-zero; 12 observed against 10 expected adds 0.4.
    sum += d * d / expected[i];
  }
  return sum;
}

}  // namespace quorvel::fairness
