#pragma once

// The little linear algebra the fold fit needs: vectors of three, symmetric matrices of two or
// three, their eigenvalues and inverses, and the 95 % point of Student's t.

#include <array>
#include <cstddef>
#include <optional>

namespace strativa::smallmatrix {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<std::array<double, 3>, 3>;

inline double dot(const Vec3 &a, const Vec3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Eigenvalues (ascending) and eigenvectors of a symmetric 3 x 3 matrix.
struct Eigen
{
    std::array<double, 3> values;
    std::array<Vec3, 3> vectors;
};
Eigen symmetricEigen(Mat3 m);

// The inverse of a symmetric matrix of size 2 or 3, or nothing when it is singular to working
// precision: a parameter the readings do not determine.
std::optional<std::array<std::array<double, 2>, 2>>
inverse(const std::array<std::array<double, 2>, 2> &m);
std::optional<Mat3> inverse(const Mat3 &m);

// The two-sided 95 % point of Student's t with dof degrees of freedom.
double studentT95(int dof);

} // namespace strativa::smallmatrix
