/*
 * Builds the About dialog as one column of fixed width. From top to bottom it holds a header row
 * with the 32-pixel icon and an enlarged bold title, a sunken rule, the version line, the framed
 * program picture, the wrapped notice, and a right-aligned OK button that accepts. The texts come
 * from Latin-1 constants, and each widget gets its own object name.
 */
#include "aboutbox.h"

#include "strativapicture.h"

#include "model/appinfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace strativa {

namespace {

// A fixed 220 by 160 widget that draws the program picture scaled into its whole area and frames
// it in black.
class PictureBox : public QWidget
{
public:
    explicit PictureBox(QWidget *parent) : QWidget(parent) { setFixedSize(220, 160); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintStrativaPicture(painter, QRectF(rect()));
        painter.setPen(Qt::black);
        // The rectangle loses a pixel on the right and bottom because a one-pixel outline drawn on
        // the full rect would fall just outside the widget there.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

AboutBox::AboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Strativa"));
    setModal(true);
    const QIcon icon = strativaIcon();
    setWindowIcon(icon);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(icon.pixmap(32, 32));
    auto *title = new QLabel(QString::fromLatin1(kAppTitle), this);
    title->setObjectName(QStringLiteral("Lbl_Title"));
    QFont big = title->font();
    big.setBold(true);
    // Three points larger than the label's own font.
    big.setPointSize(big.pointSize() + 3);
    title->setFont(big);
    auto *head = new QHBoxLayout;
    head->addWidget(image);
    head->addSpacing(8);
    // Stretch 1 gives the title the spare width, so the icon keeps its size at the left.
    head->addWidget(title, 1);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *version = new QLabel(QString::fromLatin1(kVersionText), this);
    version->setObjectName(QStringLiteral("Lbl_Version"));

    auto *picture = new PictureBox(this);
    picture->setObjectName(QStringLiteral("Picture1"));

    auto *notice = new QLabel(QString::fromLatin1(kNoticeLine), this);
    notice->setObjectName(QStringLiteral("Lbl_Notice"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Cmd_OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(line);
    layout->addWidget(version);
    // Centered because the 220-pixel picture is narrower than the 340-pixel dialog.
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(notice);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Only the width is fixed; the height follows the layout, including however many lines the
    // wrapped notice takes.
    setFixedWidth(340);
}

} // namespace strativa
