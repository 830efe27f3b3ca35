// The settings file's reader and writer against Qt's own INI format: the same texts from the
// same bytes, and the same bytes for the same changes, on made-up files of every shape.

#include "app/inifile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace strativa;

namespace {

std::string shown(const std::optional<QString> &text)
{
    return text ? text->toStdString() : std::string("(none)");
}

// The text Qt's settings give the program for a key, as the store read it before.
std::optional<QString> qtText(const QSettings &settings, const QString &key)
{
    if (!settings.contains(key))
        return std::nullopt;
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

class IniAgainstQt : public testing::Test
{
protected:
    // A file of its own each time: Qt keeps the settings files it has read by name.
    QString write(const QByteArray &bytes)
    {
        const QString name = dir.filePath(QStringLiteral("s%1.conf").arg(count++));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return name;
    }

    QByteArray read(const QString &name)
    {
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Reads bytes both ways, then sets the same texts both ways: the keys and texts read, and
    // the bytes written, must be Qt's.
    void compare(const QByteArray &bytes, const std::vector<std::pair<QString, QString>> &changes)
    {
        SCOPED_TRACE(bytes.toStdString());
        const QString name = write(bytes);
        bool wellFormed = true;
        IniFile ours = IniFile::parse(bytes, &wellFormed);
        {
            QSettings qt(name, QSettings::IniFormat);
            QStringList qtKeys = qt.allKeys();
            qtKeys.sort();
            ASSERT_EQ(ours.keys(), qtKeys);
            for (const QString &key : qtKeys) {
                // Qt looks up a key by its normal form: no empty key, no '/' at either end or
                // twice. A list with an item that Qt rebuilds as an object is no text to Qt.
                const bool normal = !key.isEmpty() && !key.startsWith(u'/') &&
                                    !key.endsWith(u'/') && !key.contains(QLatin1String("//"));
                if (normal && qt.value(key).typeId() != QMetaType::QVariantList) {
                    EXPECT_EQ(shown(ours.text(key)), shown(qtText(qt, key))) << key.toStdString();
                }
            }
            EXPECT_EQ(wellFormed, qt.status() == QSettings::NoError);
            for (const auto &[key, text] : changes) {
                qt.setValue(key, text);
                ours.setText(key, text);
            }
        }
        // Qt writes a file that is not well formed, dropping the lines it cannot read; the
        // program's store leaves such a file as it is.
        if (wellFormed && !changes.empty()) {
            EXPECT_EQ(ours.bytes().toStdString(), read(name).toStdString());
        }
    }

    QTemporaryDir dir;
    int count = 0;
};

TEST_F(IniAgainstQt, ReadsAndWritesTheProgramsOwnFiles)
{
    const QString vertex = QStringLiteral("Startup/Vertex");
    // A first save, a second one over it, and a hand-made file with its own order and spacing.
    compare({},
            {{QStringLiteral("Startup/Window Size"), QStringLiteral("25")},
             {QStringLiteral("Startup/Average Type"), QStringLiteral("1")},
             {QStringLiteral("Startup/Longitudinal Direction"), QStringLiteral("N30E, about")}});
    compare("[Startup]\nAverage%20Type=1\nWindow%20Size=25\n",
            {{QStringLiteral("Startup/Window Size"), QStringLiteral("10")}, {vertex, "5"}});
    compare("; mine\n[Other]\nb = x\na=\"y, z\"\n\n[Startup]\r\nVertex = 7 \r\nPlunge=12,5\n",
            {{vertex, QStringLiteral("8")}, {QStringLiteral("Startup/Color0"), "255"}});
    // The texts a user may type, and values Qt spells with '@'.
    compare("[Startup]\nA=@@x\nB=@String(s)\nC=@ByteArray(b)\nD=@Invalid()\nE=@x\nF=\\0a, @@y\n",
            {{vertex, QStringLiteral("@home;\"quoted\"\\ \t\n\x01 \xe9\u20ac\U0001F600 ")},
             {QStringLiteral("Startup/Nul"), QString(QChar::Null) + QStringLiteral("12 ")},
             {QStringLiteral("Top"), QStringLiteral("=")},
             {QStringLiteral("general/x"), QString()}});
}

// Made-up files from the characters that mean something to the format, with made-up changes.
TEST_F(IniAgainstQt, AgreesOnMadeUpFiles)
{
    const std::vector<QByteArray> pieces = {"[",          "]",           "=",
                                            ",",          ";",           "\"",
                                            "\\",         " ",           "\t",
                                            "\n",         "\r",          "\n",
                                            "\n",         "a",           "B",
                                            "1",          "%",           "%20",
                                            "%U00e9",     "%g",          "\\x41",
                                            "\\101",      "\\n",         "\\0",
                                            "\\x",        "@",           "@@",
                                            "@String(",   "@ByteArray(", "@Invalid()",
                                            ")",          "\xc3\xa9",    "\xe2\x82\xac",
                                            "\xff",       "General",     "%General",
                                            "Startup",    "x\\y",        "\xef\xbb\xbf",
                                            "@Rect(",     "@Size(",      "@Point(",
                                            "1 2",        "-3",          "+4",
                                            "2147483648", " 5)"};
    const std::vector<QString> texts = {QString(),
                                        QStringLiteral("a"),
                                        QStringLiteral(" "),
                                        QStringLiteral(","),
                                        QStringLiteral("@"),
                                        QStringLiteral("@@"),
                                        QStringLiteral("\""),
                                        QStringLiteral("\\"),
                                        QString(QChar::Null),
                                        QStringLiteral("1"),
                                        QStringLiteral("f"),
                                        QStringLiteral("\x7f"),
                                        QStringLiteral("\xe9"),
                                        QStringLiteral("\U0001F600"),
                                        QStringLiteral("\n"),
                                        QStringLiteral(";"),
                                        QStringLiteral("="),
                                        QStringLiteral("\t")};
    const std::vector<QString> keys = {QStringLiteral("Startup/Vertex"),
                                       QStringLiteral("Startup/a"),
                                       QStringLiteral("a"),
                                       QStringLiteral("B"),
                                       QStringLiteral("General/a"),
                                       QStringLiteral("x/y/z"),
                                       QStringLiteral("Startup/\xe9 %"),
                                       QStringLiteral("new/key")};

    std::mt19937 random(20261213);
    const auto pick = [&](const auto &from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int length = std::uniform_int_distribution<int>(0, 80)(random);
        for (int i = 0; i < length; ++i)
            bytes += pick(pieces);
        // Qt would rebuild these from binary data; the reader's own tests cover them.
        if (bytes.contains("@Variant(") || bytes.contains("@DateTime("))
            continue;
        std::vector<std::pair<QString, QString>> changes;
        const int changed = std::uniform_int_distribution<int>(0, 3)(random);
        for (int i = 0; i < changed; ++i) {
            QString text;
            for (int j = std::uniform_int_distribution<int>(0, 4)(random); j > 0; --j)
                text += pick(texts);
            changes.emplace_back(pick(keys), text);
        }
        compare(bytes, changes);
        if (HasFailure())
            return;
    }
}

// Qt's reader rebuilds "@Variant(...)" and "@DateTime(...)" from binary data, where a made-up
// value can make it reserve room for billions of items. They are read as the texts they are,
// however they are spelled, and written back as they were.
TEST(IniFile, KeepsObjectValuesAsText)
{
    struct Case
    {
        const char *name;
        QByteArray line;
        QString text;
    };
    const Case cases[] = {
        {"four billion texts",
         QByteArray("Vertex=@Variant(\\0\\0\\0\\v\xff\xff\xff") + "2\\0\\0\\0\\x5)",
         QStringLiteral("@Variant(\0\0\0\v\uFFFD\uFFFD\uFFFD"
                        "2\0\0\0\x5)")},
        {"quoted", R"v(Vertex="@Variant(\0\0\0\x7f\0\0\0\x5)")v",
         QStringLiteral("@Variant(\0\0\0\x7f\0\0\0\x5)")},
        {"an escaped @", R"v(Vertex=\x40Variant(\0\0\0\x7f))v",
         QStringLiteral("@Variant(\0\0\0\x7f)")},
        {"an octal @", R"v(Vertex=\100DateTime(\0\0\0\x7f))v",
         QStringLiteral("@DateTime(\0\0\0\x7f)")},
        {"a list item", R"v(Vertex=1, @DateTime(\0\0\x7f))v",
         QStringLiteral("1,@DateTime(\0\0\x7f)")},
        {"an escaped key", R"v(Vert%65x=@Variant(\0\x7f))v", QStringLiteral("@Variant(\0\x7f)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const IniFile file = IniFile::parse("[Startup]\nPlunge=12\n" + c.line + "\n");
        EXPECT_EQ(file.text(QStringLiteral("Startup/Vertex")), c.text);
        EXPECT_EQ(file.text(QStringLiteral("Startup/Plunge")), QStringLiteral("12"));
        const IniFile again = IniFile::parse(file.bytes());
        EXPECT_EQ(again.text(QStringLiteral("Startup/Vertex")), c.text);
        EXPECT_EQ(again.bytes(), file.bytes());
    }
}

} // namespace
