#include "smoothing.h"

#include <algorithm>
#include <cmath>

namespace strativa {

namespace {

// The program's angle conversion; dips and azimuths written by earlier versions depend on it.
constexpr double kPi = 3.14159265358979;

double degrees(double radians)
{
    return radians * 180 / kPi;
}

// The largest half-window a point window can count to; a longer one stops the smoothing.
constexpr double kMaxHalfPoints = 32767;

// The vectors gathered for one reading's window, one list per component, reused from reading
// to reading so that a full well allocates once.
struct Window
{
    std::vector<double> x, y, z;

    void clear()
    {
        x.clear();
        y.clear();
        z.clear();
    }
    void add(const PoleVector &v)
    {
        x.push_back(v.x);
        y.push_back(v.y);
        z.push_back(v.z);
    }
};

// The m-th smallest of the list, m = (n + 1) / 2 counted from 1: the lower of the two middle
// values when n is even. Only that value is needed, so a selection does instead of a sort.
double lowerMedian(std::vector<double> &values)
{
    const auto middle = values.begin() + (values.size() + 1) / 2 - 1;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Dip and azimuth of the averaged vector. The case order decides the edges: a vector due
// north gives 360 rather than 0, a vertical one (a flat bed) gives 90. False for a vector
// pointing straight down, whose dip the formula cannot give.
bool dipAndAzimuth(double sx, double sy, double sz, double &dip, double &azimuth)
{
    const double r = std::sqrt(sx * sx + sy * sy + sz * sz);
    if (r != 0) {
        sx /= r;
        sy /= r;
        sz /= r;
    }

    if (sz != 1) {
        const double radicand = 1 - sz * sz;
        if (!(radicand > 0))
            return false;
        dip = degrees(std::atan(-sz / std::sqrt(radicand)) + 2 * std::atan(1.0));
    } else {
        dip = 0;
    }

    double a = 0;
    if (sx >= 0 && sy > 0)
        a = degrees(std::atan(sx / sy));
    if (sx <= 0 && sy > 0)
        a = degrees(std::atan(sx / sy)) + 360;
    if (sx <= 0 && sy < 0)
        a = degrees(std::atan(sx / sy)) + 180;
    if (sx >= 0 && sy < 0)
        a = degrees(std::atan(sx / sy)) + 180;
    if (sx >= 0 && sy == 0)
        a = 90;
    if (sx < 0 && sy == 0)
        a = 270;
    azimuth = a;
    return true;
}

} // namespace

bool smoothData(DipDataSet &data, const SmoothingParams &params)
{
    bool numeric = false;
    const double length = parseNumber(params.windowLength, &numeric);
    if (!numeric)
        return false;
    int halfPoints = 0;
    double halfDepth = 0;
    if (params.depthWindow) {
        halfDepth = length / 2;
    } else {
        const double half = std::floor(length / 2);
        if (half > kMaxHalfPoints || half < -kMaxHalfPoints - 1)
            return false;
        halfPoints = int(half);
    }

    const std::vector<char> &passes = data.passesFilter;
    const std::vector<double> &depth = data.depth;
    const int last = data.lastIndex();
    Window window;
    for (int i = 0; i <= last; ++i) {
        if (!passes[i])
            continue;

        // The window is searched afresh from each reading: a point window counts only
        // readings that pass, so it reaches past the others.
        int lo = i;
        int hi = i;
        if (params.depthWindow) {
            while (lo > 0 && depth[i] - depth[lo - 1] <= halfDepth)
                --lo;
            while (hi < last && depth[hi + 1] - depth[i] <= halfDepth)
                ++hi;
        } else {
            for (int count = 0; count < halfPoints && lo > 0;)
                count += passes[--lo] ? 1 : 0;
            for (int count = 0; count < halfPoints && hi < last;)
                count += passes[++hi] ? 1 : 0;
        }

        double sx = 0;
        double sy = 0;
        double sz = 0;
        if (params.median) {
            window.clear();
            for (int k = lo; k <= hi; ++k)
                if (passes[k])
                    window.add(data.poleVector[k]);
            sx = lowerMedian(window.x);
            sy = lowerMedian(window.y);
            sz = lowerMedian(window.z);
        } else {
            for (int k = lo; k <= hi; ++k) {
                if (passes[k]) {
                    const PoleVector &v = data.poleVector[k];
                    sx += v.x;
                    sy += v.y;
                    sz += v.z;
                }
            }
        }
        if (!dipAndAzimuth(sx, sy, sz, data.dipShown[i], data.azimuthShown[i]))
            return false;
    }
    return true;
}

void unsmoothData(DipDataSet &data)
{
    std::copy(data.dipRaw.begin(), data.dipRaw.end(), data.dipShown.begin());
    std::copy(data.azimuthRaw.begin(), data.azimuthRaw.end(), data.azimuthShown.begin());
}

bool isValidWindowLength(const QString &text)
{
    bool numeric = false;
    const double length = parseNumber(text, &numeric);
    return numeric && length > 0;
}

QString smoothingCaption(const SmoothingParams &params, Units units)
{
    const QString unit = !params.depthWindow       ? QStringLiteral("point ")
                         : units == Units::English ? QStringLiteral("foot ")
                                                   : QStringLiteral("meter ");
    return QStringLiteral("Smoothing: ") + params.windowLength + u' ' + unit +
           (params.median ? QStringLiteral("median") : QStringLiteral("mean"));
}

} // namespace strativa
