#include "dipfile.h"

#include "errors.h"
#include "listreader.h"
#include "vectormath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace strativa {

namespace {

constexpr double kPi = 3.14159265358979;

bool isClassLetter(const Loose &quality)
{
    if (!quality.isText())
        return false;
    const QString &text = quality.text();
    return text.size() == 1 && text[0] >= u'A' && text[0] <= u'D';
}

} // namespace

void sortReadingsByDepth(int n, std::vector<DepthKey> &rows)
{
    if (n < 2)
        return;
    int l = n / 2 + 1;
    int ir = n;
    for (;;) {
        DepthKey hold;
        if (l > 1) {
            --l;
            hold = rows[l];
        } else {
            hold = rows[ir];
            rows[ir] = rows[1];
            if (--ir == 1) {
                rows[1] = hold;
                return;
            }
        }
        int i = l;
        int j = 2 * l;
        while (j <= ir) {
            if (j < ir && rows[j].depth < rows[j + 1].depth)
                ++j;
            if (hold.depth < rows[j].depth) {
                rows[i] = rows[j];
                i = j;
                j *= 2;
            } else {
                j = ir + 1;
            }
        }
        rows[i] = hold;
    }
}

namespace {

// Dip files come in depth order but for a few readings out of place where logging runs were
// spliced; an insertion sort puts those right in one pass. A file far from depth order goes to
// std::sort as soon as the insertion sort has moved a few keys per reading.
void sortMostlyInOrder(std::vector<DepthKey>::iterator first, std::vector<DepthKey>::iterator last)
{
    if (last - first < 2)
        return;
    const std::ptrdiff_t budget = 4 * (last - first);
    std::ptrdiff_t moved = 0;
    for (auto i = first + 1; i < last; ++i) {
        if (!(i->depth < i[-1].depth))
            continue;
        const DepthKey key = *i;
        auto j = i;
        do {
            *j = j[-1];
            --j;
        } while (j > first && key.depth < j[-1].depth);
        *j = key;
        moved += i - j;
        if (moved > budget) {
            std::sort(first, last,
                      [](const DepthKey &a, const DepthKey &b) { return a.depth < b.depth; });
            return;
        }
    }
}

// Reads readings to the data end, in file order: the depths into keys (from keys[1], as the
// sort counts from 1) with their rows, the dips, azimuths and qualities into their columns. A
// field where a depth is expected that is not numeric is a header word, skipped.
void readReadings(ListReader &reader, std::vector<DepthKey> &keys, DipDataSet &data)
{
    // A reading line takes some 16 bytes at the least; reserving for that spares the growth.
    const auto guess = std::size_t(std::min<qsizetype>(reader.size() / 16 + 16, kMaxReadings));
    keys.reserve(guess + 1);
    keys.push_back({});
    data.dipRaw.reserve(guess);
    data.azimuthRaw.reserve(guess);
    data.quality.reserve(guess);
    int n = 0;
    while (!reader.atEnd()) {
        // Depth, dip and azimuth: nearly always three plain decimals, read in one go.
        double numbers[3];
        int read = reader.readPlainNumbers(numbers, 3);
        if (read == 0) {
            if (!reader.readNumericField(numbers[0]))
                continue; // a header word (or a closing "END"): try the next field as a depth
            read = 1;
        }
        // Only a depth makes a reading, so only a depth can be one too many.
        if (++n > kMaxReadings)
            throw FormatError("more than 25000 readings");
        for (; read < 3; ++read)
            numbers[read] = reader.readNumber();
        keys.push_back({numbers[0], n - 1});
        data.dipRaw.push_back(numbers[1]);
        data.azimuthRaw.push_back(numbers[2]);
        data.quality.push_back(reader.readField());
    }
}

// Moves the dips, azimuths and qualities from file order into the order of the sorted keys in
// place, each reading once, cycle by cycle of the permutation; a file mostly in depth order
// leaves most readings where they are. Takes the depths from the keys and uses up their rows.
void putInKeyOrder(std::vector<DepthKey> &keys, DipDataSet &data)
{
    const int n = int(keys.size()) - 1;
    const auto rowFor = [&keys](int slot) -> int & { return keys[slot + 1].row; };
    for (int slot = 0; slot < n; ++slot) {
        if (rowFor(slot) == slot)
            continue;
        const double dip = data.dipRaw[slot];
        const double azimuth = data.azimuthRaw[slot];
        Loose quality = std::move(data.quality[slot]);
        int to = slot;
        for (int from = rowFor(to); from != slot; from = rowFor(to)) {
            data.dipRaw[to] = data.dipRaw[from];
            data.azimuthRaw[to] = data.azimuthRaw[from];
            data.quality[to] = std::move(data.quality[from]);
            rowFor(to) = to;
            to = from;
        }
        data.dipRaw[to] = dip;
        data.azimuthRaw[to] = azimuth;
        data.quality[to] = std::move(quality);
        rowFor(to) = to;
    }
    data.depth.reserve(n);
    for (int slot = 0; slot < n; ++slot)
        data.depth.push_back(keys[slot + 1].depth);
}

// Sorts readings by depth: the keys (from keys[1]) hold their depths and rows in file order,
// data their dips, azimuths and qualities, which are put in order where they are: staging them
// in columns of their own would double the memory an import writes, and memory fresh from the
// system costs a page fault for every page first written. For the same reason the keys go as
// soon as they are done. Then the shown columns, the quality classes and the pole vectors, and
// the checks of readDipReadings.
DipDataSet finishReadings(std::vector<DepthKey> keys, DipDataSet data, bool classQualities = true)
{
    const int n = int(keys.size()) - 1;
    if (n < 2)
        throw FormatError("fewer than two readings");
    // Before the sort, which needs depths that compare.
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(keys[i].depth))
            throw FormatError("a depth that is no finite number");

