/*
 * Shows the start-up window as soon as it is made, centred on the primary screen's available area,
 * with the wait cursor pushed and paintEvent drawing the title, picture and border. busy_ records
 * that the override cursor is pushed, so that finishWhenReady or the destructor, whichever runs
 * first, pops it exactly once. finishWhenReady comes after the main window's set-up and spins a
 * local event loop for whatever remains of the two seconds that shown_ has timed.
 */
#include "splash.h"

#include "dialogs/strativapicture.h"
#include "model/appinfo.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace strativa {

namespace {
constexpr int kWidth = 275;
constexpr int kHeight = 329;
constexpr int kNoticeHeight = 44;
constexpr int kTitleHeight = 36;
} // namespace

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("logo"));
    setFixedSize(kWidth, kHeight);
    auto *notice = new QLabel(QString::fromLatin1(kNoticeLine), this);
    notice->setObjectName(QStringLiteral("Label1"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    // The notice fills the bottom strip, 6 pixels in from each side: x 6, y 329 - 44 = 285, width
    // 275 - 12 = 263, height 40.
    notice->setGeometry(6, kHeight - kNoticeHeight, kWidth - 12, kNoticeHeight - 4);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    busy_ = true;
    shown_.start();
    show();
    // Painted now: the main window's set-up that follows keeps the event loop busy.
    repaint();
    QCoreApplication::processEvents();
}

Splash::~Splash()
{
    if (busy_)
        QGuiApplication::restoreOverrideCursor();
}

void Splash::finishWhenReady(QWidget *mainWindow)
{
    // For example, a set-up that took 1500 ms leaves 500 ms to wait, while one that took over two
    // seconds gives a negative value and no wait.
    const qint64 left = kMinimumMilliseconds - shown_.elapsed();
    if (left > 0) {
        QEventLoop wait;
        QTimer::singleShot(int(left), &wait, &QEventLoop::quit);
        wait.exec();
    }
    close();
    if (busy_) {
        QGuiApplication::restoreOverrideCursor();
        busy_ = false;
    }
    if (mainWindow)
        mainWindow->show();
}

void Splash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(236, 233, 216));
    const QRectF title(6, 4, kWidth - 12, kTitleHeight);
    const QRectF picture(6, kTitleHeight + 6, kWidth - 12,
                         kHeight - kNoticeHeight - kTitleHeight - 10);
    QFont font(QStringLiteral("Arial"), 18, QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor(20, 40, 90));
    painter.drawText(title, Qt::AlignCenter, QString::fromLatin1(kAppName));
    paintStrativaPicture(painter, picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace strativa
