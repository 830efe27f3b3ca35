#include "vectormath.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace strativa {

namespace {

// The angle less the nearest multiple n of pi/2, as a head and a tail that together carry
// some 118 bits, with pi/2 split into parts of 33 bits so that n times a part is exact for
// |n| below 2^20 (the classic two-step Cody-Waite reduction, both steps always taken).
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kPiOver2Part1 = 1.57079632673412561417e+00;
constexpr double kPiOver2Part2 = 6.07710050630396597660e-11;
constexpr double kPiOver2Tail2 = 2.02226624879595063154e-21;
// Adding this rounds a double below 2^51 to a whole number, which then stands in the low bits.
constexpr double kRoundingShift = 0x1.8p52;
// Up to here n stays below 2^19 and the reduction keeps every bit the result needs.
constexpr double kLargestReduced = 0x1p19;

// sin and cos of head + tail for |head + tail| up to pi/4 and a little beyond, to well within
// one unit in the last place (the polynomials of the well-known public-domain kernels).
[[gnu::always_inline]] inline double kernelSin(double x, double tail)
{
    constexpr double s1 = -1.66666666666666324348e-01;
    constexpr double s2 = 8.33333333332248946124e-03;
    constexpr double s3 = -1.98412698298579493134e-04;
    constexpr double s4 = 2.75573137070700676789e-06;
    constexpr double s5 = -2.50507602534068634195e-08;
    constexpr double s6 = 1.58969099521155010221e-10;
    const double z = x * x;
    const double w = z * z;
    const double r = s2 + z * (s3 + z * s4) + z * w * (s5 + z * s6);
    const double v = z * x;
    return x - ((z * (0.5 * tail - v * r) - tail) - v * s1);
}

[[gnu::always_inline]] inline double kernelCos(double x, double tail)
{
    constexpr double c1 = 4.16666666666666019037e-02;
    constexpr double c2 = -1.38888888888741095749e-03;
    constexpr double c3 = 2.48015872894767294178e-05;
    constexpr double c4 = -2.75573143513906633035e-07;
    constexpr double c5 = 2.08757232129817482790e-09;
    constexpr double c6 = -1.13596475577881948265e-11;
    const double z = x * x;
    const double w = z * z;
    const double r = z * (c1 + z * (c2 + z * c3)) + w * w * (c4 + z * (c5 + z * c6));
    const double hz = 0.5 * z;
    const double one = 1.0 - hz;
    return one + (((1.0 - one) - hz) + (z * r - x * tail));
}

// Picks a or b by a mask of all ones or all zeros and gives the pick the sign bit negate; in
// whole-word operations, which vectorise where a branch would not.
[[gnu::always_inline]] inline double pick(std::uint64_t takeA, double a, double b,
                                          std::uint64_t negate)
{
    const std::uint64_t bits =
        (std::bit_cast<std::uint64_t>(a) & takeA) | (std::bit_cast<std::uint64_t>(b) & ~takeA);
    return std::bit_cast<double>(bits ^ (negate << 63));
}

template <bool kWithSines>
[[gnu::always_inline]] inline void evaluate(const double *angles, double *sines, double *cosines,
                                            std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const double x = angles[i];
        const double shifted = x * kTwoOverPi + kRoundingShift;
        const double n = shifted - kRoundingShift;
        const std::uint64_t quadrant = std::bit_cast<std::uint64_t>(shifted) & 3;
        const double r1 = x - n * kPiOver2Part1; // exact
        const double w1 = n * kPiOver2Part2;     // exact
        const double r = r1 - w1;
        const double w = n * kPiOver2Tail2 - ((r1 - r) - w1);
        const double head = r - w;
        const double tail = (r - head) - w;

        const double s = kernelSin(head, tail);
        const double c = kernelCos(head, tail);
        // Quadrants 0 to 3: sin is s, c, -s, -c and cos is c, -s, -c, s.
        const std::uint64_t odd = 0 - (quadrant & 1);
        if constexpr (kWithSines)
            sines[i] = pick(odd, c, s, quadrant >> 1);
        cosines[i] = pick(odd, s, c, ((quadrant + 1) >> 1) & 1);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (std::fabs(angles[i]) <= kLargestReduced)
            continue;
        if constexpr (kWithSines)
            sines[i] = std::sin(angles[i]);
        cosines[i] = std::cos(angles[i]);
    }
}

