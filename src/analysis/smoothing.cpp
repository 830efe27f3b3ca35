#include "smoothing.h"

#include "model/vectormath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace strativa {

namespace {

// The program's angle conversion; dips and azimuths written by earlier versions depend on it.
constexpr double kPi = 3.14159265358979;

double degrees(double radians)
{
    return radians * 180 / kPi;
}

// The largest half-window a point window can count to; a longer one stops the smoothing.
constexpr double kMaxHalfPoints = kMaxPointWindow / 2;

// One component of the pole vectors in a window, kept in order as the window moves down the
// well: a few values leave and about as many enter from one reading to the next, so every
// median is a look-up where selecting it afresh would cost far more than the rest of the
// smoothing. A component of a unit vector lies between -1 and 1; that range is cut into
// kBuckets equal buckets, each holding its values sorted, with the counts of the buckets in a
// Fenwick tree. A value enters or leaves its bucket, found by arithmetic, among the few values
// that share it, and the median's bucket is found by halving the tree: a dense well puts
// hundreds of readings in a window of a few feet, and a single sorted list would move a third
// of them for every value that enters or leaves.
class SortedColumn
{
public:
    SortedColumn() : buckets_(kBuckets), tree_(kBuckets + 1, 0) {}

    // Starts over with no values.
    void clear()
    {
        for (std::vector<double> &bucket : buckets_)
            bucket.clear();
        std::fill(tree_.begin(), tree_.end(), 0);
        size_ = 0;
    }

    void insert(double value)
    {
        const int b = bucketOf(value);
        std::vector<double> &bucket = buckets_[std::size_t(b)];
        bucket.insert(bucket.begin() + countBelow(bucket, value), value);
        count(b, 1);
        ++size_;
    }

    // Takes one occurrence of the value, which must be in the column.
    void remove(double value)
    {
        const int b = bucketOf(value);
        std::vector<double> &bucket = buckets_[std::size_t(b)];
        bucket.erase(bucket.begin() + countBelow(bucket, value));
        count(b, -1);
        --size_;
    }

    // The m-th smallest value, m = (n + 1) / 2 counted from 1: the lower of the two middle
    // values when n is even.
    double lowerMedian() const
    {
        int rank = (size_ + 1) / 2; // counted from 1
        // The last bucket whose buckets before it hold fewer than rank values.
        int position = 0;
        for (int step = kBuckets; step > 0; step /= 2) {
            const int next = position + step;
            if (next <= kBuckets && tree_[std::size_t(next)] < rank) {
                position = next;
                rank -= tree_[std::size_t(next)];
            }
        }
        return buckets_[std::size_t(position)][std::size_t(rank - 1)];
    }

private:
    static constexpr int kBuckets = 1024;

    // Buckets in the order of their values; a value beyond -1 or 1 by rounding goes to the end.
    static int bucketOf(double value)
    {
        const double place = (value + 1) * (kBuckets / 2);
        return place >= kBuckets - 1 ? kBuckets - 1 : place > 0 ? int(place) : 0;
    }

    void count(int bucket, int change)
    {
        for (int i = bucket + 1; i <= kBuckets; i += i & -i)
            tree_[std::size_t(i)] += change;
    }

    // A value's place in its bucket is found by counting rather than by a binary search: on a
    // bucket's few values the count runs without branches, two at a time (the compiler makes
    // no vector code of it for SSE2 by itself).
    static std::ptrdiff_t countBelow(const std::vector<double> &list, double value)
    {
        const double *const entries = list.data();
        const std::size_t size = list.size();
        std::size_t i = 0;
        std::ptrdiff_t count = 0;
#if defined(__SSE2__)
        const __m128d bound = _mm_set1_pd(value);
        __m128i counts = _mm_setzero_si128(); // each lane minus one per entry below
        for (; i + 2 <= size; i += 2) {
            const __m128d below = _mm_cmplt_pd(_mm_loadu_pd(entries + i), bound);
            counts = _mm_sub_epi64(counts, _mm_castpd_si128(below));
        }
        count = _mm_cvtsi128_si64(counts) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(counts, counts));
#endif
        for (; i < size; ++i)
            count += entries[i] < value;
        return count;
    }

    std::vector<std::vector<double>> buckets_;
    std::vector<int> tree_; // Fenwick tree of the buckets' counts, from 1
    int size_ = 0;
};

// The three components of the pole vectors of the passing readings in a window, each kept
// sorted on its own. The value found is the same whichever way the median is selected.
class SortedWindow
{
public:
    explicit SortedWindow(const DipDataSet &data) : data_(data) {}

