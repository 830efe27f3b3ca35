// Open Project on bytes of any kind: the file read in full, saved and read again (the same
// project, the same bytes a second time), its filter applied, put in force, and every
// interpretation in it retrieved. An input in the current layout is also read as the older
// layout (its tag changed), so that both layouts are fuzzed from every seed.

#include "fuzzcheck.h"

#include "analysis/datafilter.h"
#include "model/interpretations.h"
#include "model/listreader.h"
#include "model/projectfile.h"
#include "projectroundtrip.h"

#include <QBuffer>

#include <cstring>

using namespace strativa;

namespace {

void checkState(const Interpretation &state, bool withWindow)
{
    if (withWindow)
        fuzz::require(depthRangeDrawable(state.top.toDouble(), state.bottom.toDouble()),
                      "an interpretation window the axis cannot tick");
    const int zones = toInt16(state.zoneCount);
    fuzz::require(zones >= 1 && zones <= kMaxZones, "an interpretation's zone count");
    for (int k = 1; k <= zones; ++k)
        fuzz::require(fuzz::finite(state.boundary[k].toDouble()), "a boundary not finite");
}

void open(QByteArray bytes)
{
    fuzz::refusedOnlyByOwnErrors([&] {
        QBuffer buffer(&bytes);
        ListReader reader = ListReader::fromDevice(buffer);
        const Project live;
        ProjectFile file = readProject(reader, live);
        fuzz::checkReadings(file.data, 1);
        checkState(file.currentState, false);
        fuzz::require(file.interpretations.size() <= std::size_t(kMaxInterpretations),
                      "too many interpretations");
        for (const Interpretation &interpretation : file.interpretations)
            checkState(interpretation, true);
        fuzz::require(file.horizons.size() <= std::size_t(kMaxHorizons), "too many horizons");
        for (const Horizon &horizon : file.horizons)
            fuzz::require(horizon.depth.isNumber() && fuzz::finite(horizon.depth.toDouble()),
                          "a horizon depth not a finite number");
        // What the reader accepted, a save must write so that it opens as the same project.
        if (const std::string difference = roundtrip::saveDifference(file); !difference.empty())
            fuzz::finding("a save of an accepted project", difference.c_str());

        applyDataFilter(file.data, interpretationFilter(file.currentState));
        Project project;
        installProject(project, std::move(file));
        fuzz::checkProject(project);
        // What the reader accepted, retrieving an interpretation must take without complaint.
        try {
            for (int slot = 0; slot < project.interpretationCount(); ++slot) {
                retrieveInterpretation(project, slot);
                applyDataFilter(project.data, project.filter);
                fuzz::checkProject(project);
            }
        } catch (const std::exception &error) {
            fuzz::finding("an accepted interpretation could not be retrieved:", error.what());
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    open(bytes);
    if (bytes.startsWith(kProjectTag)) {
        QByteArray older = bytes;
        older[qsizetype(std::strlen(kProjectTag)) - 1] = '1'; // STRATIVAV1
        open(older);
    }
    return 0;
}
