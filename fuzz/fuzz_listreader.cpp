// The list input every file reader reads through, on bytes of any kind: every kind of read, in
// an order the bytes choose, must end, give finite numbers only, and agree with the others on
// where each field begins and ends.

#include "fuzzcheck.h"

#include "model/listreader.h"

#include <QBuffer>

#include <vector>

using namespace strativa;

namespace {

// Each read takes at least a byte or the empty field of a comma, so no input has more fields
// (or lines) than bytes and one more.
void requireFew(std::size_t reads, qsizetype size, const char *what)
{
    if (reads > std::size_t(size) + 2)
        fuzz::finding("reads without end:", what);
}

std::vector<Loose> allFields(const QByteArray &bytes)
{
    ListReader reader(bytes);
    std::vector<Loose> fields;
    while (!reader.atEnd()) {
        fields.push_back(reader.readField());
        fuzz::require(fuzz::finiteIfNumber(fields.back()), "a field's number not finite");
        requireFew(fields.size(), bytes.size(), "readField");
    }
    return fields;
}

// The number reads must find the fields readField finds, and agree on which are numbers.
void compareNumberReads(const QByteArray &bytes, const std::vector<Loose> &fields)
{
    ListReader numeric(bytes);
    ListReader plain(bytes);
    for (const Loose &field : fields) {
        fuzz::require(!numeric.atEnd() && !plain.atEnd(), "the number reads ended early");
        double number = 0;
        const bool isNumber = numeric.readNumericField(number);
        fuzz::require(isNumber == field.isNumeric(), "readNumericField and readField disagree");
        fuzz::require(!isNumber || number == field.toDouble(), "readNumericField's number");
        if (plain.readPlainNumbers(&number, 1) == 1)
            fuzz::require(field.isNumber() && field.toDouble() == number,
                          "readPlainNumbers and readField disagree");
        else
            fuzz::require(plain.readField() == field, "readField after readPlainNumbers");
    }
    fuzz::require(numeric.atEnd() && plain.atEnd(), "the number reads found more fields");
}

void readLines(const QByteArray &bytes)
{
    ListReader reader(bytes);
    std::size_t lines = 0;
    while (!reader.atEnd()) {
        reader.readLine();
        requireFew(++lines, bytes.size(), "readLine");
    }
}

// Reads of every kind mixed, chosen by the bytes themselves, to the end of the input.
void readMixed(const QByteArray &bytes)
{
    ListReader reader(bytes);
    std::uint32_t choice = 2166136261u;
    for (char c : bytes)
        choice = (choice ^ std::uint8_t(c)) * 16777619u;
    // atEnd and a readPlainNumbers that finds no number take no field; every other read does.
    std::size_t fieldReads = 0;
    for (std::size_t reads = 0;; ++reads) {
        requireFew(fieldReads, bytes.size(), "mixed reads");
        requireFew(reads / 64, bytes.size(), "mixed reads that take nothing");
        choice = choice * 1103515245u + 12345u;
        ++fieldReads;
        try {
            switch ((choice >> 16) % 6) {
            case 0:
                --fieldReads;
                if (reader.atEnd())
                    return;
                break;
            case 1:
                fuzz::require(fuzz::finiteIfNumber(reader.readField()), "readField");
                break;
            case 2:
                fuzz::require(fuzz::finite(reader.readNumber()), "readNumber");
                break;
            case 3: {
                double number = 0;
                if (reader.readNumericField(number))
                    fuzz::require(fuzz::finite(number), "readNumericField");
                break;
            }
            case 4: {
                double numbers[4];
                const int count = int(choice >> 28) % 4 + 1;
                const int read = reader.readPlainNumbers(numbers, count);
                fuzz::require(read >= 0 && read <= count, "readPlainNumbers' count");
                for (int i = 0; i < read; ++i)
                    fuzz::require(fuzz::finite(numbers[i]), "readPlainNumbers");
                if (read == 0) {
                    --fieldReads;
                    if (reader.atEnd())
                        return;
                } else {
                    fieldReads += std::size_t(read - 1);
                }
                break;
            }
            default:
                reader.readLine();
                break;
            }
        } catch (const ConversionError &) {
            // A text where a number was wanted: the field is read, the reading goes on.
        } catch (const FormatError &) {
            return; // past the end
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::refusedOnlyByOwnErrors([&] {
        QBuffer buffer(&bytes);
        fuzz::require(ListReader::fromDevice(buffer).size() == bytes.size(),
                      "fromDevice lost bytes");
    });
    fuzz::refusedOnlyByOwnErrors([&] {
        const std::vector<Loose> fields = allFields(bytes);
        compareNumberReads(bytes, fields);
        readLines(bytes);
        readMixed(bytes);
    });
    return 0;
}
