#pragma once

// The stereographic side of the analysis: where a direction falls on a lower-hemisphere net,
// the orientation statistics of the poles to bedding (eigenvalues of their orientation tensor,
// Fisher's concentration, Woodcock's shape numbers) and the density of the poles on the net
// (Kamb's counting circle and its exponential smoothing), contoured by marching squares.
// Directions are unit vectors x east, y north, z up; angles are degrees.

#include "analysis/smallmatrix.h"
#include "model/project.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace strativa::stereonet {

using smallmatrix::Vec3;

// Equal-area (Schmidt) keeps the density of the poles; equal-angle (Wulff) keeps circles
// circular.
enum class Projection { EqualArea, EqualAngle };

// A point on the net in radii of the primitive circle, x east and y north from the centre.
struct NetPoint
{
    double x = 0;
    double y = 0;
};

// Distance from the centre, in radii of the primitive circle, of a line plunging the given
// angle: the centre is vertical, the primitive horizontal.
double projectedRadius(double plunge, Projection projection);
// The plunge of the lines at that distance, the inverse of projectedRadius.
double plungeAtRadius(double radius, Projection projection);

// The point of a direction, taken to the lower hemisphere first (a line has two ends).
NetPoint project(const Vec3 &direction, Projection projection);
// The downward unit vector under a point of the net; a point beyond the primitive gives the
// horizontal line of its azimuth.
Vec3 directionAt(NetPoint point, Projection projection);

// The upward unit pole of a bed of the given dip and dip azimuth: its horizontal part points
// down the dip, so the lower-hemisphere pole of a bed dipping east plots west of the centre.
Vec3 upwardPole(double dip, double azimuth);
// The line of a direction as trend (0..360) and plunge, the end taken downward.
struct Line
{
    double trend = 0;
    double plunge = 0;
};
Line lineOf(Vec3 direction);
// The downward unit vector of a line.
Vec3 lineVector(double trend, double plunge);

// The upward poles of the readings a plot of the window shows: in the depth window, passing
// the filter, with the values shown (smoothed while smoothing is on). No dip limit applies: a
// net shows every dip.
std::vector<Vec3> shownPoles(const Project &project);
// Their indices in the data set, in depth order, for their zone colours.
std::vector<int> shownReadings(const Project &project);

// What the statistics of a set of poles say. A value is empty where it is undefined: no
// readings, a resultant or an eigenvalue of zero, two eigenvalues alike (no unique axis).
struct OrientationStats
{
    int count = 0;
    // The mean bed: the one whose pole is the principal eigenvector of the orientation tensor.
    std::optional<double> dip;
    std::optional<double> azimuth;
    // Fisher's concentration (n - 1) / (n - R) and the 95 % cone of confidence of the mean
    // pole, from the resultant length R of the upward poles.
    std::optional<double> kappa;
    std::optional<double> alpha95;
    // Eigenvalues of T = sum p p' / n, largest first; they sum to 1.
    std::optional<double> s1;
    std::optional<double> s2;
    std::optional<double> s3;
    // Woodcock's shape K = ln(S1/S2) / ln(S2/S3) (below 1 a girdle, above 1 a cluster) and
    // strength C = ln(S1/S3).
    std::optional<double> shapeK;
    std::optional<double> strengthC;
    // The fold axis of a girdle: the eigenvector of S3, plunging downward.
    std::optional<Line> beta;
};
OrientationStats orientationStats(std::span<const Vec3> upwardPoles);

// The statistics as a table for scripts: a header line, then one line of values separated by
// blanks, angles and concentrations with two decimals, eigenvalues with four, "-" where a
// value is undefined.
QString orientationStatsTable(const OrientationStats &stats);

// Kamb's counting circle for n poles at a significance of sigma standard deviations: the share
// of the hemisphere it covers, sigma^2 / (n + sigma^2), the count a uniform distribution puts
// in it and that count's standard deviation. The expected count is then exactly sigma standard
// deviations.
struct KambCircle
{
    double area = 0;
    double expected = 0;
    double deviation = 0;
};
KambCircle kambCircle(int count, double sigma);

enum class DensityMethod { Kamb, ExponentialKamb };

// The density of poles on a square grid of nodes over the net, in standard deviations above
// the density of a uniform distribution (0 where the poles are spread evenly). Node (col, row)
// lies at x = -1 + 2 col / (size - 1), y = 1 - 2 row / (size - 1); nodes beyond the primitive
// take the value of the horizontal line of their azimuth, so that contours run to the edge.
struct DensityGrid
{
    int size = 0;
    std::vector<double> values; // row by row from the north
    double maximum = 0;

    double at(int col, int row) const { return values[std::size_t(row) * size + col]; }
    double x(int col) const { return -1 + 2.0 * col / (size - 1); }
    double y(int row) const { return 1 - 2.0 * row / (size - 1); }
};
DensityGrid densityGrid(std::span<const Vec3> poles, DensityMethod method, double sigma, int size,
                        Projection projection);

// The contour levels of a grid: every interval from the interval up to its maximum.
std::vector<double> contourLevels(double maximum, double interval = 2);

// A contour as segments between points of the net, cut at the primitive circle.
struct Segment
{
    NetPoint a;
    NetPoint b;
};
std::vector<Segment> contourSegments(const DensityGrid &grid, double level);

// The fold of a model on the net: the lower-hemisphere poles of its beds, a great circle
// normal to the axis for a cylinder, a small circle about it for a cone, as runs of points
// (a run ends where the circle leaves the lower hemisphere), and the axis, plunging P + V/2
// towards L.
struct FoldCircle
{
    std::vector<std::vector<NetPoint>> runs;
    NetPoint axis;
};
FoldCircle foldCircle(double longitudinal, double plunge, double vertex, Projection projection,
                      int steps = 360);

} // namespace strativa::stereonet
