/*
 * Checks that each plot window's picture can be saved as a PNG or BMP bitmap and as an SVG
 * drawing, and that the save items follow their windows. Every test starts a new project from a
 * copy of the small well named WELL7.DIP in a temporary folder, so each proposed file name is
 * WELL7 plus a suffix, in that folder. saved() queues the file name the scripted save dialog will
 * answer, triggers the menu item by name and reads the file back. SVG output is rendered again and
 * compared with the screen by where ink falls, through inkMismatch().
 */
#include "dipmainfixture.h"
#include "testfiles.h"

#include "app/dvaform.h"
#include "app/foldviews.h"
#include "app/ltplotform.h"
#include "app/surfaceview.h"
#include "app/tanform.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace strativa;

namespace {

class BitmapTest : public DipmainTest
{
protected:
    // New from a copy of the small well named WELL7.DIP in a folder of its own.
    BitmapTest() { newProject(copyAs(QStringLiteral("WELL7.DIP"))); }

    // QFile::copy does not overwrite, so a second copy under the same name fails the expectation;
    // the path is returned either way.
    QString copyAs(const QString &name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(kSmall, path));
        return path;
    }
    // An empty or unreadable file yields a null QImage. The parameter named item hides the
    // fixture's item(), hence this->item.
    QImage saved(const char *item, const QString &name)
    {
        const QString path = dir.filePath(name);
        platform.fileAnswers.push_back(path);
        this->item(item)->trigger();
        return QImage::fromData(fileBytes(path));
    }
    // A file read back may come in another pixel format than the surface, so both sides are
    // brought to RGB32 and compared by pixels alone.
    static QImage rgb(const QImage &image) { return image.convertToFormat(QImage::Format_RGB32); }

    // A member of this class, built after the base fixture but before the constructor body runs,
    // so copyAs can already use it there.
    QTemporaryDir dir;
};

} // namespace

