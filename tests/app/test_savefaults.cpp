// Every file the program writes, made to fail in every way a save can fail: the file that was
// there stays byte for byte, nothing half-written is left beside it, a message says what failed,
// and the project's changed mark keeps its value.

#include "dipmainfixture.h"
#include "filesizelimit.h"
#include "testfiles.h"

#include "app/preferencesio.h"
#include "app/projectio.h"
#include "dialogs/exportdialog.h"
#include "dialogs/form5.h"
#include "dialogs/printdialog.h"
#include "model/errors.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace strativa;

namespace {

// Every entry under root, folders marked, with the bytes of each file.
std::map<std::string, QByteArray> snapshot(const QString &root)
{
    std::map<std::string, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const std::string name = QDir(root).relativeFilePath(info.filePath()).toStdString();
        entries[name] = info.isDir() ? QByteArray("(folder)") : fileBytes(info.filePath());
    }
    return entries;
}

// The messages as one readable text, for a failed expectation.
std::string described(const std::vector<MessageRequest> &messages)
{
    std::string text;
    for (const MessageRequest &message : messages)
        text += "[" + message.title.toStdString() + "] " + message.text.toStdString() + "\n";
    return text;
}

enum class Writer { Save, SaveAs, Horizons, Export, Bitmap, Pdf, Preferences };
enum class Fault { ReadOnlyFolder, FolderIsAFile, DiskFullAfterFewBytes, TargetIsAFolder };

struct WriterInfo
{
    const char *name;
    const char *file;  // the name it writes
    const char *title; // of the message that reports the failure
    bool namesFile;    // the message names the file
};

WriterInfo writerInfo(Writer writer)
{
    switch (writer) {
    case Writer::Save:
        return {"Save", "well.svp", "Save Project", true};
    case Writer::SaveAs:
        return {"SaveAs", "other.svp", "Save Project", true};
    case Writer::Horizons:
        return {"Horizons", "tops.hor", "Save Horizon File", true};
    case Writer::Export:
        return {"Export", "readings.txt", "Export Data", true};
    case Writer::Bitmap:
        return {"Bitmap", "dad.bmp", "Save Dip and Azimuth vs Depth as Bitmap", true};
    case Writer::Pdf:
        return {"Pdf", "pages.pdf", "Print", true};
    case Writer::Preferences:
        return {"Preferences", "Strativa.conf", "Save Preferences", false};
    }
    return {};
}

const char *faultName(Fault fault)
{
    static const char *const names[] = {"ReadOnlyFolder", "FolderIsAFile", "DiskFullAfterFewBytes",
                                        "TargetIsAFolder"};
    return names[int(fault)];
}

// The scripted platform, with the preferences in a real settings file once a test names one.
struct FilePlatform : ScriptedPlatform
{
    std::unique_ptr<IniSettingsStore> file;
    SettingsStore &settings() override
    {
        return file ? static_cast<SettingsStore &>(*file) : store;
    }
};

// What was there before; a settings file too, so that a save of the preferences comes as far
// as the write.
const QByteArray kPrevious = "what=the user had\r\n";

