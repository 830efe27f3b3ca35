#include "strokebatch.h"
#include "surface.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace strativa {

namespace {

// Strokes are found by the square cells of this size (twips) that they cross; a symbol is
// some 70 twips across.
constexpr int kCell = 128;
// Strokes closer than this (twips) count as touching: the soft edge of a stroke drawn on a
// screen of 96 dots to the inch is about this wide, and it must blend as it did.
constexpr double kEdge = 16;

// The grid is followed over the sheet and this margin round it (twips), and over no more dots
// than this: a sheet at 1200 dots to the inch.
constexpr double kMaskMargin = 1440;
constexpr double kMaskDots = 9.0 * 14 * 1200 * 1200;
// A batch of fewer strokes than this (the frame of a plot, its grid and ticks) has nothing
// worth leaving out, and its grid would span the page.
constexpr std::size_t kFewStrokes = 64;
// A stroke that adds no more than this many dots of the grid to the picture is left out: a
// sliver of a symbol that small peeping out from under the next is lost in the ink round it.
constexpr int kSliverDots = 2;
// Dots of one pen whose centres are no further apart than this share of their width are
// written as one line.
constexpr double kChainedShare = 0.2;

int whole(double twips)
{
    return int(std::lround(twips));
}

// How many bits of x are set, counted up to one more than a sliver: all that the search for
// what is hidden needs to know.
int setBits(quint64 x)
{
    int count = 0;
    for (; x && count <= kSliverDots; x &= x - 1)
        ++count;
    return count;
}

// Which dots of the grid the strokes seen so far cover, over the rectangle of dots the
// batch can reach, in tiles of 64 by 64 dots (a symbol's rows lie close together in memory).
class DotMask
{
public:
    DotMask(int left, int top, int right, int bottom)
        : left_(left), top_(top), tileColumns_((right - left) / 64 + 1),
          tileRows_((bottom - top) / 64 + 1),
          bits_(std::size_t(tileColumns_) * std::size_t(tileRows_) * 64, 0)
    {}

    // Covers the dots of the row from column first to column last and returns how many of
    // them were not covered before, up to one more than a sliver for each word of the mask;
    // dots outside the mask count as never covered. Each word
    // changed is passed to changed(word, bits newly set), so that a caller can take it back.
    template <typename Changed> int cover(int row, int first, int last, Changed changed)
    {
        row -= top_;
        if (row < 0 || row >= 64 * tileRows_)
            return last - first + 1;
        first -= left_;
        last -= left_;
        int outside = 0;
        if (first < 0 || last >= 64 * tileColumns_) {
            outside = std::max(0, -first) + std::max(0, last - (64 * tileColumns_ - 1));
            first = std::max(first, 0);
            last = std::min(last, 64 * tileColumns_ - 1);
        }
        quint64 *const tileRow = bits_.data() +
                                 std::size_t(row >> 6) * std::size_t(tileColumns_) * 64 +
                                 std::size_t(row & 63);
        int fresh = outside;
        const auto coverWord = [&](quint64 &word, quint64 bits) {
            const quint64 newly = bits & ~word;
            if (newly) {
                fresh += setBits(newly);
                word |= newly;
                changed(word, newly);
            }
        };
        const auto bitsBetween = [](int from, int to) {
            return (to == 63 ? ~quint64(0) : (quint64(1) << (to + 1)) - 1) &
                   ~((quint64(1) << from) - 1);
        };
        if ((first >> 6) == (last >> 6)) {
            // Within one word, as most rows of a symbol are.
            coverWord(tileRow[std::size_t(first >> 6) * 64], bitsBetween(first & 63, last & 63));
            return fresh;
        }
        for (int column = first; column <= last;) {
            const int end = std::min(last, column | 63);
            coverWord(tileRow[std::size_t(column >> 6) * 64], bitsBetween(column & 63, end & 63));
            column = end + 1;
        }
        return fresh;
    }

private:
    int left_;
    int top_;
    int tileColumns_;
    int tileRows_;
    std::vector<quint64> bits_;
};

// Lays a round-capped stroke on a grid of dots of the given size (twips): calls each(row,
// first, last) for every row holding dot centres inside the stroke, with the first and last
// column of those centres.
template <typename Each>
void forEachRow(double x1, double y1, double x2, double y2, double width, double dot, Each each)
{
    // In dots, with the centre of dot (c, r) at (c, r).
    const double ax = x1 / dot - 0.5, ay = y1 / dot - 0.5;
    const double bx = x2 / dot - 0.5, by = y2 / dot - 0.5;
    const double radius = width / 2 / dot;
    const double length = std::hypot(bx - ax, by - ay);
    const double dx = length > 0 ? (bx - ax) / length : 0;
    const double dy = length > 0 ? (by - ay) / length : 0;
    const double inf = std::numeric_limits<double>::infinity();
    for (int row = int(std::ceil(std::min(ay, by) - radius)),
             last = int(std::floor(std::max(ay, by) + radius));
         row <= last; ++row) {
        double lo = inf;
        double hi = -inf;
        for (const auto &[px, py] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double v = row - py;
            if (std::abs(v) <= radius) {
                const double half = std::sqrt(radius * radius - v * v);
                lo = std::min(lo, px - half);
                hi = std::max(hi, px + half);
            }
        }
        if (length > 0) {
            // The band between the caps: along the stroke 0 to length, across it within the
            // radius, each a condition c * x + k in [min, max] on the x of the row.
            double from = -inf;
            double to = inf;
            const auto within = [&](double c, double k, double min, double max) {
                if (c == 0) {
                    if (k < min || k > max)
                        to = -inf;
                    return;
                }
                const double p = (min - k) / c;
                const double q = (max - k) / c;
                from = std::max(from, std::min(p, q));
                to = std::min(to, std::max(p, q));
            };
            const double v = row - ay;
            within(dx, -dx * ax + dy * v, 0, length);
            within(-dy, dy * ax + dx * v, -radius, radius);
            if (from <= to) {
                lo = std::min(lo, from);
                hi = std::max(hi, to);
            }
        }
        const double first = std::ceil(lo);
        const double end = std::floor(hi);
        if (first <= end)
            each(row, int(first), int(end));
    }
}

// Whether two strokes lie close enough for the order in which they are painted to show.
bool touches(const StrokeBatch::Stroke &a, const StrokeBatch::Stroke &b)
{
    const double reach = (a.width + b.width) / 2 + kEdge;
    if (a.dot() && b.dot()) {
        const double dx = a.x1 - b.x1;
        const double dy = a.y1 - b.y1;
        return dx * dx + dy * dy < reach * reach;
    }
    // A segment by its bounding box: it may keep two strokes apart that need not be, never the
    // other way round.
    return std::min(a.x1, a.x2) - reach < std::max(b.x1, b.x2) &&
           std::min(b.x1, b.x2) - reach < std::max(a.x1, a.x2) &&
           std::min(a.y1, a.y2) - reach < std::max(b.y1, b.y2) &&
           std::min(b.y1, b.y2) - reach < std::max(a.y1, a.y2);
}

} // namespace

