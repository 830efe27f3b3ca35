#pragma once

#include "toolicons.h"

#include <QWidget>

namespace strativa {

// One toolbar button: its normal, pressed and (for the buttons that need a project) greyed
// images, of which one is shown at a time. The window decides what a press, a move and a
// release do; the button only shows the image and reports the mouse.
class ToolImage : public QWidget
{
    Q_OBJECT
public:
    enum Image { Normal = 0, Pressed = 1, Greyed = 2 };

    ToolImage(ToolIcon icon, bool hasGreyed, QWidget *parent);

    Image shown() const { return shown_; }
    void show(Image image);
    bool hasGreyed() const { return hasGreyed_; }

signals:
    void pressed();
    void moved(int x); // pixels from the button's left edge
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap images_[3];
    Image shown_ = Normal;
    bool hasGreyed_;
};

// A flat panel with a 3-D border: the toolbar strip and the information panel. A framed child
// label (the help texts) gets a border of its own around it while it is shown.
class Panel3D : public QWidget
{
public:
    explicit Panel3D(QWidget *parent);
    // Draws a frame one pixel outside this child while it is visible: raised (white above and
    // left, black below and right) or grey with white highlights for the display hints.
    void setFramedLabel(QWidget *label, bool raised);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *framed_ = nullptr;
    bool raised_ = true;
};

} // namespace strativa
