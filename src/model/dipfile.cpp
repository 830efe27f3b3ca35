#include "dipfile.h"

#include "errors.h"
#include "listreader.h"

#include <QFile>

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

void sortReadingsByDepth(int n, std::vector<RawReading> &rows)
{
    if (n < 2)
        return;
    int l = n / 2 + 1;
    int ir = n;
    for (;;) {
        RawReading hold;
        if (l > 1) {
            --l;
            hold = std::move(rows[l]);
        } else {
            hold = std::move(rows[ir]);
            rows[ir] = std::move(rows[1]);
            if (--ir == 1) {
                rows[1] = std::move(hold);
                return;
            }
        }
        int i = l;
        int j = 2 * l;
        while (j <= ir) {
            if (j < ir && rows[j].depth < rows[j + 1].depth)
                ++j;
            if (hold.depth < rows[j].depth) {
                rows[i] = std::move(rows[j]);
                i = j;
                j *= 2;
            } else {
                j = ir + 1;
            }
        }
        rows[i] = std::move(hold);
    }
}

DipDataSet readDipReadings(ListReader &reader)
{
    if (reader.looksBinary())
        throw FormatError("binary data");

    // Slot 0 stays unused while reading and sorting, as the sort counts from 1.
    std::vector<RawReading> rows(1);
    int n = 0;
    while (!reader.atEnd()) {
        if (++n > kMaxReadings)
            throw FormatError("more than 25000 readings");
        Loose depth = reader.readField();
        if (!depth.isNumeric()) {
            --n; // a header word: try the next field as a depth
            continue;
        }
        RawReading reading;
        reading.depth = depth.toDouble();
        reading.dip = reader.readField();
        reading.azimuth = reader.readField();
        reading.quality = reader.readField();
        rows.push_back(std::move(reading));
    }
    if (n < 2)
        throw FormatError("fewer than two readings");

    sortReadingsByDepth(n, rows);

    DipDataSet data;
    data.resize(n);
    for (int i = 0; i < n; ++i) {
        RawReading &reading = rows[i + 1];
        data.depth[i] = reading.depth;
        data.dipRaw[i] = reading.dip.toDouble();
        data.azimuthRaw[i] = reading.azimuth.toDouble();
        data.quality[i] = std::move(reading.quality);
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
