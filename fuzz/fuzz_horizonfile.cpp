// The horizon editor's Open File on bytes of any kind, and Save File of what it read: written
// and read again, the same horizons with their depths rounded as the file keeps them, and the
// same bytes when written a second time.

#include "fuzzcheck.h"

#include "model/horizonfile.h"
#include "model/listreader.h"
#include "model/numberformat.h"
#include "model/printzonewriter.h"
#include "model/projectfile.h"

#include <QBuffer>

#include <limits>

using namespace strativa;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::refusedOnlyByOwnErrors([&] {
        QBuffer buffer(&bytes);
        ListReader reader = ListReader::fromDevice(buffer);
        std::vector<Horizon> horizons = readHorizonFile(reader);
        fuzz::require(horizons.size() <= std::size_t(kMaxHorizons), "too many horizons");
        for (const Horizon &horizon : horizons) {
            fuzz::require(horizon.depth.isNumber(), "a horizon depth that is no number");
            const double depth = horizon.depth.toDouble();
            // Kept as singles, as the editor keeps them.
            fuzz::require(std::fabs(depth) <= std::numeric_limits<float>::max() &&
                              double(float(depth)) == depth,
                          "a horizon depth that is no single");
            fuzz::require(!horizon.name.toString().isEmpty(), "a horizon without a name");
        }
        PrintZoneWriter out;
        writeHorizonFile(out, horizons);
        std::vector<Horizon> again;
        try {
            ListReader written(out.bytes());
            again = readHorizonFile(written);
        } catch (const std::exception &error) {
            fuzz::finding("a written horizon file was refused:", error.what());
        }
        fuzz::require(again.size() == horizons.size(), "written horizons lost or gained");
        for (std::size_t i = 0; i < horizons.size(); ++i) {
            fuzz::require(again[i].name == horizons[i].name, "a horizon name changed");
            const std::optional<double> rounded =
                parseHorizonDepth(formatPattern(horizons[i].depth.toDouble(), u"####0"));
            fuzz::require(rounded && again[i].depth == Loose(*rounded), "a horizon depth changed");
        }
        PrintZoneWriter outAgain;
        writeHorizonFile(outAgain, again);
        fuzz::require(outAgain.bytes() == out.bytes(), "horizons written again otherwise");
        // As OK in the editor commits them.
        sortHorizonsByDepth(horizons);
        for (std::size_t i = 1; i < horizons.size(); ++i)
            fuzz::require(horizons[i - 1].depth.toDouble() <= horizons[i].depth.toDouble(),
                          "horizons out of depth order");
    });
    return 0;
}