class SaveFaultTest : public testing::TestWithParam<std::tuple<Writer, Fault>>
{
protected:
    SaveFaultTest() : window(project, platform, QSize(1280, 1024))
    {
        window.show();
        QApplication::processEvents();
        platform.fileAnswers.push_back(kSmall);
        item("mnunewproj")->trigger();
        EXPECT_TRUE(project.loaded);
    }
    ~SaveFaultTest() override
    {
        // The folder is the test's to remove.
        if (!locked.isEmpty())
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QAction *item(const char *name)
    {
        return window.findChild<QAction *>(QString::fromLatin1(name));
    }

    // The file in place before the save: in a folder the user may not write to, under a
    // "folder" that is a file, beside a disk that fills up, or a folder where the file would go.
    // Returns the path the save is to write; empty when the fault cannot be made here.
    QString prepare(Fault fault, const QString &file)
    {
        const QString root = dir.path();
        switch (fault) {
        case Fault::ReadOnlyFolder: {
            locked = dir.filePath(QStringLiteral("locked"));
            EXPECT_TRUE(QDir().mkpath(locked));
            writeFile(locked + u'/' + file, kPrevious);
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            // The permission bits do not bind every user (root writes anywhere).
            QFile probe(locked + QStringLiteral("/probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.close();
                probe.remove();
                return {};
            }
            return locked + u'/' + file;
        }
        case Fault::FolderIsAFile:
            writeFile(root + QStringLiteral("/folder"), kPrevious);
            return root + QStringLiteral("/folder/") + file;
        case Fault::DiskFullAfterFewBytes:
            writeFile(root + u'/' + file, kPrevious);
            return root + u'/' + file;
        case Fault::TargetIsAFolder:
            EXPECT_TRUE(QDir().mkpath(root + u'/' + file));
            writeFile(root + u'/' + file + QStringLiteral("/inside.txt"), kPrevious);
            return root + u'/' + file;
        }
        return {};
    }

    // What the writer needs before its save: horizons in the project for the horizon file.
    void setUpWriter(Writer writer)
    {
        if (writer == Writer::Horizons) {
            item("mnutopedit")->trigger();
            Form5 *form = window.horizonsForm();
            form->Text1[0]->setText(QStringLiteral("Lansing"));
            form->Text2[0]->setText(QStringLiteral("1250"));
            form->Text1[1]->setText(QStringLiteral("Kansas City"));
            form->Text2[1]->setText(QStringLiteral("1280"));
            form->Command1->click();
            window.horizonsForm()->show();
        }
    }

    // Runs the writer's command as the user does, saving to target.
    void save(Writer writer, const QString &target)
    {
        switch (writer) {
        case Writer::Save:
            project.projectFileName = target; // where Save As put it earlier
            item("mnusproj")->trigger();
            break;
        case Writer::SaveAs:
            platform.fileAnswers.push_back(target);
            item("mnusaveproj")->trigger();
            break;
        case Writer::Horizons:
            platform.fileAnswers.push_back(target);
            window.horizonsForm()->Command4->click();
            break;
        case Writer::Export:
            platform.fileAnswers.push_back(target);
            QTimer::singleShot(0, &window, [this] { window.exportDialog()->OKButton->click(); });
            item("mnuexport")->trigger();
            break;
        case Writer::Bitmap:
            platform.fileAnswers.push_back(target);
            item("mnugdad")->trigger();
            break;
        case Writer::Pdf:
            platform.printerAnswers.push_back(target);
            QTimer::singleShot(0, &window, [this] { window.printDialog()->OKButton->click(); });
            item("mnuprint")->trigger();
            break;
        case Writer::Preferences:
            platform.file = std::make_unique<IniSettingsStore>(target);
            item("mnusaveini")->trigger();
            break;
        }
    }

    QTemporaryDir dir;
    QString locked;
    Project project;
    FilePlatform platform;
    Dipmain window;
};

TEST_P(SaveFaultTest, KeepsThePreviousFileAndSaysWhatFailed)
{
    const auto [writer, fault] = GetParam();
    const WriterInfo writes = writerInfo(writer);
    setUpWriter(writer);
    const QString target = prepare(fault, QString::fromLatin1(writes.file));
    if (target.isEmpty())
        GTEST_SKIP() << "this user writes into folders whose permission bits forbid it (root): "
                        "the folder that is a file stands for a folder that cannot be written";
    // A project save must leave the project marked changed; the other files must not mark it.
    const bool projectSave = writer == Writer::Save || writer == Writer::SaveAs;
    project.projectChanged = projectSave;
    if (projectSave)
        item("mnucurves")->trigger(); // a change that the title shows
    const bool changed = project.projectChanged;
    const bool modified = window.isWindowModified();
    const auto before = snapshot(dir.path());
    platform.messages.clear();
    platform.busyAtMessage.clear();

    if (fault == Fault::DiskFullAfterFewBytes) {
        const FileSizeLimit limit(16);
        save(writer, target);
    } else {
        save(writer, target);
    }

    // The file, or whatever stood where it was to go, is as it was; nothing is left beside it.
    EXPECT_EQ(snapshot(dir.path()), before);
    ASSERT_EQ(platform.messages.size(), 1u) << described(platform.messages);
    const MessageRequest &message = platform.messages[0];
    EXPECT_EQ(message.title, QString::fromLatin1(writes.title));
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    if (writes.namesFile) {
        // What failed, then the system's reason.
        const QStringList lines = message.text.split(u'\n');
        ASSERT_EQ(lines.size(), 2) << message.text.toStdString();
        EXPECT_TRUE(lines[0].contains(QDir::toNativeSeparators(target))) << lines[0].toStdString();
        EXPECT_FALSE(lines[1].trimmed().isEmpty());
    }
    EXPECT_EQ(platform.busyAtMessage, std::vector<int>{0});
    EXPECT_EQ(platform.busyDepth, 0);
    EXPECT_EQ(project.projectChanged, changed);
    EXPECT_EQ(window.isWindowModified(), modified);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWriterEveryFault, SaveFaultTest,
    testing::Combine(testing::Values(Writer::Save, Writer::SaveAs, Writer::Horizons, Writer::Export,
                                     Writer::Bitmap, Writer::Pdf, Writer::Preferences),
                     testing::Values(Fault::ReadOnlyFolder, Fault::FolderIsAFile,
                                     Fault::DiskFullAfterFewBytes, Fault::TargetIsAFolder)),
    [](const testing::TestParamInfo<std::tuple<Writer, Fault>> &param) {
        return std::string(writerInfo(std::get<0>(param.param)).name) + "_" +
               faultName(std::get<1>(param.param));
    });

// --- the write under every save ----------------------------------------------------------------

// A device with room for a given number of bytes: it takes them and then fails, as a disk
// that fills up does.
template <typename Device> class FillingUp : public Device
{
public:
    template <typename... Args>
    explicit FillingUp(qint64 room, Args &&...args)
        : Device(std::forward<Args>(args)...), room_(room)
    {}

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 taken = std::min(length, room_);
        if (taken <= 0) {
            this->setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 written = Device::writeData(data, taken);
        room_ -= written;
        return written;
    }

private:
    qint64 room_;
};

TEST(CarefulSave, AWriteCutShortIsReported)
{
    const QByteArray bytes(100, 'x');
    struct Case
    {
        qint64 room;
        const char *reason; // empty: all written
    };
    // A write cut short says nothing of why; the rest, written again, fails with the reason.
    const Case cases[] = {{0, "No space left on device"},
                          {1, "No space left on device"},
                          {99, "No space left on device"},
                          {100, ""},
                          {1000, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.room);
        FillingUp<QBuffer> device(c.room);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        if (*c.reason == 0) {
            EXPECT_NO_THROW(writeWhole(device, bytes));
            EXPECT_EQ(device.data(), bytes);
            continue;
        }
        try {
            writeWhole(device, bytes);
            ADD_FAILURE() << "a short write went unnoticed";
        } catch (const IoError &error) {
            EXPECT_STREQ(error.what(), c.reason);
        }
    }
}

TEST(CarefulSave, NothingIsCommittedUnlessEveryByteWentIn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("well.svp"));
    writeFile(path, kPrevious);
    const QByteArray bytes(5000, 'y');
    for (qint64 room : {qint64(0), qint64(1), qint64(4999)}) {
        SCOPED_TRACE(room);
        {
            FillingUp<QSaveFile> file(room, path);
            EXPECT_THROW(saveFile(file, bytes), IoError);
        }
        EXPECT_EQ(fileBytes(path), kPrevious);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("well.svp")});
    }
    // With room for it all the new file takes the old one's place.
    {
        FillingUp<QSaveFile> file(5000, path);
        saveFile(file, bytes);
    }
    EXPECT_EQ(fileBytes(path), bytes);
}

