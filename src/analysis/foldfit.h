#pragma once

#include "analysis/foldfitrobust.h"
#include "model/project.h"

#include <optional>
#include <span>

namespace strativa {

// The fold that best explains a set of readings, in the terms of the fold model: the
// longitudinal direction L, the plunge P and the vertex angle V, in degrees. On a fold of
// (L, P, V) every bedding plane's upward pole makes the angle 90 + V/2 with an axis that
// plunges P + V/2 towards L, which is how the theoretical curves are drawn; the fit finds the
// axis and the angle that bring the poles closest to such a cone.
struct FoldFit
{
    enum class Status {
        Fitted,
        TooFewReadings, // fewer than three
        NoAxis,         // the poles form a cluster, not a girdle: no fold axis is defined
        NotConverged,   // the conical search did not settle within its iterations
        NoCone          // the best cone is no fold: its vertex angle passes the fold range
    };
    Status status = Status::TooFewReadings;
    int readingCount = 0;
    double longitudinal = 0;
    double plunge = 0;
    double vertex = 0;
    // Root-mean-square angle between the poles and the fitted cone, in degrees.
    double rmsMisfit = 0;
    // Half-widths of the 95 % intervals, in degrees; none where the readings do not
    // determine the value (a cone fitted to a short arc, say).
    std::optional<double> longitudinalError;
    std::optional<double> plungeError;
    std::optional<double> vertexError;
    // Of the cone: the drop in the robust misfit from the best cylinder to it, weighed against
    // the price of its one extra parameter; none for a cylinder or where no cone was fitted.
    std::optional<foldfitrobust::ExtraParameterTest> extraParameter;
    int iterations = 0;

    bool fitted() const { return status == Status::Fitted; }
};

// The largest vertex angle a conical fold is taken to have. A cone much blunter or sharper
// than this fits poles that merely cluster (a small circle drawn round them), not a fold.
inline constexpr double kMaxFitVertex = 90;

struct FoldFits
{
    FoldFit cylindrical;
    FoldFit conical;
};

// Both fits to readings of the given dips and azimuths (degrees). The cylindrical fold's axis
// is the direction the poles are least spread along (the smallest eigenvector of their
// orientation matrix), its vertex 0; the conical fold then adjusts the axis and the cone's
// half-angle by least squares of the angular misfit, starting from the cylinder.
FoldFits fitFold(std::span<const double> dips, std::span<const double> azimuths);

// The fits to the readings drawn on the dip-versus-azimuth plot: those of the depth window
// that pass the filter and lie within its dip limit, with the values shown (smoothed while
// smoothing is on).
FoldFits fitFold(const Project &project);

// What the fit says instead of numbers when it has none: empty for a fitted model.
QString foldFitProblem(const FoldFit &fit);

// Whether the readings call for a cone: its drop in misfit from the best cylinder pays for its
// extra parameter by Schwarz's criterion, and its vertex angle differs from 0 by more than its
// 95 % interval, so that the verdict never contradicts the interval shown.
bool conicalWarranted(const FoldFits &fits);

// Which model the readings call for, in a sentence: the reason where nothing was fitted, the
// cylinder where the cone is not warranted, else "the readings call for a conical fold".
QString foldFitVerdict(const FoldFits &fits);

// The model a fit proposes, to the tenth of a degree: the fit is rarely surer than that.
FoldModel foldModelOf(const FoldFit &fit);

// An azimuth brought into 0..360; one a rounding below 360 is north, 0.
double wrapDegrees(double degrees);

// Both fits as a table for scripts: a header line, then a line for each model with L, P, V,
// their 95 % half-intervals, the RMS misfit and the number of readings, separated by blanks;
// a value the fit does not give is "-".
QString foldFitTable(const FoldFits &fits);

} // namespace strativa
