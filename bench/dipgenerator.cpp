#include "dipgenerator.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace strativa::bench {

namespace {

struct Reading
{
    double depth;
    double dip;
    int dipDecimals;
    double azimuth;
    char quality;
};

} // namespace

QByteArray makeDipFileText(int readings)
{
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<double> spacing(0.1, 1.0);
    std::uniform_real_distribution<double> dip(0.0, 70.0);
    std::uniform_real_distribution<double> azimuth(0.0, 360.0);
    std::uniform_int_distribution<int> decimals(1, 2);
    std::uniform_int_distribution<int> quality(0, 3);
    std::uniform_int_distribution<int> swapChance(0, 199);

    std::vector<Reading> rows;
    rows.reserve(std::size_t(std::max(readings, 0)));
    double depth = 5000;
    for (int i = 0; i < readings; ++i) {
        rows.push_back(
            {depth, dip(random), decimals(random), azimuth(random), char('A' + quality(random))});
        depth += spacing(random);
    }
    // About one reading in two hundred changes places with the one above it.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (swapChance(random) == 0)
            std::swap(rows[i - 1], rows[i]);

    QByteArray text;
    text.reserve(32 * (readings + 1));
    text += "Depth Dip Azimuth Quality\r\n";
    for (const Reading &r : rows) {
        text += QByteArray::number(r.depth, 'f', 2);
        text += ' ';
        text += QByteArray::number(r.dip, 'f', r.dipDecimals);
        text += ' ';
        text += QByteArray::number(r.azimuth, 'f', 1);
        text += ' ';
        text += r.quality;
        text += "\r\n";
    }
    return text;
}

} // namespace strativa::bench