TEST_F(BitmapTest, EachPlotIsSavedAsItsWindowShowsIt)
{
    const QImage dad = saved("mnugdad", QStringLiteral("dad.png"));
    ASSERT_FALSE(dad.isNull());
    EXPECT_EQ(rgb(dad), rgb(window.dadSurface().image()));
    // The last request the scripted platform recorded is the one for this save.
    const FileDialogRequest &request = platform.fileRequests.back();
    EXPECT_EQ(request.title, QStringLiteral("Save Dip and Azimuth vs Depth as Bitmap"));
    EXPECT_EQ(
        request.filter,
        QStringLiteral("PNG Images (*.png)|*.png|Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("png"));
    EXPECT_EQ(request.proposedName, dir.filePath(QStringLiteral("WELL7 Dip-Azimuth vs Depth.png")));

    // The plot windows' items follow their windows.
    const char *const items[] = {"mnugdva", "mnugtan", "mnuglt"};
    // With no plot window open, none of their save items is offered.
    for (const char *name : items)
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    item("mnudva")->trigger();
    item("mnutangent")->trigger();
    item("mnulongtran")->trigger();
    FoldViews &views = window.foldViews();
    const struct
    {
        const char *item;
        PlotWindow *window;
        const char *title;
        const char *suffix;
    } plots[] = {
        {"mnugdva", views.dva(), "Save Dip vs Azimuth as Bitmap", " Dip vs Azimuth"},
        {"mnugtan", views.tangent(), "Save Tangent Plot as Bitmap", " Tangent"},
        {"mnuglt", views.longTrans(), "Save Longitudinal and Transverse Dip vs Depth as Bitmap",
         " Long-Tran Dip vs Depth"},
    };
    for (const auto &plot : plots) {
        ASSERT_TRUE(item(plot.item)->isEnabled()) << plot.item;
        // The file is named .bmp, yet the proposal below still ends in .png: the proposed name
        // does not follow the name chosen last time.
        const QImage image = saved(plot.item, QString::fromLatin1(plot.item) + ".bmp");
        EXPECT_EQ(rgb(image), rgb(plot.window->Picture2->surface().image())) << plot.item;
        EXPECT_EQ(platform.fileRequests.back().title, QString::fromLatin1(plot.title));
        EXPECT_EQ(platform.fileRequests.back().proposedName,
                  dir.filePath(QStringLiteral("WELL7%1.png").arg(QLatin1String(plot.suffix))));
        // Closing a window greys its save item again.
        plot.window->close();
        EXPECT_FALSE(item(plot.item)->isEnabled()) << plot.item;
    }
}

// A label shown over the plot is in the saved file, which therefore differs from the bare surface
// and matches shownImage().
TEST_F(BitmapTest, ATagOnThePlotIsInThePicture)
{
    item("mnudva")->trigger();
    dvaform *dva = window.foldViews().dva();
    dva->Label1->setText(QStringLiteral("V = 10"));
    dva->Label1->move(200, 200);
    dva->Label1->show();
    const QImage image = saved("mnugdva", QStringLiteral("tag.bmp"));
    EXPECT_NE(rgb(image), rgb(dva->Picture2->surface().image()));
    EXPECT_EQ(rgb(image), rgb(dva->shownImage()));
}

TEST_F(BitmapTest, CancelWritesNothingAndAFailureIsReported)
{
    // A nullopt answer is a cancelled dialog.
    platform.fileAnswers.push_back(std::nullopt);
    item("mnugdad")->trigger();
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.bmp")}).isEmpty());

    // A folder that does not exist makes the write fail. The message carries the dialog's title
    // and names the path, and the busy pointer is released even on failure.
    const QString target = dir.filePath(QStringLiteral("gone/dad.bmp"));
    platform.fileAnswers.push_back(target);
    item("mnugdad")->trigger();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().title,
              QStringLiteral("Save Dip and Azimuth vs Depth as Bitmap"));
    EXPECT_TRUE(platform.messages.back().text.contains(target));
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(BitmapTest, TheNameChosenSaysPngOrBmp)
{
    // The kind of file follows the extension, whatever its case; any other extension gets PNG.
    // Either way the content matches the display.
    const struct
    {
        const char *name;
        QByteArray start;
    } cases[] = {
        {"dad.png", QByteArray("\x89PNG", 4)},
        {"dad.bmp", QByteArray("BM")},
        {"DAD.BMP", QByteArray("BM")},
        {"dad.picture", QByteArray("\x89PNG", 4)}, // a name of another kind, as All Files allows
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        platform.fileAnswers.push_back(path);
        item("mnugdad")->trigger();
        const QByteArray bytes = fileBytes(path);
        EXPECT_TRUE(bytes.startsWith(c.start)) << c.name;
        EXPECT_EQ(rgb(QImage::fromData(bytes)), rgb(window.dadSurface().image())) << c.name;
    }
}

namespace {

// How far two pictures of a display disagree on where there is ink: both are averaged over
// cells of 4 by 4 pixels, which forgives the half-pixel edges a drawing's smoothing gives, and
// of the cells that are inked in either, the share inked in only one (0 alike, 1 nothing in
// common).
double inkMismatch(const QImage &a, const QImage &b)
{
    // Integer division drops any remainder: a 1001 x 802 picture gives 250 x 200 cells. b is
    // scaled to a's cell grid, so a picture of another size still yields a number.
    const QSize cells = a.size() / 4;
    const QImage small[] = {a.convertToFormat(QImage::Format_RGB32)
                                .scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                            b.convertToFormat(QImage::Format_RGB32)
                                .scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    int either = 0;
    int one = 0;
    for (int y = 0; y < cells.height(); ++y)
        for (int x = 0; x < cells.width(); ++x) {
            // A cell averaging below grey 235 counts as inked.
            const bool inked[] = {qGray(small[0].pixel(x, y)) < 235,
                                  qGray(small[1].pixel(x, y)) < 235};
            either += inked[0] || inked[1];
            one += inked[0] != inked[1];
        }
    // For example, 100 cells inked in either picture and 15 in only one give 0.15. Two blank
    // pictures give 0 rather than dividing by zero.
    return either ? double(one) / either : 0;
}

// An SVG drawing as a browser shows it at its own size, on white.
QImage rendered(const QByteArray &svg, QSize size)
{
    // RGB32 has no alpha; filling it with white first makes the drawing's transparent parts come
    // out white.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    // The renderer fills the whole image, so a size equal to the viewBox draws at one pixel per
    // unit.
    renderer.render(&painter);
    return image;
}

} // namespace

TEST_F(BitmapTest, EachDisplayAsSvgLooksLikeItsPicture)
{
    item("mnudva")->trigger();
    item("mnutangent")->trigger();
    item("mnulongtran")->trigger();
    const struct
    {
        const char *item;
        const char *display;
        const char *title;
        const char *suffix;
    } drawings[] = {
        {"mnuvdad", "dad", "Save Dip and Azimuth vs Depth as SVG", " Dip-Azimuth vs Depth"},
        {"mnuvdva", "dva", "Save Dip vs Azimuth as SVG", " Dip vs Azimuth"},
        {"mnuvtan", "tangent", "Save Tangent Plot as SVG", " Tangent"},
        {"mnuvlt", "lt", "Save Longitudinal and Transverse Dip vs Depth as SVG",
         " Long-Tran Dip vs Depth"},
    };
    // The displays come in the table's order, which the name check below confirms.
    const std::vector<Dipmain::ShownDisplay> displays = window.shownDisplays();
    ASSERT_EQ(displays.size(), std::size(drawings));
    for (std::size_t i = 0; i < displays.size(); ++i) {
        const auto &drawing = drawings[i];
        const Dipmain::ShownDisplay &display = displays[i];
        EXPECT_EQ(display.name, QString::fromLatin1(drawing.display));
        const QString path = dir.filePath(display.name + ".svg");
        platform.fileAnswers.push_back(path);
        item(drawing.item)->trigger();
        const FileDialogRequest &request = platform.fileRequests.back();
        EXPECT_EQ(request.title, QString::fromLatin1(drawing.title));
        EXPECT_EQ(request.filter, QStringLiteral("SVG Drawings (*.svg)|*.svg|All Files (*.*)|*.*"));
        EXPECT_EQ(request.defaultExtension, QStringLiteral("svg"));
        EXPECT_EQ(request.proposedName,
                  dir.filePath(QStringLiteral("WELL7%1.svg").arg(QLatin1String(drawing.suffix))));

        // Well-formed, and as large as the picture on screen.
        const QByteArray svg = fileBytes(path);
        QXmlStreamReader reader(svg);
        // Skips to the first svg element; readNextStartElement() stops at the end or on an error,
        // so the name check that follows covers both.
        while (reader.readNextStartElement() && reader.name() != u"svg") {
        }
        ASSERT_EQ(reader.name(), u"svg") << drawing.item;
        EXPECT_EQ(
            reader.attributes().value(QStringLiteral("viewBox")),
            QStringLiteral("0 0 %1 %2").arg(display.image.width()).arg(display.image.height()));
        // Reading to the end makes hasError() cover the whole document, not just its opening.
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(reader.hasError())
            << drawing.item << ": " << reader.errorString().toStdString();

        // Alike but for the edges of lines, the breaks the not-xor pen leaves in the fold curve
        // on screen where it crosses the grid (a drawing has none), and the tangent plot's
        // spokes where they crowd together at its centre; another display is far off.
        const double mismatch = inkMismatch(rendered(svg, display.image.size()), display.image);
        EXPECT_LT(mismatch, 0.2) << drawing.item;
        // The next display, wrapping from the last back to the first, is brought to this one's
        // size to show that the 0.2 bound does separate one display from another.
        const QImage other = displays[(i + 1) % displays.size()].image.scaled(display.image.size());
        EXPECT_GT(inkMismatch(other, display.image), 0.6) << drawing.item;
    }
    // The plot windows' items follow their windows.
    window.foldViews().tangent()->close();
    // Closing the tangent window greys only its SVG item.
    EXPECT_FALSE(item("mnuvtan")->isEnabled());
    EXPECT_TRUE(item("mnuvdva")->isEnabled());
}
