#pragma once

#include "model/rgb.h"

#include <QRectF>

#include <vector>

class QPainter;
class QPainterPath;

namespace strativa {

// Round-capped strokes on a printed page, held back and written in as few painting operations
// as the picture allows. A full well puts tens of thousands of reading symbols on each page
// (each an outline and a fill) with a tadpole tail or a stick beside it, and every operation
// and every change of pen is text in the page's description, which the PDF writer compresses
// at great cost. So the strokes are gathered into layers of one colour and width, each written
// as one path with one pen:
// - a stroke goes into the earliest layer of its pen that comes after every layer holding an
//   earlier stroke of another colour that it touches, so that whatever covers what on paper
//   still does (strokes of one colour may change places: the ink is the same);
// - a stroke that later strokes cover on a grid of dots (the printer's, or a coarser one), all
//   but a sliver of two dots at most, is left out: in a depth track of a full well several
//   readings share each row of the grid, and most of a symbol is hidden under those below it;
// - dots of a layer that lie much closer together than they are wide are written as one line
//   through their centres, a point of which is half the text of a dot.
// The text the PDF writer compresses, and so the time a print takes, goes with the number of
// strokes written.
// Coordinates are whole twips: a twentieth of a point, finer than any printer.
class StrokeBatch
{
public:
    // twipsPerDot: the size of the grid's dot (twips) on which what hides what is followed.
    explicit StrokeBatch(double twipsPerDot);

    bool empty() const { return strokes_.empty(); }
    // A segment of the given width; a segment of no length is a dot.
    void add(double x1, double y1, double x2, double y2, double width, Rgb colour);
    // Paints everything held on the painter and empties the batch. The painter's pen and brush
    // are left changed.
    void flush(QPainter &painter);

    // A stroke as held: whole twips.
    struct Stroke
    {
        int x1, y1, x2, y2;
        double width;
        Rgb colour;
        bool dot() const { return x1 == x2 && y1 == y2; }
    };

private:
    struct Layer
    {
        Rgb colour;
        double width;
        std::vector<int> strokes;
    };
    // A stroke in a cell of the extent, kept there whole: the search for what holds a stroke
    // back reads many of them, and would otherwise fetch each from wherever it lies in the batch.
    struct Placed
    {
        Stroke stroke;
        int layer;
    };
    // The layers of one pen, in order.
    struct Pen
    {
        Rgb colour;
        double width;
        std::vector<int> layers;
    };
    std::vector<bool> hiddenStrokes() const;
    QPainterPath layerPath(const Layer &layer, int originX, int originY) const;
    void place(int index);

    double twipsPerDot_; // of the grid that finds what is hidden
    std::vector<Stroke> strokes_;
    std::vector<Layer> layers_;
    std::vector<Pen> pens_; // a handful on a page
    QRectF extent_;         // what the strokes can reach
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<Placed>> cells_; // what lies in each cell of the extent
};

} // namespace strativa
