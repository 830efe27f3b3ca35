// The dip file import as New Project runs it, on bytes of any kind: read, filtered with the
// filter in force and put into a project.

#include "fuzzcheck.h"

#include "analysis/datafilter.h"
#include "model/dipfile.h"
#include "model/listreader.h"

#include <QBuffer>

using namespace strativa;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::refusedOnlyByOwnErrors([&] {
        QBuffer buffer(&bytes);
        ListReader reader = ListReader::fromDevice(buffer);
        DipDataSet readings = readDipReadings(reader);
        fuzz::checkReadings(readings, 2);
        applyDataFilter(readings, DataFilter());
        Project project;
        installReadings(project, std::move(readings));
        fuzz::checkProject(project);
    });
    return 0;
}