TEST(CarefulSave, AFullDiskIsNamed)
{
    // The device that is always full; only written to, it is not saved over.
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full on this system";
    try {
        writeWhole(full, QByteArray(100, 'x'));
        ADD_FAILURE() << "a write to a full disk went unnoticed";
    } catch (const IoError &error) {
        EXPECT_STREQ(error.what(), kDiskFull);
    }
}

// A FIFO at the path stands for every file that is no file (/dev/null, a terminal): its reader
// gets the bytes, and it stays a FIFO rather than being replaced by a plain file.
TEST(CarefulSave, AFifoIsWrittenToAndStays)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QByteArray got;
    std::thread reader([&] {
        QFile fifo(path);
        if (fifo.open(QIODevice::ReadOnly))
            got = fifo.readAll();
    });
    const QByteArray bytes(100000, 'z'); // more than a pipe holds at once
    EXPECT_NO_THROW(saveFile(path, bytes));
    reader.join();
    EXPECT_EQ(got, bytes);
    struct stat status;
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("out.fifo")});
}

TEST(FileNames, EveryByteOfANameComesBack)
{
    const QByteArray names[] = {
        "plain.dip",
        "caf\xc3\xa9.dip",      // UTF-8
        "caf\xe9.dip",          // Latin-1
        "\xff\xfe\x80",         // bytes no UTF-8 text begins or continues with
        "\xed\xa0\x80.dip",     // a surrogate written as UTF-8
        "\xc0\xae.dip",         // an overlong '.'
        "cut\xf0\x9f\x98",      // a character cut short at the end
        "\xf0\x90\x82\x80.dip", // U+10080, whose second half looks like an escaped byte
        "\xe9\xf0\x90\x82\x80", // the two side by side
    };
    for (const QByteArray &bytes : names) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString name = fileNameFromNative(bytes);
        EXPECT_EQ(nativeFileName(name), bytes);
        if (QString::fromUtf8(bytes).toUtf8() == bytes) {
            EXPECT_EQ(name, QString::fromUtf8(bytes)); // text stays the text it is
        }
    }
}