    // With distinct depths every correct sort gives what the heapsort gives, so the usual file
    // takes the quick sort below; only a file with repeated depths needs the heapsort itself,
    // from file order, to keep its order among equal depths.
    sortMostlyInOrder(keys.begin() + 1, keys.end());
    const auto sameDepth = [](const DepthKey &a, const DepthKey &b) { return a.depth == b.depth; };
    if (std::adjacent_find(keys.begin() + 1, keys.end(), sameDepth) != keys.end()) {
        std::vector<DepthKey> inFileOrder(keys.size());
        for (int i = 1; i <= n; ++i)
            inFileOrder[keys[i].row + 1] = keys[i];
        keys.swap(inFileOrder);
        sortReadingsByDepth(n, keys);
    }
    putInKeyOrder(keys, data);
    keys = {};
    data.dipShown = data.dipRaw;
    data.azimuthShown = data.azimuthRaw;
    data.resize(data.count()); // sizes the columns still empty
    if (classQualities)
        setQualityClasses(data);
    computePoleVectors(data);
    checkReadingsDrawable(data);
    return data;
}

} // namespace

DipDataSet readDipReadings(ListReader &reader)
{
    if (reader.looksBinary())
        throw FormatError("binary data");
    std::vector<DepthKey> keys;
    DipDataSet data;
    readReadings(reader, keys, data);
    return finishReadings(std::move(keys), std::move(data));
}

DipDataSet orderReadings(DipDataSet inFileOrder, bool classQualities)
{
    const int n = inFileOrder.count();
    if (n > kMaxReadings)
        throw FormatError("more than 25000 readings");
    std::vector<DepthKey> keys(std::size_t(n) + 1);
    for (int i = 0; i < n; ++i)
        keys[std::size_t(i) + 1] = {inFileOrder.depth[std::size_t(i)], i};
    inFileOrder.depth = {};
    return finishReadings(std::move(keys), std::move(inFileOrder), classQualities);
}

