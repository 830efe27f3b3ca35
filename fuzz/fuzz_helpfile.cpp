// The help window's reading of the guide on bytes of any kind: the topics found in the file, or a
// refusal (too large) that the window shows as no guide.

#include "fuzzcheck.h"

#include "model/helpsearch.h"

#include <QBuffer>

using namespace strativa;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::refusedOnlyByOwnErrors([&] {
        QBuffer buffer(&bytes);
        for (const HelpTopic &topic : readHelpTopics(buffer)) {
            fuzz::require(topic.id.startsWith(QLatin1String("topic"), Qt::CaseInsensitive),
                          "a topic without its id");
        }
    });
    return 0;
}