// The names in folder as the system has them, bytes that Qt's listing would spell otherwise.
std::vector<QByteArray> nativeEntries(const QByteArray &folder)
{
    std::vector<QByteArray> names;
    if (DIR *entries = opendir(folder.constData())) {
        while (const dirent *entry = readdir(entries))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        closedir(entries);
    }
    return names;
}

TEST(FileNames, AFileNamedInLatin1IsSavedAndReadUnderItsName)
{
    QTemporaryDir dir;
    const QByteArray native = QFile::encodeName(dir.path()) + "/caf\xe9.svp";
    // QTemporaryDir cannot remove what it cannot name.
    const auto removeFile = qScopeGuard([&] { unlink(native.constData()); });
    const QString name = fileNameFromNative(native);
    for (const QByteArray &bytes : {QByteArray("first\r\n"), QByteArray("second, replacing\r\n")}) {
        saveFile(name, bytes);
        struct stat status;
        ASSERT_EQ(stat(native.constData(), &status), 0);
        EXPECT_EQ(status.st_size, bytes.size());
        EXPECT_EQ(readWholeFile(name), bytes);
        // The new file took the old one's place; nothing else is left.
        EXPECT_EQ(nativeEntries(QFile::encodeName(dir.path())),
                  std::vector<QByteArray>{"caf\xe9.svp"});
    }
    // Through a link the file it leads to is replaced, and the link stays a link.
    const QByteArray link = QFile::encodeName(dir.path()) + "/lien\xe9";
    ASSERT_EQ(symlink(native.constData(), link.constData()), 0);
    const auto removeLink = qScopeGuard([&] { unlink(link.constData()); });
    saveFile(fileNameFromNative(link), "third\r\n");
    struct stat status;
    ASSERT_EQ(lstat(link.constData(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(readWholeFile(name), "third\r\n");
    EXPECT_THROW(readWholeFile(fileNameFromNative(QFile::encodeName(dir.path()) + "/\xe9t\xe9")),
                 IoError);
}

} // namespace
