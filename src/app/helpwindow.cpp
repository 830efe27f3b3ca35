/*
 * Shows the user guide in a QTextBrowser subclass that also serves two built-in pages under its
 * own URL scheme, so they share the browser's Back and Forward history with the guide.
 * loadContents reads the guide's topics once per file into the list; each item carries the guide's
 * file URL with the topic's id as its fragment. showTopic and the list set the browser source;
 * sourceChanged then calls syncContents, which highlights the matching item. Back and Forward are
 * enabled from the browser's history signals.
 */
#include "helpwindow.h"

#include "model/appinfo.h"
#include "model/helpsearch.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace strativa {

namespace {

// Built-in pages are URLs such as "strativa-help:using"; the page is chosen by the path.
const char *const kScheme = "strativa-help";

const char *const kHelpOnHelp = R"(<h1>Using the help window</h1>
<p>The help window shows the Strativa user guide one topic after another.</p>
<h3>Finding a topic</h3>
<ul>
<li>The <b>list of topics</b> at the left holds every topic of the guide. Click a topic to show
it; the topic on show is highlighted.</li>
<li>Underlined words in a topic are <b>links</b>: click one to go to the topic it names.</li>
<li><b>Contents</b> goes back to the first topic, which lists them all.</li>
</ul>
<h3>Going back</h3>
<ul>
<li><b>Back</b> returns to the topic you saw before; <b>Forward</b> goes forward again after
Back. The keys Alt+Left and Alt+Right do the same.</li>
</ul>
<h3>Reading</h3>
<ul>
<li>Scroll with the scroll bar, the mouse wheel or the Page Up and Page Down keys.</li>
<li>Drag across text to select it and press Ctrl+C to copy it.</li>
<li>Drag the bar between the list and the topic to widen either.</li>
<li>The help window stays open beside the main window while you work: a topic can be read
while you follow it. Close it with its close box or with Escape.</li>
</ul>
<p>From the main window, <b>Help &gt; Contents</b> (or the question-mark button at the right
end of the toolbar) opens this window on the first topic; <b>Help &gt; Help on Help</b> shows
this page.</p>)";

const char *const kNoGuide = R"(<h1>The user guide is not available</h1>
<p>Strativa looks for its user guide, the file STRV20.HLP, when it starts: first in the
folder that holds the program, then in each folder named by the PATH environment variable.
It was not found there.</p>
<p>Copy STRV20.HLP into the program's folder, or into a folder on your PATH, and start
Strativa again.</p>)";

// The built-in pages live under their own scheme, so that Back and Forward move between them
// and the guide's topics alike.
class Browser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        // Every path under the scheme other than "using" gets the no-guide page, including
        // noGuideUrl's "missing".
        if (name.scheme() == QLatin1String(kScheme)) {
            return QString::fromUtf8(name.path() == QLatin1String("using") ? kHelpOnHelp
                                                                           : kNoGuide);
        }
        return QTextBrowser::loadResource(type, name);
    }
};

QUrl noGuideUrl()
{
    return QUrl(QString::fromLatin1(kScheme) + QStringLiteral(":missing"));
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QString::fromLatin1(kAppName) + QStringLiteral(" Help"));

    auto *contentsButton = new QPushButton(QStringLiteral("&Contents"), this);
    contentsButton->setObjectName(QStringLiteral("helpContents"));
    back_ = new QPushButton(QStringLiteral("&Back"), this);
    back_->setObjectName(QStringLiteral("helpBack"));
    back_->setShortcut(QKeySequence::Back);
    forward_ = new QPushButton(QStringLiteral("&Forward"), this);
    forward_->setObjectName(QStringLiteral("helpForward"));
    forward_->setShortcut(QKeySequence::Forward);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch(1);

    contents_ = new QListWidget(this);
    contents_->setObjectName(QStringLiteral("helpTopics"));
    browser_ = new Browser(this);
    browser_->setObjectName(QStringLiteral("helpText"));
    // Links in topics that lead outside the guide are handed to the system rather than loaded
    // here.
    browser_->setOpenExternalLinks(true);
    auto *split = new QSplitter(this);
    split->addWidget(contents_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    // Starts at 270 pixels for the list and 530 for the topic; the stretch factor gives any extra
    // width to the topic.
    split->setSizes({270, 530});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);

    // Off until the browser reports history in that direction.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::syncContents);
    // Contents is topic 1 of the file last asked for.
    connect(contentsButton, &QPushButton::clicked, this, [this] { showTopic(helpFile_, 1); });
    // Both activation (keyboard or double click) and a single click load the item's URL.
    connect(contents_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        browser_->setSource(item->data(Qt::UserRole).toUrl(), QTextDocument::HtmlResource);
    });
    connect(contents_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        browser_->setSource(item->data(Qt::UserRole).toUrl(), QTextDocument::HtmlResource);
    });
    auto *close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::close);
    // Added to the window itself, so Escape closes it from any of its child widgets.
    addAction(close);

    resize(820, 760);
}

QUrl HelpWindow::helpOnHelpUrl()
{
    return QUrl(QString::fromLatin1(kScheme) + QStringLiteral(":using"));
}

QUrl HelpWindow::source() const
{
    return browser_->source();
}

void HelpWindow::loadContents(const QString &helpFile)
{
    // A file already listed is not read again; a file that gave no topics is retried on each call.
    if (helpFile == helpFile_ && contents_->count() > 0)
        return;
    helpFile_ = helpFile;
    contents_->clear();
    if (helpFile.isEmpty())
        return;
    QFile file(helpFile);
    std::vector<HelpTopic> topics;
    try {
        topics = readHelpTopics(file);
    } catch (const std::runtime_error &) {
        return; // a guide that cannot be read, or is too large to be one, shows as no guide
    }
    QUrl url = QUrl::fromLocalFile(helpFile);
    for (const HelpTopic &topic : topics) {
        // Titles are HTML; converting them gives plain text, and simplified collapses their
        // whitespace for the list.
        QTextDocument plain;
        plain.setHtml(topic.titleHtml);
        auto *item = new QListWidgetItem(plain.toPlainText().simplified(), contents_);
        // One URL is reused, with only its fragment changed per topic.
        url.setFragment(topic.id);
        item->setData(Qt::UserRole, url);
    }
}

void HelpWindow::showTopic(const QString &helpFile, int topic)
{
    loadContents(helpFile);
    // An empty path, an unreadable guide and a guide without topics all show the no-guide page.
    if (helpFile.isEmpty() || contents_->count() == 0) {
        browser_->setSource(noGuideUrl(), QTextDocument::HtmlResource);
    } else {
        QUrl url = QUrl::fromLocalFile(helpFile);
        // For example, topic 3 becomes "#topic3" on the guide's file URL, the same URL its list
        // item holds, so syncContents can find it.
        url.setFragment(QStringLiteral("topic%1").arg(topic));
        browser_->setSource(url, QTextDocument::HtmlResource);
    }
    present();
}

void HelpWindow::showHelpOnHelp()
{
    browser_->setSource(helpOnHelpUrl(), QTextDocument::HtmlResource);
    present();
}

void HelpWindow::syncContents(const QUrl &url)
{
    for (int i = 0; i < contents_->count(); ++i) {
        // URLs must match exactly, fragment included. Built-in pages match no item, so the
        // selection is cleared.
        if (contents_->item(i)->data(Qt::UserRole).toUrl() == url) {
            contents_->setCurrentRow(i);
            return;
        }
    }
    contents_->clearSelection();
}

void HelpWindow::present()
{
    // Raise and activate bring forward a window that is already open but covered.
    show();
    raise();
    activateWindow();
}

} // namespace strativa
