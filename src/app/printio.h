#pragma once

#include "plots/printing.h"

class QByteArray;
class QPageLayout;
class QString;

namespace strativa {

// Prints the job's pages as a PDF file at path, on paper of layout (its margins are not used:
// the pages are placed from the paper's corner) at resolution dots per inch. A file there is
// replaced only once the new one is complete: a print that fails (throws IoError with the
// reason) leaves it as it was, and a new file is not created.
void savePdf(const QString &path, const Project &project, const PrintJob &job,
             const QPageLayout &layout, int resolution);

// The bytes of the PDF file savePdf writes; throws IoError when the pages cannot be drawn.
QByteArray pdfBytes(const Project &project, const PrintJob &job, const QPageLayout &layout,
                    int resolution);

} // namespace strativa