    void moveTo(int lo, int hi)
    {
        if (lo < lo_ || hi < hi_ || lo > hi_) {
            // Not a move down the well (the first window, or depths out of order): start over.
            for (SortedColumn &column : columns_)
                column.clear();
            for (int k = nextPassing(lo, hi + 1); k <= hi; k = nextPassing(k + 1, hi + 1))
                for (int c = 0; c < 3; ++c)
                    columns_[c].insert(component(k, c));
        } else {
            // The vectors that left the window, then those that entered it.
            for (int out = nextPassing(lo_, lo); out < lo; out = nextPassing(out + 1, lo))
                for (int c = 0; c < 3; ++c)
                    columns_[c].remove(component(out, c));
            for (int in = nextPassing(hi_ + 1, hi + 1); in <= hi; in = nextPassing(in + 1, hi + 1))
                for (int c = 0; c < 3; ++c)
                    columns_[c].insert(component(in, c));
        }
        lo_ = lo;
        hi_ = hi;
    }

    double lowerMedian(int c) const { return columns_[c].lowerMedian(); }

private:
    // The first reading from k on, before end, that passes the filter; end when none does.
    int nextPassing(int k, int end) const
    {
        while (k < end && !data_.passesFilter[k])
            ++k;
        return k;
    }

    double component(int k, int c) const
    {
        const PoleVector &v = data_.poleVector[k];
        return c == 0 ? v.x : c == 1 ? v.y : v.z;
    }

    const DipDataSet &data_;
    int lo_ = 0;
    int hi_ = -1; // empty
    std::array<SortedColumn, 3> columns_;
};

// The sums of the pole vectors of the passing readings in a window. As the window moves down
// the well the readings that leave it are taken off and those that enter added, rather than
// the whole window summed again for every reading: a dense well has hundreds of readings in a
// depth window of a few feet. So that the rounding of the taking off cannot build up down a
// long well (a flat bed's vector must keep sums of exactly 0 east and north, or its azimuth
// would turn at random), the window is summed afresh once as many readings have left it as it
// holds: at most one extra addition per reading.
class RunningSum
{
public:
    explicit RunningSum(const DipDataSet &data)
        : passes_(data.passesFilter.data()), poles_(data.poleVector.data())
    {}

    void moveTo(int lo, int hi)
    {
        if (lo < lo_ || hi < hi_ || lo > hi_ || left_ + (lo - lo_) > hi - lo + 1) {
            // Not a move down the well (the first window, or depths out of order), or time to
            // sum afresh: start over.
            sum_ = {};
            left_ = 0;
            for (int k = lo; k <= hi; ++k)
                add(k, 1);
        } else {
            left_ += lo - lo_;
            for (int k = lo_; k < lo; ++k)
                add(k, -1);
            for (int k = hi_ + 1; k <= hi; ++k)
                add(k, 1);
        }
        lo_ = lo;
        hi_ = hi;
    }

    double x() const { return sum_.x; }
    double y() const { return sum_.y; }
    double z() const { return sum_.z; }

private:
    void add(int k, double sign)
    {
        if (!passes_[k])
            return;
        sum_.x += sign * poles_[k].x;
        sum_.y += sign * poles_[k].y;
        sum_.z += sign * poles_[k].z;
    }

    const char *passes_;
    const PoleVector *poles_;
    int lo_ = 0;
    int hi_ = -1;  // empty
    int left_ = 0; // readings taken off since the window was last summed afresh
    PoleVector sum_{};
};

// Dip and azimuth of the averaged vectors, a block of readings at a time, so that the
// arctangents of a whole block are taken in one go (see vectormath.h).
class DirectionBlock
{
public:
    explicit DirectionBlock(DipDataSet &data) : data_(data) {}

    // Takes the averaged vector of reading i. False for a vector pointing straight down, whose
    // dip the formula cannot give; the readings taken before it have their values then.
    bool add(int i, double sx, double sy, double sz)
    {
        const double r = std::sqrt(sx * sx + sy * sy + sz * sz);
        if (r != 0) {
            sx /= r;
            sy /= r;
            sz /= r;
        }
        double dipTangent = 0;
        if (sz != 1) {
            const double radicand = 1 - sz * sz;
            if (!(radicand > 0)) {
                finish();
                return false;
            }
            dipTangent = -sz / std::sqrt(radicand);
        }
        index_[n_] = i;
        east_[n_] = sx;
        north_[n_] = sy;
        up_[n_] = sz;
        dipTangent_[n_] = dipTangent;
        azimuthTangent_[n_] = sy != 0 ? sx / sy : 0;
        if (++n_ == kSize)
            finish();
        return true;
    }

