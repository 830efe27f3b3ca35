#include "app/qtplatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace strativa;

namespace {

// The real file dialogs, answered as a user would: each test looks at where a dialog opened
// and then picks a file in it.
class FileDialogTest : public testing::Test
{
protected:
    FileDialogTest()
    {
        // Qt's own dialog keeps settings of its own: in a test folder, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        // The test answers the dialogs itself, on a platform nobody looks at.
        platform.setAttended(true);
        for (const char *folder : {"wells", "plots"}) {
            dirs[folder] = root.filePath(QString::fromLatin1(folder));
            QDir().mkpath(dirs[folder]);
            QFile file(QDir(dirs[folder]).filePath(QStringLiteral("a.dip")));
            file.open(QIODevice::WriteOnly);
        }
    }

    ~FileDialogTest() override { QStandardPaths::setTestModeEnabled(false); }

    // Where the next dialog opens and the name it proposes; choosing chosen, or cancelling
    // when it is empty.
    struct Seen
    {
        std::string folder;
        std::string name;
    };
    Seen answer(const std::function<std::optional<QString>()> &ask, const QString &chosen,
                std::optional<QString> *result = nullptr)
    {
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen.folder = QDir(dialog->directory()).canonicalPath().toStdString();
            const QStringList selected = dialog->selectedFiles();
            seen.name = selected.isEmpty() ? std::string()
                                           : QFileInfo(selected.front()).fileName().toStdString();
            if (chosen.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(chosen);
            static_cast<QDialog *>(dialog)->accept(); // as the Open or Save button does
        });
        const std::optional<QString> got = ask();
        if (result)
            *result = got;
        return seen;
    }
    std::optional<QString> open(const QString &proposed = {})
    {
        return platform.openFileName(
            {"Open", "Dip Files (*.dip)|*.dip|All Files (*.*)|*.*", {}, proposed});
    }
    std::optional<QString> save(const QString &proposed)
    {
        return platform.saveFileName({"Save", "Text Files (*.txt)|*.txt", "txt", proposed});
    }
    std::string canonical(const char *folder)
    {
        return QDir(dirs[folder]).canonicalPath().toStdString();
    }

    QTemporaryDir root;
    std::map<std::string, QString> dirs;
    QtPlatform platform;
};

} // namespace

TEST_F(FileDialogTest, OpensInTheFolderUsedLast)
{
    const QString wellFile = QDir(dirs["wells"]).filePath(QStringLiteral("a.dip"));
    std::optional<QString> chosen;
    answer([&] { return open(); }, wellFile, &chosen);
    ASSERT_TRUE(chosen);

    // The next dialog, open or save, starts where the user went, with a bare name or none.
    EXPECT_EQ(answer([&] { return open(); }, {}).folder, canonical("wells"));
    const Seen saving = answer([&] { return save(QStringLiteral("notes.txt")); }, {});
    EXPECT_EQ(saving.folder, canonical("wells"));
    EXPECT_EQ(saving.name, "notes.txt");
    // A dialog the user browsed in and cancelled used no folder: the next one still opens
    // where the last file was chosen.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dirs["plots"]);
        dialog->reject();
    });
    EXPECT_FALSE(open());
    EXPECT_EQ(answer([&] { return open(QStringLiteral("*.hor")); }, {}).folder, canonical("wells"));
}

TEST_F(FileDialogTest, AProposedNameWithItsFolderWins)
{
    answer([&] { return open(); }, QDir(dirs["wells"]).filePath(QStringLiteral("a.dip")));

    // Where the command knows the file belongs, there the dialog opens; and that folder is
    // the one used last from then on.
    const QString beside = QDir(dirs["plots"]).filePath(QStringLiteral("a.txt"));
    const Seen saving = answer([&] { return save(beside); }, beside);
    EXPECT_EQ(saving.folder, canonical("plots"));
    EXPECT_EQ(saving.name, "a.txt");
    EXPECT_EQ(answer([&] { return open(); }, {}).folder, canonical("plots"));
}

TEST(UnattendedPlatform, AnswersEveryDialogAtOnce)
{
    // Nobody looks at the off-screen platform: a benchmark or a script that starts the window
    // there must not wait on a box for ever.
    ASSERT_TRUE(QtPlatform::nobodyLooks());
    QtPlatform platform;
    EXPECT_EQ(platform.message({"Strativa help not available", "STRV20.HLP not found.",
                                MessageIcon::Exclamation, MessageButtons::YesNoCancel, Answer::No}),
              Answer::No);
    EXPECT_FALSE(platform.openFileName({"Open", "Dip Files (*.dip)|*.dip", {}, {}}));
    EXPECT_FALSE(platform.saveFileName({"Save", "Text Files (*.txt)|*.txt", "txt", {}}));
    EXPECT_FALSE(platform.chooseColor(0));
}
