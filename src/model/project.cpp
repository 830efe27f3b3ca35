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
    // The elevations belong to the well as much as its name: a second well printed with the
    // first one's KB and GL would carry a wrong header.
    well.kb = Loose();
    well.gl = Loose();
    shownInterpretationName.clear();
}

} // namespace strativa
