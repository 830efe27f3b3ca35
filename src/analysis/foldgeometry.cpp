/*
 * Computes the theoretical fold curve for a plunge and vertex angle and turns it into pen steps
 * for the two plots, along with apparent dips and the direction helpers. computeCurveTemplate
 * fills a template for longitudinal direction 0, mirroring its second half from the first.
 * dvaCurvePoints and tangentCurvePoints then read that template through azimuthAt and dipAt and
 * shift it by the longitudinal direction, so one template serves any L. The dip-versus-azimuth
 * path uses signedDirection to place L on its -180..180 axis and splits the curve where it leaves
 * that range.
 */
#include "foldgeometry.h"

#include <cmath>

namespace strativa {

namespace {

constexpr double kPi = 3.14159265358979;

double radians(double degrees)
{
    return degrees * kPi / 180;
}
double degrees(double radians)
{
    return radians * 180 / kPi;
}

} // namespace

CurveTemplate computeCurveTemplate(double plunge, double vertex)
{
    CurveTemplate curve;
    // c comes from half the vertex angle and is 0 for a cylindrical fold (V = 0).
    const double c = -2 * std::tan(radians(vertex / 2));
    // q is the axis plunge P + V/2 in radians, the axis named in the template's description.
    const double q = radians(plunge + vertex / 2);
    // Only the half i = -90 .. 0 is computed; t runs from 90 degrees down to 0.
    for (int i = -CurveTemplate::kHalf; i <= 0; ++i) {
        const double t = radians(-i);
        const double a = -std::sin(t) * std::sin(t);
        const double b = 2 * a;
        const double d = 2 * std::sqrt(1 - a * a);
        const double e = d * std::sin(q) + c * std::cos(q);
        const double f = -d * std::cos(q) + c * std::sin(q);
        // Example at the crest, i = 0, with P = 30 and V = 0: a = b = 0, d = 2, e = 2 sin 30 = 1,
        // f = -2 cos 30 = -1.732 and g = 1. The azimuth is then atan(0) = 0 and the dip is -atan(1
        // / -1.732) = 30, the plunge.
        const double g = std::sqrt(b * b + e * e);
        // e and f vanish where the curve is vertical: the defaults stand for those points.
        double azimuth = -90;
        if (e != 0)
            azimuth = degrees(std::atan(b / e));
        // atan gives -90..90. A positive result is moved to the back half, so this half's azimuths
        // lie in -180..0.
        if (azimuth > 0)
            azimuth -= 180;
        double dip = 90;
        if (f != 0)
            dip = -degrees(std::atan(g / f));
        curve.relAzimuth[i + CurveTemplate::kHalf] = azimuth;
        curve.curveDip[i + CurveTemplate::kHalf] = dip;
    }
    // Must run after the first loop, since it copies from it: each i > 0 gets the negated azimuth
    // and the same dip as -i.
    for (int i = 1; i <= CurveTemplate::kHalf; ++i) {
        curve.relAzimuth[i + CurveTemplate::kHalf] = -curve.azimuthAt(-i);
        curve.curveDip[i + CurveTemplate::kHalf] = curve.dipAt(-i);
    }
    return curve;
}

ApparentDips apparentDips(double dip, double azimuth, double longitudinal)
{
    // The apparent dip towards a direction is atan(tan(dip) * cos(azimuth - direction)); the
    // cosine towards L + 90 is the sine towards L, so one tangent and one sine and cosine serve
    // both. The plot of a full well computes this 25000 times at every redraw.
    const double tangent = std::tan(radians(dip));
    const double relative = radians(azimuth - longitudinal);
    const double longitudinalSlope = tangent * std::cos(relative);
    const double transverseSlope = tangent * std::sin(relative);
    return {degrees(std::atan(longitudinalSlope)), degrees(std::atan(transverseSlope)),
            longitudinalSlope, transverseSlope};
}

double longitudinalDip(double dip, double azimuth, double longitudinal)
{
    return apparentDips(dip, azimuth, longitudinal).longitudinal;
}

double transverseDip(double dip, double azimuth, double longitudinal)
{
    return apparentDips(dip, azimuth, longitudinal).transverse;
}

double transverseDirection(double longitudinal)
{
    const double t = longitudinal + 90;
    // Only one 360 is taken off, and exactly 360 stays: L = 300 gives 30, while L = 270 gives 360.
    return t > 360 ? t - 360 : t;
}

double signedDirection(double longitudinal)
{
    // Example: 270 becomes -90, and 180 stays 180.
    return longitudinal > 180 ? longitudinal - 360 : longitudinal;
}

QString foldTypeLabel(double vertex)
{
    // Only an exact 0 is cylindrical; any other value is conical, normal or reverse by its sign.
    if (vertex == 0)
        return QStringLiteral("Cylindrical Fold");
    return vertex < 0 ? QStringLiteral("Reverse Conical Fold")
                      : QStringLiteral("Normal Conical Fold");
}

CurvePath dvaCurvePoints(const CurveTemplate &curve, double longitudinal, double dipLimit,
                         bool flatCylinder, int curveWidth)
{
    CurvePath path;
    // ls moves the template's relative azimuths onto the plot's axis.
    const double ls = signedDirection(longitudinal);
    // Each line runs from the dip limit down to dip 0. Example: L = 120 puts them at -150 and 30.
    if (flatCylinder) {
        double right = ls + 90;
        if (right > 180)
            right -= 360;
        double left = ls - 90;
        if (left < -180)
            left += 360;
        for (double azimuth : {right, left}) {
            path.push_back({PathStep::Move, azimuth, dipLimit});
            path.push_back({PathStep::Line, azimuth, 0});
        }
        return path;
    }

    // Each of the three azimuth bands (beyond the left edge, on the plot, beyond the right
    // edge) starts a new run the first time a point lands in it after another band.
    bool start[3] = {true, true, true};
    for (int i = -CurveTemplate::kHalf; i <= CurveTemplate::kHalf; ++i) {
        const double dip = curve.dipAt(i);
        // Negative dips and dips beyond the limit are skipped without ending the run.
        if (dip < 0 || dip > dipLimit)
            continue;
        const double z = curve.azimuthAt(i) + ls;
        // A point at exactly -180 or 180 lies in two bands and is drawn at both edges. Example: z
        // = 200 is in band 2 and is plotted at -160.
        const bool inBand[3] = {z <= -180, z >= -180 && z <= 180, z >= 180};
        const double plotted[3] = {z + 360, z, z - 360};
        for (int band = 0; band < 3; ++band) {
            if (!inBand[band])
                continue;
            const double x = plotted[band];
            // A run's first point moves the pen. After that this band carries on and both other
            // bands are marked to start afresh.
            if (start[band]) {
                path.push_back({PathStep::Move, x, dip});
                for (int other = 0; other < 3; ++other)
                    start[other] = other != band;
            }
            if (band == 1 && z == -180)
                path.push_back({PathStep::Move, x, dip});
            path.push_back({PathStep::Line, x, dip});
            if (curveWidth > 1) {
                path.push_back({PathStep::Dot, x, dip});
                // The last template point, i = 90, gets a second dot.
                if (i == CurveTemplate::kHalf)
                    path.push_back({PathStep::Dot, x, dip});
            }
        }
    }
    return path;
}

CurvePath tangentCurvePoints(const CurveTemplate &curve, double longitudinal, double limit,
                             int curveWidth)
{
    CurvePath path;
    const double tanLimit = std::tan(radians(limit));
    for (int i = -CurveTemplate::kHalf; i <= CurveTemplate::kHalf; ++i) {
        const double dip = curve.dipAt(i);
        // reach is 1 at the limit. Example: a limit of 60 and a dip of 30 give tan 30 / tan 60 =
        // 1/3, so the point lies 960 twips out.
        const double reach = std::tan(radians(dip)) / tanLimit;
        // Skipped points leave no gap: only the first kept point moves the pen, and each later
        // kept point is joined to the one before it.
        if (dip < 0 || reach > 1)
            continue;
        const double z = radians(curve.azimuthAt(i) + longitudinal);
        const double x = kTangentRadius * reach * std::sin(z);
        // y is negated so that azimuth 0 lies above the centre, with y growing downward.
        const double y = -kTangentRadius * reach * std::cos(z);
        if (path.empty())
            path.push_back({PathStep::Move, x, y});
        path.push_back({PathStep::Line, x, y});
        if (curveWidth > 1)
            path.push_back({PathStep::Dot, x, y});
    }
    return path;
}

} // namespace strativa