StrokeBatch::StrokeBatch(double twipsPerDot) : twipsPerDot_(std::max(twipsPerDot, 0.01)) {}

void StrokeBatch::add(double x1, double y1, double x2, double y2, double width, Rgb colour)
{
    // Nothing that far off the sheet shows, and a position that is not a number has no place.
    constexpr double kFar = 1e6;
    const auto onSheet = [](double twips) { return std::abs(twips) < kFar; };
    if (!onSheet(x1) || !onSheet(y1) || !onSheet(x2) || !onSheet(y2) || !(width > 0))
        return;
    if (x1 == x2 && y1 == y2) {
        // A dot is written as a stroke one twip long (a path of one point would be dropped
        // when the next one starts), from the whole twip nearest half a twip left of its centre.
        const int left = whole(x1 - 0.5);
        strokes_.push_back({left, whole(y1), left, whole(y1), width, colour});
    } else {
        strokes_.push_back({whole(x1), whole(y1), whole(x2), whole(y2), width, colour});
    }
}

std::vector<bool> StrokeBatch::hiddenStrokes() const
{
    // From the last stroke back, each stroke is laid on the grid's dots (those whose
    // centres it holds): one that has dots and all of them, or all but a sliver, under strokes
    // drawn after it would not show on paper. The dots of a stroke left out stay uncovered, so
    // that what lies under them is still drawn.
    std::vector<bool> hidden(strokes_.size(), false);
    if (strokes_.size() < kFewStrokes)
        return hidden;
    // A dot is laid with its centre on the nearest dot centre, row by row from a table of
    // half widths made once for each width.
    std::vector<std::pair<double, std::vector<int>>> halfWidths;
    const auto halfWidthsOf = [&](double width) -> const std::vector<int> & {
        for (const auto &[w, table] : halfWidths)
            if (w == width)
                return table;
        const double radius = width / 2 / twipsPerDot_;
        std::vector<int> table;
        for (int k = 0; k <= int(radius); ++k)
            table.push_back(int(std::floor(std::sqrt(radius * radius - double(k) * k))));
        return halfWidths.emplace_back(width, std::move(table)).second;
    };
    // The sheet and a little round it, at most: what lies beyond is never hidden.
    const QRectF area = extent_ & QRectF(-kMaskMargin, -kMaskMargin, 9 * 1440 + 2 * kMaskMargin,
                                         14 * 1440 + 2 * kMaskMargin);
    const double dot = twipsPerDot_;
    if (area.isEmpty() || area.width() * area.height() / (dot * dot) > kMaskDots)
        return hidden;
    const auto inDots = [dot](double twips) { return int(std::floor(twips / dot)); };
    DotMask mask(inDots(area.left()) - 1, inDots(area.top()) - 1, inDots(area.right()) + 1,
                 inDots(area.bottom()) + 1);
    for (std::size_t i = strokes_.size(); i-- > 0;) {
        const Stroke &s = strokes_[i];
        // The dots this stroke adds to the picture, and while they are no more than a sliver
        // the words it changed, so that a stroke left out hides nothing drawn before it.
        bool any = false;
        int fresh = 0;
        int tally = 0;
        std::array<std::pair<quint64 *, quint64>, kSliverDots> changes{};
        const auto coverRow = [&](int row, int first, int last) {
            any = true;
            fresh += mask.cover(row, first, last, [&](quint64 &word, quint64 bits) {
                const int before = tally;
                tally += setBits(bits);
                if (tally <= kSliverDots)
                    changes[std::size_t(before)] = {&word, bits};
            });
        };
        if (s.dot()) {
            const std::vector<int> &half = halfWidthsOf(s.width);
            const int column = int(std::lround((s.x1 + 0.5) / dot - 0.5));
            const int centre = int(std::lround(s.y1 / dot - 0.5));
            const int reach = int(half.size()) - 1;
            for (int k = -reach; k <= reach; ++k) {
                const int h = half[std::size_t(std::abs(k))];
                coverRow(centre + k, column - h, column + h);
            }
        } else {
            forEachRow(s.x1, s.y1, s.x2, s.y2, s.width, dot, coverRow);
        }
        if (any && fresh <= kSliverDots) {
            hidden[i] = true;
            for (const auto &[word, bits] : changes)
                if (word)
                    *word &= ~bits;
        }
    }
    return hidden;
}

