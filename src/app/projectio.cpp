#include "projectio.h"

#include "analysis/datafilter.h"
#include "model/dipfile.h"

namespace strativa {

void loadDipFile(Project &project, const QString &path)
{
    DipDataSet readings = readDipFile(path);
    applyDataFilter(readings, project.filter);
    installReadings(project, std::move(readings));
}

} // namespace strativa
