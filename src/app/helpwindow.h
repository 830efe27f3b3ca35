#pragma once

#include <QUrl>
#include <QWidget>

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace strativa {

// The user guide's window: the list of topics at the left, the topic at the right, Back and
// Forward through the topics seen. The guide is one HTML file whose topics are its headings
// carrying the ids "topic1", "topic2", ... in the order of the list.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows topic number `topic` of the guide at helpFile; an empty path (no guide was found at
    // start-up) shows a page that says where the guide belongs.
    void showTopic(const QString &helpFile, int topic);
    // Shows how to use this window.
    void showHelpOnHelp();

    QUrl source() const;

    // The page that Help on Help shows; it is part of the program, not of the guide.
    static QUrl helpOnHelpUrl();

private:
    void loadContents(const QString &helpFile);
    void syncContents(const QUrl &url);
    void present();

    QString helpFile_;
    QTextBrowser *browser_ = nullptr;
    QListWidget *contents_ = nullptr;
    QPushButton *back_ = nullptr;
    QPushButton *forward_ = nullptr;
};

} // namespace strativa
