#pragma once

#include <cstddef>

namespace strativa {

// Sines and cosines of whole columns of angles in radians, for the pole vectors of a well's
// readings. The library's sin and cos take one angle per call; these run the same steps for
// every angle of a column, without a branch, which the compiler turns into vector code, several
// times faster for thousands of angles. Every value is within one unit in the last place of
// the library's (both are within about half a unit of the true value); angles beyond some
// 500,000 radians go to the library functions.
void sinCos(const double *angles, double *sines, double *cosines, std::size_t count);
void cosines(const double *angles, double *cosines, std::size_t count);

} // namespace strativa
