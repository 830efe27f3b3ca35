/*
 * Checks the raster surface that turns twip coordinates into pixels, 15 twips to the pixel at the
 * default scale. A NotXor overlay must undo itself when drawn again, and filled circles must match
 * what QPainter draws. The image must also save as a BMP, text must be measured in twips from the
 * current fontSize, and setScale must add pixels without changing the picture's extent in twips.
 */
#include "plots/dadplot.h"
#include "plots/imagesurface.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace strativa;

TEST(ImageSurface, NotXorOverlayDrawnTwiceRestoresTheImage)
{
    ImageSurface surface(QSize(300, 200));
    surface.fillStyle = FillStyle::Solid;
    surface.fillColor = rgb(0, 128, 128);
    surface.circle(1500, 1500, 45, rgb(0, 0, 0));
    surface.line(0, 0, 4000, 2900, rgb(20, 40, 200));
    // copy() detaches the snapshot, so later drawing on the surface cannot change it.
    const QImage before = surface.image().copy();

    DepthAxis axis;
    axis.topY = 700;
    axis.bottomY = 2400;
    // The test passes only if every part of the overlay, the window markers included, is undone
    // when the same pixels are drawn a second time.
    auto overlay = [&] {
        drawWindowMarkers(surface, axis);
        surface.drawMode = DrawMode::NotXorPen;
        surface.fillStyle = FillStyle::Transparent;
        surface.box(800, 600, 3900, 2000, rgb(128, 0, 0));
        // Restores CopyPen so the second call starts in the same mode as the first.
        surface.drawMode = DrawMode::CopyPen;
    };
    overlay();
    EXPECT_NE(surface.image(), before);
    overlay();
    EXPECT_EQ(surface.image(), before);
}

TEST(ImageSurface, StampedSymbolsMatchDrawnCircles)
{
    for (int radius : {1, 2, 3}) {
        ImageSurface surface(QSize(40, 40));
        surface.fillStyle = FillStyle::Solid;
        surface.fillColor = rgb(255, 128, 0);
        // A centre at 20 × 15 twips lands on pixel 20, and a radius of radius × 15 twips is radius
        // pixels, so the reference ellipse below uses plain pixel numbers.
        surface.circle(20 * 15, 20 * 15, radius * 15, rgb(0, 0, 0));

        QImage expected(40, 40, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        // A zero-width pen is Qt's one-pixel cosmetic pen.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(QColor(255, 128, 0));
        painter.drawEllipse(QPoint(20, 20), radius, radius);
        painter.end();
        // QImage equality also compares formats, hence the conversion; streaming radius names the
        // failing case.
        EXPECT_EQ(surface.image().convertToFormat(QImage::Format_RGB32), expected) << radius;
    }
}

TEST(ImageSurface, SavesABitmap)
{
    ImageSurface surface(QSize(30, 20));
    // The line runs from pixel 0 to pixel 30 along row 150 / 15 = 10, so (5, 10) is red and (5, 2)
    // keeps the white background.
    surface.line(0, 150, 450, 150, rgb(255, 0, 0));
    const QByteArray bytes = imageFileBytes(surface.image(), "BMP");
    EXPECT_TRUE(bytes.startsWith("BM"));
    const QImage loaded = QImage::fromData(bytes, "BMP");
    ASSERT_EQ(loaded.size(), QSize(30, 20));
    EXPECT_EQ(loaded.pixelColor(5, 10), QColor(255, 0, 0));
    EXPECT_EQ(loaded.pixelColor(5, 2), QColor(255, 255, 255));
}

TEST(ImageSurface, TextMetricsFollowTheFont)
{
    ImageSurface surface(QSize(100, 100));
    const double height = surface.textHeight(QStringLiteral("00000"));
    EXPECT_GT(height, 150); // an 8 point line is well over 8 points (160 twips) high
    EXPECT_LT(height, 300);
    EXPECT_NEAR(surface.textWidth(QStringLiteral("00")), 2 * surface.textWidth(QStringLiteral("0")),
                1);
    surface.fontSize = 16;
    EXPECT_GT(surface.textHeight(QStringLiteral("00000")), 1.8 * height);
}

TEST(ImageSurfaceScale, DrawsTheSamePictureWithMorePixels)
{
    // At twice the scale a line lands twice as far from the corner, the picture's extent in
    // twips is that of the design, and text measures the same in twips.
    ImageSurface design(QSize(200, 100));
    ImageSurface doubled(QSize(400, 200));
    doubled.setScale(2);
    EXPECT_DOUBLE_EQ(doubled.scaleWidth(), design.scaleWidth());
    EXPECT_DOUBLE_EQ(doubled.scaleHeight(), design.scaleHeight());
    EXPECT_NEAR(doubled.textWidth(QStringLiteral("Azimuth")),
                design.textWidth(QStringLiteral("Azimuth")), 30);
    for (ImageSurface *surface : {&design, &doubled})
        surface->line(300, 600, 1500, 600, rgb(255, 0, 0));
    EXPECT_EQ(design.image().pixel(60, 40), qRgb(255, 0, 0));
    EXPECT_EQ(doubled.image().pixel(120, 80), qRgb(255, 0, 0));
    EXPECT_EQ(doubled.image().pixel(60, 40), qRgb(255, 255, 255));
}
