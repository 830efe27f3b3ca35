/*
 * Checks the About box's title, modality, version and notice labels, a drawn and centred picture,
 * and that OK hides it as Accepted.
 */
#include "dialogs/aboutbox.h"
#include "model/appinfo.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(AboutBox, ShowsVersionNoticeAndPictureAndClosesOnOk)
{
    AboutBox box;
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Strativa"));
    EXPECT_TRUE(box.isModal());
    EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("Lbl_Version"))->text(),
              QStringLiteral("Version 2.0"));
    EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("Lbl_Notice"))->text(),
              QString::fromLatin1(kNoticeLine));
    EXPECT_FALSE(box.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());

    // The picture is centred across the box and drawn, not blank.
    QWidget *picture = box.findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    const QRect at = picture->geometry();
    // One pixel of tolerance allows for integer rounding when the picture's centre is computed.
    EXPECT_LE(std::abs(at.center().x() - box.width() / 2), 1);
    const QImage image = picture->grab().toImage();
    QSet<QRgb> colours;
    // Sampling every fourth pixel in both directions is enough; more than five distinct colours
    // shows that the picture has content.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 5);

    box.findChild<QPushButton *>(QStringLiteral("Cmd_OK"))->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
} // namespace strativa
