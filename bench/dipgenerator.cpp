/*
 * Generates deterministic text inputs for the benchmarks and tools: a dip-reading file, and
 * image-log picks written both as LAS 2.0 and as CSV. Each generator draws from its own fixed-seed
 * std::mt19937, so the same count always gives the same bytes. The LAS and CSV writers both call
 * makePicks, so the two formats carry identical rows. The order of the random draws is part of the
 * output, so adding or reordering a draw changes every later value.
 */
#include "dipgenerator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace strativa::bench {

namespace {

// The dip's decimal count is drawn for each reading, so dip fields are printed with 1 or 2
// decimals and their widths vary.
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
    // The std::max stops a negative count from turning into a huge size_t; the loop then adds
    // nothing and only the header is written.
    rows.reserve(std::size_t(std::max(readings, 0)));
    double depth = 5000;
    for (int i = 0; i < readings; ++i) {
        // A braced initializer evaluates its elements left to right, so the draws happen in a
        // fixed order and the output stays reproducible.
        rows.push_back(
            {depth, dip(random), decimals(random), azimuth(random), char('A' + quality(random))});
        // Depth grows only after the row is stored, so rows are strictly ascending until the swap
        // pass below.
        depth += spacing(random);
    }
    // About one reading in two hundred changes places with the one above it.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (swapChance(random) == 0)
            std::swap(rows[i - 1], rows[i]);

    QByteArray text;
    // A typical row such as "5000.00 35.27 123.4 A\r\n" takes 23 bytes, so 32 per row, plus one
    // row for the header, covers the usual size.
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

namespace {

constexpr int kPickCurves = 15;
constexpr const char *kPickCurveNames[kPickCurves] = {
    "DEPT",   "DPTR",  "DPAZ",   "ICCO", "DEVI",  "HAZI",    "ADIP",   "AAZI",
    "TRALEN", "WIDTH", "HEIGHT", "LEFT", "RIGHT", "DIPTYPE", "DIPCODE"};
// Index 13 is DIPTYPE, the column printed as the pick's type name instead of its number.
constexpr int kTypeCurve = 13;

// One row of picks: the numbers of every curve but the type, which is its name.
struct Pick
{
    std::array<double, kPickCurves> value;
    const char *type;
};

std::vector<Pick> makePicks(int picks)
{
    std::mt19937 random(20250307u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Pick> rows;
    rows.reserve(std::size_t(std::max(picks, 0)));
    double depth = 2500;
    for (int i = 0; i < picks; ++i) {
        const double roll = unit(random);
        // With one uniform roll, the shares are 80 % code 0, 10 % code 1, 7 % code 2 and 3 % code
        // 3; for example, a roll of 0.85 gives code 1.
        const int code = roll < 0.8 ? 0 : roll < 0.9 ? 1 : roll < 0.97 ? 2 : 3;
        static const char *const types[] = {"BEDDING", "FRACTURE", "CROSS_BEDDING", "BREAKOUT"};
        const double dip = code == 1 ? 40 + 50 * unit(random) : 30 * unit(random);
        const double azimuth = 360 * unit(random);
        const double deviation = 2 + 0.5 * unit(random);
        const double width = code == 1 ? 5 * unit(random) : 0;
        // Values follow kPickCurveNames. ICCO is int(5u), which is 0 to 4. DIPCODE is code+1,
        // which is 1 to 4.
        Pick pick{{depth, dip, azimuth, double(int(5 * unit(random))), deviation,
                   120 + 3 * unit(random), dip + deviation * (unit(random) - 0.5),
                   azimuth + 4 * (unit(random) - 0.5), 0.2 + 0.05 * unit(random), width,
                   0.3 * unit(random), depth - 0.1 * unit(random), depth + 0.1 * unit(random), 0,
                   double(code + 1)},
                  types[code]};
        // int(5u) is 0 to 4, so the index is 8 to 12, which is one of TRALEN, WIDTH, HEIGHT, LEFT
        // or RIGHT.
        if (unit(random) < 0.01)
            pick.value[8 + int(5 * unit(random)) % 5] = -999.25;
        // This index is 1 or 2, which is DPTR or DPAZ.
        if (unit(random) < 0.002)
            pick.value[1 + int(2 * unit(random)) % 2] = -999.25;
        rows.push_back(pick);
        depth += 0.02 + 0.18 * unit(random);
    }
    return rows;
}

} // namespace

QByteArray makeLasPicksText(int picks)
{
    QByteArray text = "~Version Information\r\n"
                      " VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\r\n"
                      " WRAP.                  NO : ONE LINE PER DEPTH STEP\r\n"
                      "~Well Information\r\n"
                      " STRT.M          2500.0000 : START DEPTH\r\n"
                      " NULL.           -999.2500 : NULL VALUE\r\n"
                      " WELL.      ACME BROOK 4-7 : WELL\r\n"
                      " UWI .    100040709304W400 : UNIQUE WELL ID\r\n"
                      " EKB .M           656.5000 : KELLY BUSHING\r\n"
                      "~Curve Information\r\n";
    for (const char *name : kPickCurveNames)
        text += QByteArray(" ") + name + (name == kPickCurveNames[0] ? ".M" : ".") + " :\r\n";
    text += "~A";
    for (const char *name : kPickCurveNames)
        text += QByteArray(" ") + name;
    text += "\r\n";
    // Fourteen 11-character numbers, a 15-character type field and CRLF make 171 bytes, which is
    // under 180.
    text.reserve(text.size() + 180 * qsizetype(std::max(picks, 0)));
    char field[64];
    for (const Pick &pick : makePicks(picks)) {
        for (int curve = 0; curve < kPickCurves; ++curve) {
            // The longest type name is 13 characters, so the leading blank plus %-14s pads every
            // type to the same width.
            if (curve == kTypeCurve)
                std::snprintf(field, sizeof field, " %-14s", pick.type);
            else
                std::snprintf(field, sizeof field, "%11.4f", pick.value[std::size_t(curve)]);
            text += field;
        }
        text += "\r\n";
    }
    return text;
}

QByteArray makeCsvPicksText(int picks)
{
    QByteArray text;
    for (const char *name : kPickCurveNames)
        text += QByteArray(name) + (name == kPickCurveNames[kPickCurves - 1] ? "\r\n" : ",");
    text.reserve(text.size() + 120 * qsizetype(std::max(picks, 0)));
    char field[64];
    for (const Pick &pick : makePicks(picks)) {
        for (int curve = 0; curve < kPickCurves; ++curve) {
            const double value = pick.value[std::size_t(curve)];
            if (curve == kTypeCurve)
                std::snprintf(field, sizeof field, "\"%s\"", pick.type);
            else if (value == -999.25) // no null value here: an empty field
                field[0] = '\0';
            else
                std::snprintf(field, sizeof field, "%.4f", value);
            text += field;
            text += curve == kPickCurves - 1 ? "\r\n" : ",";
        }
    }
    return text;
}

} // namespace strativa::bench
