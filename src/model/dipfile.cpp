#include "dipfile.h"

#include "errors.h"
#include "listreader.h"

#include <QFile>

#include <algorithm>
#include <cmath>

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

// Readings as they stand in the file.
struct FileReadings
{
    std::vector<double> depth;
    std::vector<double> dip;
    std::vector<double> azimuth;
    std::vector<Loose> quality;
    int count() const { return int(depth.size()); }
};

// Reads readings to the data end. A field where a depth is expected that is not numeric is a
// header word, skipped.
FileReadings readReadings(ListReader &reader)
{
    FileReadings out;
    // A reading line takes some 16 bytes at the least; reserving for that spares the growth.
    const auto guess = std::size_t(std::min<qsizetype>(reader.size() / 16 + 16, kMaxReadings));
    out.depth.reserve(guess);
    out.dip.reserve(guess);
    out.azimuth.reserve(guess);
    out.quality.reserve(guess);
    int n = 0;
    while (!reader.atEnd()) {
        if (++n > kMaxReadings)
            throw FormatError("more than 25000 readings");
        const std::optional<double> depth = reader.readNumericField();
        if (!depth) {
            --n; // a header word: try the next field as a depth
            continue;
        }
        out.depth.push_back(*depth);
        out.dip.push_back(reader.readNumber());
        out.azimuth.push_back(reader.readNumber());
        out.quality.push_back(reader.readField());
    }
    return out;
}

} // namespace

DipDataSet readDipReadings(ListReader &reader)
{
    if (reader.looksBinary())
        throw FormatError("binary data");

    const FileReadings file = readReadings(reader);
    const int n = file.count();
    if (n < 2)
        throw FormatError("fewer than two readings");

    // keys[0] stays unused, as the sort counts from 1.
    std::vector<DepthKey> keys(n + 1);
    for (int row = 0; row < n; ++row)
        keys[row + 1] = {file.depth[row], row};

    // With distinct depths every correct sort gives what the heapsort gives, and a fast sort
    // costs next to nothing on a file that is in depth order already; only a file with
    // repeated depths needs the heapsort itself, to keep its order among equal depths.
    std::vector<DepthKey> sorted(keys.begin() + 1, keys.end());
    const auto byDepth = [](const DepthKey &a, const DepthKey &b) { return a.depth < b.depth; };
    std::sort(sorted.begin(), sorted.end(), byDepth);
    const auto sameDepth = [](const DepthKey &a, const DepthKey &b) { return a.depth == b.depth; };
    if (std::adjacent_find(sorted.begin(), sorted.end(), sameDepth) == sorted.end())
        std::copy(sorted.begin(), sorted.end(), keys.begin() + 1);
    else
        sortReadingsByDepth(n, keys);

    DipDataSet data;
    data.resize(n);
    for (int i = 0; i < n; ++i) {
        const int row = keys[i + 1].row;
        data.depth[i] = file.depth[row];
        data.dipRaw[i] = file.dip[row];
        data.azimuthRaw[i] = file.azimuth[row];
        data.quality[i] = file.quality[row];
    }
    data.dipShown = data.dipRaw;
    data.azimuthShown = data.azimuthRaw;
    setQualityClasses(data);
    computePoleVectors(data);
    return data;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError("cannot open " + path.toStdString() + ": " +
                      file.errorString().toStdString());
    ListReader reader = ListReader::fromDevice(file);
    return readDipReadings(reader);
}

void setQualityClasses(DipDataSet &data)
{
    if (data.empty() || isClassLetter(data.quality[0]))
        return;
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
            return; // no scale we know: the numbers stay
        for (Loose &quality : data.quality) {
            const double r = quality.toDouble() / scale;
            if (r > 0.75 && r <= 1)
                quality = Loose(QStringLiteral("A"));
            else if (r > 0.5 && r <= 0.75)
                quality = Loose(QStringLiteral("B"));
            else if (r > 0.25 && r <= 0.5)
                quality = Loose(QStringLiteral("C"));
            else if (r >= 0 && r <= 0.25)
                quality = Loose(QStringLiteral("D"));
        }
    } catch (const ConversionError &) {
        // Text among numeric qualities: the classes stay as far as they got.
    }
}

void computePoleVectors(DipDataSet &data)
{
    for (int i = 0; i < data.count(); ++i) {
        const double dip = data.dipRaw[i] * kPi / 180;
        const double azimuth = data.azimuthRaw[i] * kPi / 180;
        const double s = std::sin(dip);
        data.poleVector[i] = {std::cos(kPi / 2 - azimuth) * s, std::cos(azimuth) * s,
                              std::cos(dip)};
    }
}

} // namespace strativa
