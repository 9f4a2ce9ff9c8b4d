#pragma once
// Window shapes: round-rectangle regions, and filling and framing a region.

#include <QRegion>

class QPainter;
class QColor;

namespace keyspell {

// The rectangle from (left, top) to (right, bottom), right and bottom edges
// excluded, with its corners cut along the quarters of an ellipseWidth x
// ellipseHeight ellipse. Built row by row, so every pixel is decided exactly.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);

// Paints every pixel of the region.
void fillRegion(QPainter &painter, const QRegion &region, const QColor &color);

// Paints the region's border: the pixels of the region that lie within width
// pixels across, or height pixels up or down, of a pixel outside it.
void frameRegion(QPainter &painter, const QRegion &region, const QColor &color, int width, int height);

// The border that FrameRegion paints.
QRegion frameOf(const QRegion &region, int width, int height);

} // namespace keyspell
