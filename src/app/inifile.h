#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace strativa {

// A settings file in INI form, read and written by the rules of the INI files Qt writes, so that
// the program's settings files stay what they have always been, byte for byte, and a file
// written by hand or by an older version reads as it did.
//
// Unlike Qt's own reader it never rebuilds a value from binary data: Qt reads a value that begins
// "@Variant(" or "@DateTime(" through QDataStream, and a made-up one can make it reserve room
// for billions of items before the program has started. The program writes only texts, so such
// a value was put there by hand or by damage; here it stays the text it is, and is written back
// as it was read.
class IniFile
{
public:
    // The file's bytes. wellFormed, when given, is false when a line is neither a section, nor a
    // key and value, nor a comment; the keys around such a line are read all the same.
    static IniFile parse(QByteArrayView data, bool *wellFormed = nullptr);

    // The file as Qt writes these keys: sections and the keys in each in alphabetical order,
    // every value escaped as Qt escapes it.
    QByteArray bytes() const;

    // The text of key ("Section/Key"; no section for the keys of [General]), as the program
    // reads it: a list's items joined by commas. Nothing when the key is not in the file.
    std::optional<QString> text(const QString &key) const;
    // Sets key to a text.
    void setText(const QString &key, const QString &text);

    // Every key in the file, in alphabetical order.
    QStringList keys() const { return entries_.keys(); }

private:
    struct Entry
    {
        // The value's items as the file spells them, escapes undone; one unless isList.
        QStringList items;
        bool isList = false;
    };

    QMap<QString, Entry> entries_;
};

} // namespace strativa
