#include "project.h"

namespace strativa {

void DipDataSet::resize(int n)
{
    depth.resize(n);
    dipRaw.resize(n);
    azimuthRaw.resize(n);
    quality.resize(n);
    dipShown.resize(n);
    azimuthShown.resize(n);
    poleVector.resize(n);
    passesFilter.resize(n);
}

void Project::resetForNewLoad()
{
    data = DipDataSet();
    interpretations.clear();
    horizons.clear();
    well.wellName.clear();
    for (QString &field : well.text)
        field.clear();
    shownInterpretationName.clear();
}

} // namespace strativa
