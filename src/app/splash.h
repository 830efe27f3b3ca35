#pragma once

#include <QElapsedTimer>
#include <QWidget>

namespace strativa {

// The start-up window "logo": the program's picture and the notice line, up while the main
// window sets itself up and for at least two seconds in all, so that it can be read. Shown,
// with the hourglass pointer, as soon as it is made.
class Splash : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinimumMilliseconds = 2000;

    Splash();
    ~Splash() override;

    // Keeps the splash up, with events handled, until two seconds have passed since it appeared;
    // then closes it, restores the pointer and shows mainWindow.
    void finishWhenReady(QWidget *mainWindow);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QElapsedTimer shown_;
    bool busy_ = false;
};

} // namespace strativa
