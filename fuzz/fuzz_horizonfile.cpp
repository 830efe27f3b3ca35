// The horizon editor's Open File on bytes of any kind.

#include "fuzzcheck.h"

#include "model/horizonfile.h"
#include "model/listreader.h"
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
        // As OK in the editor commits them.
        sortHorizonsByDepth(horizons);
        for (std::size_t i = 1; i < horizons.size(); ++i)
            fuzz::require(horizons[i - 1].depth.toDouble() <= horizons[i].depth.toDouble(),
                          "horizons out of depth order");
    });
    return 0;
}