void StrokeBatch::place(int index)
{
    const Stroke &stroke = strokes_[std::size_t(index)];
    // A stroke is filed under the cells its own width covers, so this one's width and the edge
    // are as far as the search need reach.
    const double reach = stroke.width / 2 + kEdge;
    const auto cellOf = [this](double twips, bool across) {
        const double origin = across ? extent_.left() : extent_.top();
        const int last = across ? columns_ - 1 : rows_ - 1;
        return std::clamp(int(std::floor((twips - origin) / kCell)), 0, last);
    };
    const int left = cellOf(std::min(stroke.x1, stroke.x2) - reach, true);
    const int right = cellOf(std::max(stroke.x1, stroke.x2) + reach, true);
    const int top = cellOf(std::min(stroke.y1, stroke.y2) - reach, false);
    const int bottom = cellOf(std::max(stroke.y1, stroke.y2) + reach, false);

    // After every layer with a stroke of another colour that this one touches. Each cell keeps
    // its strokes in the order of their layers, so the search of a cell goes down from its
    // latest layer and stops at the first stroke that holds this one back.
    int earliest = 0;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            const std::vector<Placed> &cell = cells_[std::size_t(row * columns_ + column)];
            for (auto other = cell.rbegin(); other != cell.rend() && other->layer >= earliest;
                 ++other) {
                if (other->stroke.colour != stroke.colour && touches(stroke, other->stroke)) {
                    earliest = other->layer + 1;
                    break;
                }
            }
        }

    auto pen = std::find_if(pens_.begin(), pens_.end(), [&](const Pen &p) {
        return p.colour == stroke.colour && p.width == stroke.width;
    });
    if (pen == pens_.end())
        pen = pens_.insert(pens_.end(), {stroke.colour, stroke.width, {}});
    std::vector<int> &ofPen = pen->layers;
    const auto layer = std::lower_bound(ofPen.begin(), ofPen.end(), earliest);
    int chosen = 0;
    if (layer != ofPen.end()) {
        chosen = *layer;
    } else {
        chosen = int(layers_.size());
        layers_.push_back({stroke.colour, stroke.width, {}});
        ofPen.push_back(chosen);
    }
    layers_[std::size_t(chosen)].strokes.push_back(index);

    const double half = stroke.width / 2;
    for (int row = cellOf(std::min(stroke.y1, stroke.y2) - half, false),
             end = cellOf(std::max(stroke.y1, stroke.y2) + half, false);
         row <= end; ++row)
        for (int column = cellOf(std::min(stroke.x1, stroke.x2) - half, true),
                 last = cellOf(std::max(stroke.x1, stroke.x2) + half, true);
             column <= last; ++column) {
            std::vector<Placed> &cell = cells_[std::size_t(row * columns_ + column)];
            auto at = cell.end();
            while (at != cell.begin() && (at - 1)->layer > chosen)
                --at;
            cell.insert(at, {stroke, chosen});
        }
}