bool depthRangeDrawable(double top, double bottom)
{
    if (!std::isfinite(top) || !std::isfinite(bottom))
        return false;
    const double ticks =
        std::ceil(bottom / kLargestTickStep) - std::floor(top / kLargestTickStep) + 1;
    return ticks <= kMaxDepthTicks;
}

void checkReadingsDrawable(const DipDataSet &data)
{
    for (double depth : data.depth)
        if (!std::isfinite(depth))
            throw FormatError("a depth that is no finite number");
    // The numbers in their shortest form: a depth of 1e300 written out would take 300 digits.
    if (!data.empty() && !depthRangeDrawable(data.depth.front(), data.depth.back()))
        throw FormatError(QStringLiteral("depth range too wide to draw: %1 to %2")
                              .arg(data.depth.front(), 0, 'g', 15)
                              .arg(data.depth.back(), 0, 'g', 15)
                              .toStdString());
    // A dip or an azimuth is a finite number, but one so large that its angle in radians is not
    // gives a pole vector of NaN, which smoothing and every plot would carry on.
    for (const PoleVector &pole : data.poleVector)
        if (!std::isfinite(pole.x) || !std::isfinite(pole.y) || !std::isfinite(pole.z))
            throw FormatError("a dip or azimuth without a pole vector");
}

void installReadings(Project &project, DipDataSet readings)
{
    project.resetForNewLoad();
    project.data = std::move(readings);
    project.window.top = project.data.depth.front();
    project.window.bottom = project.data.depth.back();
}

DipDataSet readDipFile(const QString &path)
{
    ListReader reader = ListReader::fromFile(path);
    return readDipReadings(reader);
}

double setQualityClasses(DipDataSet &data)
{
    if (data.empty() || isClassLetter(data.quality[0]))
        return 0;
    try {
        double largest = 0;
        for (const Loose &quality : data.quality)
            largest = std::max(largest, quality.toDouble());
        double scale = 0;
        if (largest > 50)
            scale = 100;
        else if (largest <= 5)
            scale = 4;
        else
            return 0; // no scale we know: the numbers stay
        for (Loose &quality : data.quality)
            if (const std::optional<QChar> letter = qualityClassOf(quality.toDouble() / scale))
                quality = Loose(QString(*letter));
        return scale;
    } catch (const ConversionError &) {
        // Text among numeric qualities: the classes stay as far as they got.
        return 0;
    }
}

std::optional<QChar> qualityClassOf(double r)
{
    if (r > 0.75 && r <= 1)
        return u'A';
    if (r > 0.5 && r <= 0.75)
        return u'B';
    if (r > 0.25 && r <= 0.5)
        return u'C';
    if (r >= 0 && r <= 0.25)
        return u'D';
    return std::nullopt;
}

void computePoleVectors(DipDataSet &data)
{
    // cos(pi/2 - azimuth) rather than sin(azimuth): with pi cut short the two differ in the
    // last places, and which side of zero an easting of a due north reading falls on shows
    // in the azimuths smoothing gives back.
    constexpr int kBlock = 256;
    std::array<double, kBlock> dip, azimuth, fromEast, sinDip, cosDip, cosAzimuth, cosFromEast;
    for (int first = 0; first < data.count(); first += kBlock) {
        const int n = std::min(kBlock, data.count() - first);
        for (int i = 0; i < n; ++i) {
            dip[i] = data.dipRaw[first + i] * kPi / 180;
            azimuth[i] = data.azimuthRaw[first + i] * kPi / 180;
            fromEast[i] = kPi / 2 - azimuth[i];
        }
        sinCos(dip.data(), sinDip.data(), cosDip.data(), n);
        cosines(azimuth.data(), cosAzimuth.data(), n);
        cosines(fromEast.data(), cosFromEast.data(), n);
        for (int i = 0; i < n; ++i)
            data.poleVector[first + i] = {cosFromEast[i] * sinDip[i], cosAzimuth[i] * sinDip[i],
                                          cosDip[i]};
    }
}

} // namespace strativa
