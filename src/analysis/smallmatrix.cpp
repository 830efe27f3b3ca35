/*
 * Provides the small linear algebra the fold fit uses. It finds the eigenvalues and eigenvectors
 * of symmetric 3 x 3 matrices by Jacobi rotations, and it inverts 2 x 2 and 3 x 3 matrices in
 * closed form, returning nothing when the determinant is negligible beside the diagonal. It also
 * gives the 95 % point of Student's t. Each function works on its arguments alone, with no shared
 * state.
 */
#include "smallmatrix.h"

#include <algorithm>
#include <cmath>

namespace strativa::smallmatrix {

// Eigenvalues (ascending) and eigenvectors (columns) of a symmetric 3 x 3 matrix by Jacobi
// rotations: a handful of sweeps reach the last bit for a matrix this small.
Eigen symmetricEigen(Mat3 m)
{
    // v collects the product of all rotations, so its columns end as the eigenvectors.
    Mat3 v{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int sweep = 0; sweep < 50; ++sweep) {
        const double off = m[0][1] * m[0][1] + m[0][2] * m[0][2] + m[1][2] * m[1][2];
        // Stops when the squared upper off-diagonal entries sum to less than 1e-300, or after at
        // most 50 sweeps.
        if (off < 1e-300)
            break;
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                // A zero entry needs no rotation and would divide by zero in theta.
                if (m[p][q] == 0)
                    continue;
                const double theta = (m[q][q] - m[p][p]) / (2 * m[p][q]);
                // t is the smaller root of t^2 + 2 theta t - 1 = 0, so |t| <= 1 and the rotation
                // is at most 45 degrees; c and s are its cosine and sine.
                const double t =
                    (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1);
                const double s = t * c;
                // The rotation is applied to the columns and then to the rows, which sets m[p][q]
                // to zero up to rounding and keeps m symmetric.
                for (int k = 0; k < 3; ++k) {
                    const double mkp = m[k][p];
                    const double mkq = m[k][q];
                    m[k][p] = c * mkp - s * mkq;
                    m[k][q] = s * mkp + c * mkq;
                }
                for (int k = 0; k < 3; ++k) {
                    const double mpk = m[p][k];
                    const double mqk = m[q][k];
                    m[p][k] = c * mpk - s * mqk;
                    m[q][k] = s * mpk + c * mqk;
                }
                for (int k = 0; k < 3; ++k) {
                    const double vkp = v[k][p];
                    const double vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
        }
    }
    std::array<int, 3> order{0, 1, 2};
    // The diagonal now holds the eigenvalues. Sorting indices rather than values keeps each value
    // with its column of v.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return m[a][a] < m[b][b]; });
    Eigen result;
    for (int k = 0; k < 3; ++k) {
        const int j = order[k];
        result.values[k] = m[j][j];
        result.vectors[k] = {v[0][j], v[1][j], v[2][j]};
    }
    return result;
}

namespace {

template <std::size_t N>
std::optional<std::array<std::array<double, N>, N>>
inverseOf(const std::array<std::array<double, N>, N> &m)
{
    std::array<std::array<double, N>, N> r{};
    // scale is the largest diagonal magnitude, so the singularity test scales with the matrix. For
    // example, with N = 3 and a diagonal of 1000 the determinant must pass 1e-3.
    double scale = 0;
    for (std::size_t i = 0; i < N; ++i)
        scale = std::max(scale, std::abs(m[i][i]));
    if constexpr (N == 2) {
        const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
        // Written as a negated comparison so that a NaN determinant is refused too. With an
        // all-zero diagonal, only a determinant of exactly 0 is refused.
        if (!(std::abs(det) > 1e-12 * scale * scale))
            return std::nullopt;
        r[0][0] = m[1][1] / det;
        r[1][1] = m[0][0] / det;
        // One off-diagonal entry serves both places, since the matrix is symmetric.
        r[0][1] = r[1][0] = -m[0][1] / det;
    } else {
        const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
        const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
        const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
        // The determinant is expanded along the first row, using the cofactors just computed.
        const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
        if (!(std::abs(det) > 1e-12 * scale * scale * scale))
            return std::nullopt;
        // The first row's cofactors fill the first column of the inverse, because the adjugate is
        // the transposed cofactor matrix.
        r[0][0] = c00 / det;
        r[1][0] = c01 / det;
        r[2][0] = c02 / det;
        r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
        r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
        r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
        r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
        r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
        r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    }
    return r;
}

} // namespace

std::optional<std::array<std::array<double, 2>, 2>>
inverse(const std::array<std::array<double, 2>, 2> &m)
{
    return inverseOf<2>(m);
}

std::optional<Mat3> inverse(const Mat3 &m)
{
    return inverseOf<3>(m);
}

// The two-sided 95 % point of Student's t with dof degrees of freedom: the table for few
// readings, then the normal point with its first corrections.
double studentT95(int dof)
{
    static constexpr double kTable[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306,
                                        2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120,
                                        2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
                                        2.060,  2.056, 2.052, 2.048, 2.045, 2.042};
    if (dof <= 30)
        return kTable[std::max(dof, 1) - 1];
    const double z = 1.959963984540054;
    const double n = dof;
    // Example: dof 40 gives 1.95996 + 0.05931 + 0.00176 = 2.0210.
    return z + (z * z * z + z) / (4 * n) +
           (5 * std::pow(z, 5) + 16 * z * z * z + 3 * z) / (96 * n * n);
}

} // namespace strativa::smallmatrix
