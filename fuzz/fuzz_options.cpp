// The values of the batch modes' options (--window, --fold, --smooth, --quality, --dip,
// --azimuth, --pages, --columns, --types) on bytes of any kind, read as the command line reads
// its arguments. A value is refused, or it is one that a project file could hold: what the
// displays and the filter are then given must stand.

#include "fuzzcheck.h"

#include "analysis/smoothing.h"
#include "batch/optionvalues.h"
#include "app/projectio.h"
#include "model/dipfile.h"

#include <QByteArray>

#include <cmath>

using namespace strativa;

namespace {

double number(const QString &text)
{
    bool ok = false;
    const double value = parseNumber(text, &ok);
    fuzz::require(ok, "an accepted value that is no number");
    return value;
}

void checkOptions(const QString &text)
{
    if (const auto quality = parseQuality(text)) {
        int checked = 0;
        for (int check : *quality) {
            fuzz::require(check == 0 || check == 1, "a quality box neither 0 nor 1");
            checked += check;
        }
        fuzz::require(checked > 0, "a quality filter that lets no class through");
    }
    if (const auto smoothing = parseSmoothing(text)) {
        const double length = number(smoothing->windowLength);
        fuzz::require(length > 0, "a smoothing window that is not positive");
        fuzz::require(smoothing->depthWindow || length <= kMaxPointWindow,
                      "a point window past its limit");
    }
    if (const auto fold = parseFold(text))
        for (const Loose *value : {&fold->longitudinal, &fold->plunge, &fold->vertex})
            fuzz::require(value->isNumber() && fuzz::finite(value->toDouble()),
                          "a fold value that is not finite");
    if (const auto window = parseWindow(text)) {
        fuzz::require(window->top < window->bottom, "a window upside down");
        fuzz::require(depthRangeDrawable(window->top, window->bottom),
                      "a window the depth axis cannot tick");
    }
    for (DataFilter::Bound from : {DataFilter::MinDip, DataFilter::MinAzimuth})
        if (const auto range = parseFilterRange(text, from))
            fuzz::require(number((*range)[0]) <= number((*range)[1]), "a range upside down");
    if (const auto pages = parsePages(text))
        fuzz::require(!pages->empty(), "no page to print");
    if (const auto names = parseNames(text)) {
        fuzz::require(!names->isEmpty(), "no name");
        for (qsizetype i = 0; i < names->size(); ++i) {
            fuzz::require(!names->at(i).isEmpty(), "an empty name");
            for (qsizetype j = 0; j < i; ++j)
                fuzz::require(names->at(i).compare(names->at(j), Qt::CaseInsensitive) != 0,
                              "a name given twice");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // An argument is a C string: it ends at its first NUL.
    const QByteArray argument =
        bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    const QString text = fileNameFromNative(argument);
    // A file name given on the command line is opened under the very bytes given.
    fuzz::require(nativeFileName(text) == argument, "a name that does not come back byte for byte");
    fuzz::refusedOnlyByOwnErrors([&] { checkOptions(text); });
    return 0;
}
