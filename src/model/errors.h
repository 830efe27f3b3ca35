#pragma once

#include <stdexcept>
#include <string>

namespace strativa {

// Typed errors thrown by the lower layers. Each command catches them at its boundary and
// shows the message that belongs to that command; the text here is for logs and tests.

// A file whose content does not have the expected shape (a reading cut short, too many
// readings, binary data).
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A value that had to be a number held text that is not one.
class ConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file that could not be opened, read or written.
class IoError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace strativa
