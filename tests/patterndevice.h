#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace strativa::test {

// A file of any size for the price of a few bytes: a head, then a pattern repeated up to size
// bytes, handed out as they are read, through a pipe (sequential) or as from a disk (with a
// size). Counts how many it handed out.
class PatternDevice : public QIODevice
{
public:
    PatternDevice(QByteArray pattern, qint64 size, bool sequential, QByteArray head = {})
        : head_(std::move(head)), pattern_(std::move(pattern)), size_(size), sequential_(sequential)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return sequential_; }
    qint64 size() const override { return sequential_ ? 0 : size_; }
    qint64 handedOut() const { return handedOut_; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, size_ - handedOut_);
        for (qint64 i = 0; i < n;) {
            const qint64 at = handedOut_ + i;
            const bool inHead = at < head_.size();
            const QByteArray &source = inHead ? head_ : pattern_;
            const qint64 offset = inHead ? at : (at - head_.size()) % pattern_.size();
            const qint64 piece = std::min<qint64>(n - i, source.size() - offset);
            std::memcpy(data + i, source.constData() + offset, size_t(piece));
            i += piece;
        }
        handedOut_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray head_;
    QByteArray pattern_;
    qint64 size_;
    bool sequential_;
    qint64 handedOut_ = 0;
};

} // namespace strativa::test
