// make_dips N OUT: writes a dip file of N generated readings, e.g. the full 25000 of a well
// for trying the import and the displays by hand.

#include "dipgenerator.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_dips N OUT\n");
        return 2;
    }
    char *end = nullptr;
    const long n = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || n < 0) {
        std::fprintf(stderr, "make_dips: N must be a count of readings\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    const QByteArray text = strativa::bench::makeDipFileText(int(n));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "make_dips: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