// atan of x in the classic public-domain way: |x| is taken to a value t of at most 7/16
// through atan(|x|) = atan(c) + atan((|x| - c) / (1 + c|x|)) for c = 0, 1/2, 1, 3/2 or
// infinity, chosen by the size of |x|; an odd polynomial gives atan(t). Each choice here is a
// set of coefficients, picked without a branch.
[[gnu::always_inline]] inline double kernelAtan(double x)
{
    // atan(c), as a head and a tail, for the five choices of c.
    static constexpr double atanHead[] = {0, 4.63647609000806093515e-01, 7.85398163397448278999e-01,
                                          9.82793723247329054082e-01, 1.57079632679489655800e+00};
    static constexpr double atanTail[] = {0, 2.26987774529616870924e-17, 3.06161699786838301793e-17,
                                          1.39033110312309984516e-17, 6.12323399573676603587e-17};
    constexpr double t0 = 3.33333333333329318027e-01;
    constexpr double t1 = -1.99999999998764832476e-01;
    constexpr double t2 = 1.42857142725034663711e-01;
    constexpr double t3 = -1.11111104054623557880e-01;
    constexpr double t4 = 9.09088713343650656196e-02;
    constexpr double t5 = -7.69187620504482999495e-02;
    constexpr double t6 = 6.66107313738753120669e-02;
    constexpr double t7 = -5.83357013379057348645e-02;
    constexpr double t8 = 4.97687799461593236017e-02;
    constexpr double t9 = -3.65315727442169155270e-02;
    constexpr double t10 = 1.62858201153657823623e-02;

    const double a = std::fabs(x);
    // t is a itself, (2a - 1) / (2 + a), (a - 1) / (1 + a), (a - 1.5) / (1 + 1.5a) or -1 / a,
    // one quotient whose four coefficients are chosen. Each step up the choices is a mask of all
    // ones or none, which vectorises where a table look-up would not.
    const std::uint64_t above[] = {0 - std::uint64_t(a >= 0.4375), 0 - std::uint64_t(a >= 0.6875),
                                   0 - std::uint64_t(a >= 1.1875), 0 - std::uint64_t(a >= 2.4375)};
    const auto chosen = [&above](const double(&values)[5]) {
        const double upToHalf = pick(above[0], values[1], values[0], 0);
        const double upToOne = pick(above[1], values[2], upToHalf, 0);
        return pick(above[3], values[4], pick(above[2], values[3], upToOne, 0), 0);
    };
    // The last numerator is -1 as it stands: 0 * a would make it NaN for an infinite a.
    const double numerator =
        pick(above[3], -1, chosen({1, 2, 1, 1, 1}) * a - chosen({0, 1, 1, 1.5, 1}), 0);
    const double t = numerator / (chosen({1, 2, 1, 1, 0}) + chosen({0, 1, 1, 1.5, 1}) * a);
    const double z = t * t;
    const double w = z * z;
    const double odd = z * (t0 + w * (t2 + w * (t4 + w * (t6 + w * (t8 + w * t10)))));
    const double even = w * (t1 + w * (t3 + w * (t5 + w * (t7 + w * t9))));
    const double atanA = chosen(atanHead) - ((t * (odd + even) - chosen(atanTail)) - t);
    return std::copysign(atanA, x);
}

} // namespace

STRATIVA_VECTOR_CLONES void sinCos(const double *angles, double *sines, double *cosines,
                                   std::size_t count)
{
    evaluate<true>(angles, sines, cosines, count);
}

STRATIVA_VECTOR_CLONES void arctangents(const double *values, double *angles, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        angles[i] = kernelAtan(values[i]);
}

STRATIVA_VECTOR_CLONES void cosines(const double *angles, double *cosines, std::size_t count)
{
    evaluate<false>(angles, nullptr, cosines, count);
}

} // namespace strativa