QPainterPath StrokeBatch::layerPath(const Layer &layer, int originX, int originY) const
{
    // Dots of a layer that lie close together are written as one line through their centres:
    // a point of a line is half the text of a dot, and a round-capped line through two dots
    // this close paints what the two paint but for a rim far thinner than a printer's dot.
    const double reach = layer.width * kChainedShare;
    const auto near = [reach](const Stroke &a, const Stroke &b) {
        const double dx = a.x1 - b.x1;
        const double dy = a.y1 - b.y1;
        return dx * dx + dy * dy <= reach * reach;
    };
    // The dot that follows each in its line; the ends of the lines still open, which lie
    // within reach above the dot at hand since the layer runs from the top down.
    const std::size_t count = layer.strokes.size();
    std::vector<int> next(count, -1);
    std::vector<bool> followed(count, false);
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < count; ++i) {
        const Stroke &s = strokes_[std::size_t(layer.strokes[i])];
        if (!s.dot())
            continue;
        std::erase_if(ends, [&](std::size_t end) {
            return strokes_[std::size_t(layer.strokes[end])].y1 < s.y1 - reach;
        });
        const auto end = std::find_if(ends.begin(), ends.end(), [&](std::size_t e) {
            return near(strokes_[std::size_t(layer.strokes[e])], s);
        });
        if (end != ends.end()) {
            next[*end] = int(i);
            followed[i] = true;
            *end = i;
        } else {
            ends.push_back(i);
        }
    }

    QPainterPath path;
    path.reserve(int(2 * count));
    for (std::size_t i = 0; i < count; ++i) {
        if (followed[i])
            continue;
        const Stroke &s = strokes_[std::size_t(layer.strokes[i])];
        path.moveTo(s.x1 - originX, s.y1 - originY);
        if (!s.dot()) {
            path.lineTo(s.x2 - originX, s.y2 - originY);
            continue;
        }
        if (next[i] < 0)
            path.lineTo(s.x2 + 1 - originX, s.y2 - originY);
        for (int j = next[i]; j >= 0; j = next[std::size_t(j)]) {
            const Stroke &d = strokes_[std::size_t(layer.strokes[std::size_t(j)])];
            path.lineTo(d.x1 - originX, d.y1 - originY);
        }
    }
    return path;
}

void StrokeBatch::flush(QPainter &painter)
{
    if (strokes_.empty())
        return;
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    for (const Stroke &s : strokes_) {
        const double reach = s.width / 2 + kEdge;
        left = std::min(left, std::min(s.x1, s.x2) - reach);
        top = std::min(top, std::min(s.y1, s.y2) - reach);
        right = std::max(right, std::max(s.x1, s.x2) + reach);
        bottom = std::max(bottom, std::max(s.y1, s.y2) + reach);
    }
    extent_ = QRectF(QPointF(left, top), QPointF(right, bottom));
    columns_ = int(extent_.width() / kCell) + 1;
    rows_ = int(extent_.height() / kCell) + 1;
    cells_.assign(std::size_t(columns_) * std::size_t(rows_), {});

    const std::vector<bool> hidden = hiddenStrokes();
    for (int i = 0; i < int(strokes_.size()); ++i)
        if (!hidden[std::size_t(i)])
            place(i);

    // From the corner of what the batch covers, so that the numbers are short; each layer
    // from the top of the page down, so that one stroke's numbers are much like the last's.
    const int originX = whole(extent_.left());
    const int originY = whole(extent_.top());
    painter.save();
    painter.translate(originX, originY);
    painter.setBrush(Qt::NoBrush);
    for (Layer &layer : layers_) {
        std::sort(layer.strokes.begin(), layer.strokes.end(), [this](int a, int b) {
            const Stroke &p = strokes_[std::size_t(a)];
            const Stroke &q = strokes_[std::size_t(b)];
            return std::tie(p.y1, p.x1) < std::tie(q.y1, q.x1);
        });
        QPen pen(toQColor(layer.colour));
        pen.setWidthF(layer.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPath(layerPath(layer, originX, originY));
    }
    painter.restore();
    strokes_.clear();
    layers_.clear();
    pens_.clear();
    cells_.clear();
}

} // namespace strativa
