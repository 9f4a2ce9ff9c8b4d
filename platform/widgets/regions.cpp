/*
 * Builds and paints pixel-exact shapes out of QRegion arithmetic. roundRectRegion stacks
 * one-pixel-high strips, frameOf subtracts a shrunken copy of a region from the region, and
 * frameRegion paints that difference through fillRegion.
 */
#include "regions.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace keyspell {

QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return {};
    // The ellipse may not exceed the rectangle, or opposite corners would overlap.
    ellipseWidth = std::min(std::abs(ellipseWidth), width);
    ellipseHeight = std::min(std::abs(ellipseHeight), height);
    if (ellipseWidth < 2 || ellipseHeight < 2)
        return QRegion(left, top, width, height);

    // Each row of a corner is cut where the ellipse's edge crosses the row's
    // middle; a pixel is in when its centre lies inside the ellipse.
    const double rx = ellipseWidth / 2.0;
    const double ry = ellipseHeight / 2.0;
    const int cornerRows = ellipseHeight / 2;
    QRegion region;
    for (int row = 0; row < height; ++row) {
        // Distance to the nearer of the top and bottom edges, so both ends are cut alike.
        const int fromEdge = std::min(row, height - 1 - row);
        int inset = 0;
        if (fromEdge < cornerRows) {
            const double dy = (ry - (fromEdge + 0.5)) / ry;
            const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
            // For an 8 x 8 ellipse, row 0 has dy 0.875 and half about 1.94, giving an inset of 2;
            // the next rows get 1, 0 and 0.
            inset = static_cast<int>(std::ceil(rx - half - 0.5));
            inset = std::clamp(inset, 0, ellipseWidth / 2);
        }
        region += QRect(left + inset, top + row, width - 2 * inset, 1);
    }
    return region;
}

void fillRegion(QPainter &painter, const QRegion &region, const QColor &color)
{
    for (const QRect &rect : region)
        painter.fillRect(rect, color);
}

QRegion frameOf(const QRegion &region, int width, int height)
{
    QRegion inner = region;
    // A pixel stays inside only if its neighbours at each distance up to width, on both sides, are
    // in the region; testing each step also catches narrow gaps. A 10 x 10 square with width and
    // height 1 keeps an 8 x 8 core, leaving a frame of 36 pixels.
    for (int dx = 1; dx <= width; ++dx)
        inner &= region.translated(dx, 0) & region.translated(-dx, 0);
    for (int dy = 1; dy <= height; ++dy)
        inner &= region.translated(0, dy) & region.translated(0, -dy);
    return region - inner;
}

void frameRegion(QPainter &painter, const QRegion &region, const QColor &color, int width, int height)
{
    fillRegion(painter, frameOf(region, width, height), color);
}

} // namespace keyspell
