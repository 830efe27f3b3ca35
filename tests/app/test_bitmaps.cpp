#include "dipmainfixture.h"
#include "testfiles.h"

#include "app/dvaform.h"
#include "app/foldviews.h"
#include "app/ltplotform.h"
#include "app/surfaceview.h"
#include "app/tanform.h"

#include <QTemporaryDir>

using namespace strativa;

namespace {

class BitmapTest : public DipmainTest
{
protected:
    // New from a copy of the small well named WELL7.DIP in a folder of its own.
    BitmapTest() { newProject(copyAs(QStringLiteral("WELL7.DIP"))); }

    QString copyAs(const QString &name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(kSmall, path));
        return path;
    }
    QImage saved(const char *item, const QString &name)
    {
        const QString path = dir.filePath(name);
        platform.fileAnswers.push_back(path);
        this->item(item)->trigger();
        return QImage::fromData(fileBytes(path), "BMP");
    }
    static QImage rgb(const QImage &image) { return image.convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(BitmapTest, EachPlotIsSavedAsItsWindowShowsIt)
{
    const QImage dad = saved("mnugdad", QStringLiteral("dad.bmp"));
    ASSERT_FALSE(dad.isNull());
    EXPECT_EQ(rgb(dad), rgb(window.dadSurface().image()));
    const FileDialogRequest &request = platform.fileRequests.back();
    EXPECT_EQ(request.title, QStringLiteral("Save Dip and Azimuth vs Depth as Bitmap"));
    EXPECT_EQ(request.filter, QStringLiteral("Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("bmp"));
    EXPECT_EQ(request.proposedName, dir.filePath(QStringLiteral("WELL7 Dip-Azimuth vs Depth.bmp")));

    // The plot windows' items follow their windows.
    const char *const items[] = {"mnugdva", "mnugtan", "mnuglt"};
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
        const QImage image = saved(plot.item, QString::fromLatin1(plot.item) + ".bmp");
        EXPECT_EQ(rgb(image), rgb(plot.window->Picture2->surface().image())) << plot.item;
        EXPECT_EQ(platform.fileRequests.back().title, QString::fromLatin1(plot.title));
        EXPECT_EQ(platform.fileRequests.back().proposedName,
                  dir.filePath(QStringLiteral("WELL7%1.bmp").arg(QLatin1String(plot.suffix))));
        plot.window->close();
        EXPECT_FALSE(item(plot.item)->isEnabled()) << plot.item;
    }
}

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
    platform.fileAnswers.push_back(std::nullopt);
    item("mnugdad")->trigger();
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.bmp")}).isEmpty());

    const QString target = dir.filePath(QStringLiteral("gone/dad.bmp"));
    platform.fileAnswers.push_back(target);
    item("mnugdad")->trigger();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().title,
              QStringLiteral("Save Dip and Azimuth vs Depth as Bitmap"));
    EXPECT_TRUE(platform.messages.back().text.contains(target));
    EXPECT_EQ(platform.busyDepth, 0);
}
