#include "sincos.h"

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

} // namespace

// Where the processor has them, the columns run four angles at a time in the 256-bit vector
// registers; no fused multiply-add is allowed, so every processor gets the same bits.
#if defined(__GNUC__) && defined(__x86_64__)
#define STRATIVA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define STRATIVA_VECTOR_CLONES
#endif

STRATIVA_VECTOR_CLONES void sinCos(const double *angles, double *sines, double *cosines,
                                   std::size_t count)
{
    evaluate<true>(angles, sines, cosines, count);
}

STRATIVA_VECTOR_CLONES void cosines(const double *angles, double *cosines, std::size_t count)
{
    evaluate<false>(angles, nullptr, cosines, count);
}

} // namespace strativa
