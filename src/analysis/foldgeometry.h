#pragma once

#include <QString>

#include <array>
#include <vector>

namespace strativa {

// The theoretical fold curve for a longitudinal direction of 0: 181 points, i = -90 .. 90,
// each the relative azimuth (-180..180) and dip of a bedding plane on the fold. Every point's
// pole makes the angle 90 + V/2 with an axis plunging P + V/2 towards the longitudinal
// direction: a great circle for a cylindrical fold (V = 0), a small circle for a conical one.
// The half i > 0 mirrors the half i < 0; i = 0 is the crest, of dip P.
struct CurveTemplate
{
    static constexpr int kHalf = 90;
    std::array<double, 2 * kHalf + 1> relAzimuth{};
    std::array<double, 2 * kHalf + 1> curveDip{};

    double azimuthAt(int i) const { return relAzimuth[i + kHalf]; }
    double dipAt(int i) const { return curveDip[i + kHalf]; }
};

CurveTemplate computeCurveTemplate(double plunge, double vertex);

// Apparent dip of a reading in the longitudinal direction L (positive when it dips towards L)
// and in the transverse direction L + 90. Degrees throughout.
struct ApparentDips
{
    double longitudinal;
    double transverse;
    // The tangents of the two, tan(dip) * cos(azimuth - direction): the slopes of the dips.
    double longitudinalSlope;
    double transverseSlope;
};
ApparentDips apparentDips(double dip, double azimuth, double longitudinal);
double longitudinalDip(double dip, double azimuth, double longitudinal);
double transverseDip(double dip, double azimuth, double longitudinal);

// L + 90, brought back into 0..360 when it passes 360.
double transverseDirection(double longitudinal);
// L on the -180..180 azimuth axis of the dip-versus-azimuth plot.
double signedDirection(double longitudinal);

// "Cylindrical Fold", "Normal Conical Fold" or "Reverse Conical Fold" for a vertex angle.
QString foldTypeLabel(double vertex);

// One step of an overlay: move the pen, draw a segment from the pen to the point, or draw the
// point alone. The overlays are drawn with the not-xor pen, so the exact sequence matters:
// the same sequence drawn again takes the overlay off.
struct PathStep
{
    enum Kind { Move, Line, Dot };
    Kind kind;
    double x;
    double y;
    bool operator==(const PathStep &) const = default;
};
using CurvePath = std::vector<PathStep>;

// The curve on the dip-versus-azimuth plot, with x the plotted azimuth (-180..180) and y the
// dip in degrees. Points beyond the dip limit are skipped; a curve crossing azimuth 180
// continues at the other edge as a new run. A flat cylinder (P = 0 and V = 0) is two vertical
// lines, at L + 90 and L - 90. Curves wider than one pixel draw each point once more.
CurvePath dvaCurvePoints(const CurveTemplate &curve, double longitudinal, double dipLimit,
                         bool flatCylinder, int curveWidth);

// Twips from the tangent plot's centre to its limit circle in the plot's window.
inline constexpr double kTangentRadius = 2880;

// The curve on the tangent plot, as offsets in twips from the plot's centre (north up, east
// right): a dip at the plot's limit lies 2880 twips out. Points beyond the limit are skipped.
// As on the other plot, only curves wider than one pixel draw each point once more: a thin
// segment already meets the next, and the point drawn again would take it off.
CurvePath tangentCurvePoints(const CurveTemplate &curve, double longitudinal, double limit,
                             int curveWidth);

} // namespace strativa