    // Writes the dips and azimuths of the readings taken so far.
    void finish()
    {
        arctangents(dipTangent_.data(), dipTangent_.data(), std::size_t(n_));
        arctangents(azimuthTangent_.data(), azimuthTangent_.data(), std::size_t(n_));
        for (int k = 0; k < n_; ++k) {
            const int i = index_[k];
            data_.dipShown[i] = up_[k] != 1 ? degrees(dipTangent_[k] + kHalfPi) : 0;
            data_.azimuthShown[i] = azimuth(east_[k], north_[k], azimuthTangent_[k]);
        }
        n_ = 0;
    }

private:
    // The case order decides the edges: a vector due north gives 360 rather than 0, a
    // vertical one (a flat bed) gives 90.
    static double azimuth(double sx, double sy, double arctangent)
    {
        double a = 0;
        if (sx >= 0 && sy > 0)
            a = degrees(arctangent);
        if (sx <= 0 && sy > 0)
            a = degrees(arctangent) + 360;
        if (sx <= 0 && sy < 0)
            a = degrees(arctangent) + 180;
        if (sx >= 0 && sy < 0)
            a = degrees(arctangent) + 180;
        if (sx >= 0 && sy == 0)
            a = 90;
        if (sx < 0 && sy == 0)
            a = 270;
        return a;
    }

    static constexpr int kSize = 256;
    static inline const double kHalfPi = 2 * std::atan(1.0);
    DipDataSet &data_;
    int n_ = 0;
    std::array<int, kSize> index_;
    std::array<double, kSize> east_, north_, up_, dipTangent_, azimuthTangent_;
};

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

    // Plain pointers: the flags are chars, which may alias anything, so through the vectors
    // every access in the loops below would load the columns' addresses again.
    const char *const passes = data.passesFilter.data();
    const double *const depth = data.depth.data();
    const int last = data.lastIndex();
    SortedWindow window(data);
    RunningSum sum(data);
    DirectionBlock directions(data);
    // The depth window's edges only move down the well from one reading to the next, since
    // the readings are in depth order: each search goes on from where the last one stopped.
    int depthLo = 0;
    int depthHi = 0;
    for (int i = 0; i <= last; ++i) {
        if (!passes[i])
            continue;

        int lo = i;
        int hi = i;
        if (params.depthWindow) {
            while (depth[i] - depth[depthLo] > halfDepth && depthLo < i)
                ++depthLo;
            depthHi = std::max(depthHi, i);
            while (depthHi < last && depth[depthHi + 1] - depth[i] <= halfDepth)
                ++depthHi;
            lo = depthLo;
            hi = depthHi;
        } else {
            // A point window counts only readings that pass, so it reaches past the others.
            for (int count = 0; count < halfPoints && lo > 0;)
                count += passes[--lo] ? 1 : 0;
            for (int count = 0; count < halfPoints && hi < last;)
                count += passes[++hi] ? 1 : 0;
        }

        double sx = 0;
        double sy = 0;
        double sz = 0;
        if (params.median) {
            window.moveTo(lo, hi);
            sx = window.lowerMedian(0);
            sy = window.lowerMedian(1);
            sz = window.lowerMedian(2);
        } else {
            sum.moveTo(lo, hi);
            sx = sum.x();
            sy = sum.y();
            sz = sum.z();
        }
        if (!directions.add(i, sx, sy, sz))
            return false;
    }
    directions.finish();
    return true;
}

void unsmoothData(DipDataSet &data)
{
    std::copy(data.dipRaw.begin(), data.dipRaw.end(), data.dipShown.begin());
    std::copy(data.azimuthRaw.begin(), data.azimuthRaw.end(), data.azimuthShown.begin());
}

WindowLengthFault windowLengthFault(const QString &text, bool depthWindow)
{
    bool numeric = false;
    const double length = parseNumber(text, &numeric);
    if (!numeric || !(length > 0))
        return WindowLengthFault::NotPositive;
    if (!depthWindow && length > kMaxPointWindow)
        return WindowLengthFault::TooManyPoints;
    return WindowLengthFault::None;
}

bool isValidWindowLength(const QString &text)
{
    return windowLengthFault(text, true) == WindowLengthFault::None;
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
