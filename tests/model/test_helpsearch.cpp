#include "model/errors.h"
#include "model/helpsearch.h"
#include "patterndevice.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace strativa {
namespace {

// Three folders: the program's and two on the PATH. Each case names the files it puts where,
// the PATH text (with {a}, {b} for the folders and {sep} for the system's list separator) and
// the folder whose guide must be found ("" for none).
struct SearchCase
{
    const char *what;
    const char *programFile; // "" for no guide in the program's folder
    const char *aFile;
    const char *bFile;
    const char *path;
    const char *expectedFolder; // "program", "a", "b" or ""
};

const SearchCase kCases[] = {
    {"program folder first", "StrV20.HLP", "StrV20.HLP", "", "{a}", "program"},
    {"second of two PATH folders, no trailing separator", "", "", "StrV20.HLP", "{a}{sep}{b}", "b"},
    {"first PATH folder wins", "", "StrV20.HLP", "StrV20.HLP", "{a}{sep}{b}", "a"},
    {"other letter case", "", "", "strv20.hlp", "{a}{sep}{b}", "b"},
    {"upper case in the program folder", "STRV20.HLP", "", "", "", "program"},
    {"empty entries and a trailing separator", "", "", "StrV20.HLP", "{sep}{a}{sep}{sep}{b}{sep}",
     "b"},
    {"empty PATH, no guide", "", "", "StrV20.HLP", "", ""},
    {"no guide anywhere", "", "", "", "{a}{sep}{b}", ""},
    {"a similar name is not the guide", "StrV20.HLP.bak", "StrV20", "", "{a}", ""},
    {"missing PATH folder", "", "", "StrV20.HLP", "/no/such/folder{sep}{b}", "b"},
};

TEST(HelpSearch, LooksInProgramFolderThenAlongPath)
{
    for (const SearchCase &c : kCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("program"));
        QDir(root.path()).mkpath(QStringLiteral("a"));
        QDir(root.path()).mkpath(QStringLiteral("b"));
        const auto folder = [&](const char *name) {
            return root.filePath(QString::fromLatin1(name));
        };
        const auto put = [&](const char *where, const char *file) {
            if (*file) {
                QFile out(QDir(folder(where)).filePath(QString::fromLatin1(file)));
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write("<h1 id=\"topic1\">Contents</h1>");
            }
        };
        put("program", c.programFile);
        put("a", c.aFile);
        put("b", c.bFile);
        QString path = QString::fromLatin1(c.path);
        path.replace(QStringLiteral("{a}"), folder("a"))
            .replace(QStringLiteral("{b}"), folder("b"))
            .replace(QStringLiteral("{sep}"), QString(QDir::listSeparator()));

        const QString found = findHelpFile(folder("program"), path);
        if (*c.expectedFolder == '\0') {
            EXPECT_EQ(found, QString());
        } else {
            ASSERT_FALSE(found.isEmpty());
            const QFileInfo info(found);
            EXPECT_TRUE(info.isFile());
            EXPECT_EQ(info.dir().absolutePath(), QDir(folder(c.expectedFolder)).absolutePath());
            EXPECT_EQ(info.fileName().compare(QStringLiteral("StrV20.HLP"), Qt::CaseInsensitive),
                      0);
        }
    }
}

#ifndef Q_OS_WIN
// A PATH written with ";" and "\" is one odd folder name here, never two folders.
TEST(HelpSearch, ForeignSeparatorsDoNotSplitPath)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("b"));
    QFile out(root.filePath(QStringLiteral("b/StrV20.HLP")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    const QString path = root.filePath(QStringLiteral("a")) + QStringLiteral(";") +
                         root.filePath(QStringLiteral("b")) + QStringLiteral("\\");
    EXPECT_EQ(findHelpFile(root.filePath(QStringLiteral("program")), path), QString());
    EXPECT_FALSE(findHelpFile(QString(), root.filePath(QStringLiteral("b"))).isEmpty());
}
#endif

// The guide's topics are its level 1 and 2 headings whose first attribute is a topic id, each
// up to its own end, with the tags of its title left out; a heading that never ends is none.
TEST(HelpTopics, AreTheHeadingsWithATopicId)
{
    QByteArray html = "<h1 id=\"topic1\">Contents</h1><p>x</p>\n"
                      "<H2\n ID=\"topic2\" class=\"a\">Open <b>a</b> &amp; save</H2>"
                      "<h1 class=\"x\" id=\"topic3\">not first</h1><h3 id=\"topic4\">deep</h3>"
                      "<h2 id=\"topic5\">two\nlines</h2><h1 id=\"topic6\">never ends";
    QBuffer buffer(&html);
    const std::vector<HelpTopic> topics = readHelpTopics(buffer);
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0].id, QStringLiteral("topic1"));
    EXPECT_EQ(topics[0].titleHtml, QStringLiteral("Contents"));
    EXPECT_EQ(topics[1].id, QStringLiteral("topic2"));
    EXPECT_EQ(topics[1].titleHtml, QStringLiteral("Open a &amp; save"));
    EXPECT_EQ(topics[2].titleHtml, QStringLiteral("two\nlines"));
}

// A file larger than any guide is refused after reading little more than the cap, from a disk
// or a pipe; one of the cap's size is read.
TEST(HelpTopics, AFileLargerThanAnyGuideIsRefused)
{
    for (bool sequential : {false, true}) {
        test::PatternDevice large("<h1 id=\"topic1\">x</h1>", kMaxHelpFileBytes + 1, sequential);
        EXPECT_THROW(readHelpTopics(large), FormatError) << sequential;
        EXPECT_LE(large.handedOut(), kMaxHelpFileBytes + 1);
        test::PatternDevice largest("<h1 id=\"topic1\">x</h1>", kMaxHelpFileBytes, sequential);
        EXPECT_FALSE(readHelpTopics(largest).empty()) << sequential;
    }
}

} // namespace
} // namespace strativa
