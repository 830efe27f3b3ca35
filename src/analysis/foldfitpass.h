#pragma once

// The fold fit's passes over the readings: every pole's misfit from a cone, and the robust
// objective with the normal equations of a search step. A full well is 25,000 readings and a
// fit makes a dozen or more such passes, so they take the readings a block at a time and run
// each step over a whole block, which the compiler turns into vector code.

#include "analysis/smallmatrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace strativa::foldfitpass {

using smallmatrix::dot;
using smallmatrix::Mat3;
using smallmatrix::Vec3;

// The poles of the readings as three columns: x east, y north, z up.
struct Poles
{
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;

    std::size_t size() const { return x.size(); }
    Vec3 operator[](std::size_t i) const { return {x[i], y[i], z[i]}; }
};

// The upward poles of bedding planes of the given dips and azimuths (degrees).
Poles polesOf(std::span<const double> dips, std::span<const double> azimuths);

// The fit's parameters: the axis trend phi and plunge psi, and the cone's half-angle theta,
// all in radians.
struct Cone
{
    double phi;
    double psi;
    double theta;
};

// A direction of trend phi and plunge psi (radians), pointing down for a positive plunge.
inline Vec3 axisOf(double phi, double psi)
{
    return {std::cos(psi) * std::sin(phi), std::cos(psi) * std::cos(phi), -std::sin(psi)};
}

// A cone's axis and its derivatives with respect to phi and psi, from which each pole's misfit
// (the angle between the pole and the axis, less the half-angle) and its derivatives with
// respect to (phi, psi, theta) follow.
struct AxisFrame
{
    Vec3 a;
    Vec3 aPhi;
    Vec3 aPsi;

    explicit AxisFrame(const Cone &cone)
        : a(axisOf(cone.phi, cone.psi)), aPhi{std::cos(cone.psi) * std::cos(cone.phi),
                                              -std::cos(cone.psi) * std::sin(cone.phi), 0},
          aPsi{-std::sin(cone.psi) * std::sin(cone.phi), -std::sin(cone.psi) * std::cos(cone.phi),
               -std::cos(cone.psi)}
    {}

    // The cosine of the pole's angle from the axis.
    double cosine(const Vec3 &n) const { return std::clamp(dot(n, a), -1.0, 1.0); }
    // The derivatives of the misfit of a pole whose angle from the axis has the cosine u, by
    // way of d acos(u) / du. A pole on the axis itself has no defined slope; it is held finite.
    std::array<double, 3> jacobian(const Vec3 &n, double u) const
    {
        const double slope = -1 / std::sqrt(std::max(1 - u * u, 1e-12));
        return {slope * dot(n, aPhi), slope * dot(n, aPsi), -1};
    }
};

// The misfit of every pole from the cone, in radians.
void misfits(const Poles &poles, const Cone &cone, std::vector<double> &result);

// The biweight objective of the misfits less offset, in units of scale^2 c^2 / 6 (c the
// biweight's tuning constant): the sum of 1 - (1 - x^2)^3 over the readings the biweight keeps,
// x their misfit in units of c scale, and 1 for each of the others.
double biweightObjective(std::span<const double> misfits, double offset, double scale);

// The robust objective (sum of scale^2 rho(r / scale)) and the normal equations of its
// linearisation, J^T H J and J^T W r, for the parameters (phi, psi, theta), in one pass over
// the readings: a step of the search needs the objective where it lands, and the equations
// there if it is taken. H is the biweight's weight W for a reweighted step, or the slope of
// its psi for Newton's step.
struct Normal
{
    double cost = 0;
    Mat3 jtj{};
    std::array<double, 3> jtr{};
};

// What the pass works out besides the objective: the equations of a reweighted step, those
// of Newton's step, or none (a step too small to matter ends the search wherever it lands).
enum class Equations { Reweighted, Newton, None };

// Also leaves the misfit of every pole in residuals, for the scatter of the readings about the
// cone where the search ends.
Normal normalEquations(const Poles &poles, const Cone &cone, double scale, Equations kind,
                       std::vector<double> &residuals);

} // namespace strativa::foldfitpass
