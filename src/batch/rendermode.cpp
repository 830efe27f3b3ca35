#include "batchio.h"
#include "batchmodes.h"

#include <QCommandLineParser>

namespace strativa {

namespace {

void addRenderOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("format"),
                      QStringLiteral("With --render: write the pictures as png (the default), "
                                     "as bmp, the bitmaps Save Bitmap writes, or as svg, "
                                     "drawings that scale, as Save as SVG writes."),
                      QStringLiteral("png|bmp|svg"), QStringLiteral("png")});
}

bool checkRenderOptions(const QCommandLineParser &parser)
{
    const QString format = parser.value(QStringLiteral("format"));
    if (format == u"png" || format == u"bmp" || format == u"svg")
        return true;
    fail(QStringLiteral("--format takes png, bmp or svg"));
    return false;
}

} // namespace

// The pictures are those of a fresh main window, so the window layer runs this mode
// (renderDisplays in app/commandline.cpp); its options are read and checked here with the
// others'.
BatchMode renderMode()
{
    return {"render",
            "IN OUTDIR",
            2,
            "Open IN (a dip or project file) and write the displays of a fresh main window as "
            "PNG files (or the --format chosen) into OUTDIR, then exit.",
            ModeStart::Window,
            addRenderOptions,
            {{{"format"}, "--format goes with --render"}},
            checkRenderOptions,
            nullptr};
}

} // namespace strativa
