// Scrolling and unzooming a full well with every display open. A scroll step or an Unzoom
// redraws the depth display and the longitudinal and transverse, DvA and tangent plots; with
// 25000 readings in the window that must take at most 60 ms, so scrolling feels immediate.
// And the import dialog over a LAS file of a full well: read, previewed and painted in at most
// 30 ms.

#include "dipgenerator.h"
#include "plotbench.h"

#include "app/dipmain.h"
#include "app/qtplatform.h"
#include "dialogs/importdialog.h"
#include "model/logtable.h"
#include "model/project.h"

#include <QApplication>
#include <QBuffer>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

using namespace strativa;

struct OpenViews
{
    Project project;
    QtPlatform platform;
    Dipmain window{project, platform, QSize(1280, 1024)};
    QScrollBar *scroll = nullptr;

    OpenViews()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("well.dip"));
        const QByteArray text = bench::makeDipFileText(kMaxReadings);
        std::ofstream(path.toStdString(), std::ios::binary).write(text.data(), text.size());
        window.show();
        QApplication::processEvents();
        if (!window.importDipFile(path))
            throw std::runtime_error("the generated well was refused");
        window.mnudva_Click();
        window.mnutangent_Click();
        window.mnulongtran_Click();
        QApplication::processEvents();
        scroll = window.findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    }
};

void BM_ScrollStepAllViewsOpen(benchmark::State &state)
{
    OpenViews views;
    bool down = true;
    for (auto _ : state) {
        views.scroll->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderSingleStepSub);
        down = !down;
    }
    state.counters["readings"] = double(views.project.data.count());
}
BENCHMARK(BM_ScrollStepAllViewsOpen)->Unit(benchmark::kMillisecond);

void BM_ViewRedrawAllViewsOpen(benchmark::State &state)
{
    OpenViews views;
    for (auto _ : state)
        views.window.redrawViews();
}
BENCHMARK(BM_ViewRedrawAllViewsOpen)->Unit(benchmark::kMillisecond);

// Import Dips up to the dialog on the screen: the file read, the dialog filled (columns
// guessed, types counted, rows tallied, the readings classed for its summary) and painted.
void BM_ImportDialogPreview(benchmark::State &state)
{
    QByteArray text = bench::makeLasPicksText(kMaxReadings);
    ImportDialog dialog;
    dialog.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QBuffer buffer(&text);
        const LogTable table = readLogTable(buffer);
        dialog.setTable(table, QStringLiteral("picks.las"));
        dialog.repaint();
        dialog.clearTable();
    }
}
BENCHMARK(BM_ImportDialogPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the windows need widgets
    return bench::runRegisteredBenchmarks(argc, argv);
}
