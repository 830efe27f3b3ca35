#pragma once

#include <cstddef>

// Where the processor has them, the columns run four angles at a time in the 256-bit vector
// registers; no fused multiply-add is allowed, so every processor gets the same bits. Other
// column-wide loops (the fold fit's passes) are built the same way.
#if defined(__GNUC__) && defined(__x86_64__)
#define STRATIVA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define STRATIVA_VECTOR_CLONES
#endif

namespace strativa {

// Sines, cosines and arctangents of whole columns of values, for the pole vectors of a well's
// readings and the dips and azimuths smoothing gives back. The library's functions take one
// value per call; these run the same steps for every value of a column, without a branch,
// which the compiler turns into vector code, several times faster for thousands of values.
// Every result is within one unit in the last place of the library's (both are within about
// half a unit of the true value).

// Angles in radians; angles beyond some 500,000 radians go to the library functions.
void sinCos(const double *angles, double *sines, double *cosines, std::size_t count);
void cosines(const double *angles, double *cosines, std::size_t count);
// Angles in radians, -pi/2 to pi/2.
void arctangents(const double *values, double *angles, std::size_t count);

} // namespace strativa
