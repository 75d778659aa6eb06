/*
 * Draws points and lines into a panel's pixel buffer through its mapping, using a square pen of
 * pen_ pixels. It keeps the bounding box of everything changed until takeChanged() hands it out.
 * resize() and resizeScaled() set the buffer's size and fill() clears it. allOf_ remembers when
 * the buffer holds a single colour, so a repeated fill writes nothing; any drawing, or any mutable
 * pixel access, forgets it.
 */
#include "lesson/raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void Raster::resize(const UserCoordinates& coordinates, int columns, int rows, int pen, Colour background)
{
    // At least one column, one row and a one-pixel pen, so neither the buffer nor the pen square
    // is ever empty.
    mapping_ = Mapping::of(coordinates, std::max(1, columns), std::max(1, rows));
    pen_ = std::max(1, pen);
    pixels_.assign(std::size_t(mapping_.columns) * std::size_t(mapping_.rows), background);
    allOf_ = background;
    changed(0, 0, mapping_.columns, mapping_.rows);
}

void Raster::resizeScaled(const UserCoordinates& coordinates, int columns, int rows, int pen)
{
    // The old pixels are moved out before resize() reallocates the buffer, and are copied back
    // only when they match the old size.
    const std::vector<Colour> old = std::move(pixels_);
    const int oldColumns = mapping_.columns;
    const int oldRows = mapping_.rows;
    resize(coordinates, columns, rows, pen);
    if (old.size() != std::size_t(oldColumns) * std::size_t(oldRows))
        return;
    allOf_.reset();
    const int newColumns = mapping_.columns;
    const int newRows = mapping_.rows;
    for (int y = 0; y < newRows; ++y) {
        // Nearest pixel by integer division in 64 bits: going from 100 columns to 50, new column
        // 10 reads old column 10 * 100 / 50 = 20.
        const auto from = std::size_t(std::int64_t(y) * oldRows / newRows) * std::size_t(oldColumns);
        Colour* row = &pixels_[std::size_t(y) * std::size_t(newColumns)];
        for (int x = 0; x < newColumns; ++x)
            row[x] = old[from + std::size_t(std::int64_t(x) * oldColumns / newColumns)];
    }
}

void Raster::fill(Colour colour)
{
    // Skips rewriting a buffer known to hold this colour, but still reports the whole area as
    // changed.
    if (allOf_ != colour)
        std::fill(pixels_.begin(), pixels_.end(), colour);
    allOf_ = colour;
    changed(0, 0, mapping_.columns, mapping_.rows);
}

void Raster::plotPoint(float x, float y, Colour colour)
{
    const auto pixel = mapping_.pixelOf(x, y);
    if (!pixel)
        return;
    allOf_.reset();
    setDot(pixel->x, pixel->y, colour);
    changed(pixel->x, pixel->y, pixel->x + pen_, pixel->y + pen_);
}

void Raster::drawLine(float xa, float ya, float xb, float yb, Colour colour)
{
    const auto segment = mapping_.clipSegment(xa, ya, xb, yb);
    if (!segment)
        return;
    const Mapping::Segment& ends = *segment;
    const int left = std::min(ends.a.x, ends.b.x);
    const int top = std::min(ends.a.y, ends.b.y);
    // The pen square extends right and down from each end pixel, so the box grows by pen_ on those
    // sides.
    const int right = std::max(ends.a.x, ends.b.x) + pen_;
    const int bottom = std::max(ends.a.y, ends.b.y) + pen_;
    allOf_.reset();
    changed(left, top, right, bottom);
    // An upright or level line, such as the graph paper's, sets a block: the
    // dots along it, each pen pixels square, set row by row.
    if (ends.a.x == ends.b.x || ends.a.y == ends.b.y) {
        fillBlock(left, top, right, bottom, colour);
        return;
    }
    // A slanted line sets a pen square at each pixel that traceSegment gives between the clipped
    // ends.
    traceSegment(ends, [&](int x, int y) { setDot(x, y, colour); });
}

void Raster::fillBlock(int left, int top, int right, int bottom, Colour colour)
{
    const int columns = mapping_.columns;
    left = std::max(left, 0);
    right = std::min(right, columns);
    if (left >= right)
        return;
    for (int y = std::max(top, 0); y < bottom && y < mapping_.rows; ++y) {
        Colour* row = &pixels_[std::size_t(y) * std::size_t(columns)];
        std::fill(row + left, row + right, colour);
    }
}

void Raster::setDot(int px, int py, Colour colour)
{
    const int columns = mapping_.columns;
    const int rows = mapping_.rows;
    for (int y = std::max(py, 0); y < py + pen_ && y < rows; ++y)
        for (int x = std::max(px, 0); x < px + pen_ && x < columns; ++x)
            pixels_[std::size_t(y) * std::size_t(columns) + std::size_t(x)] = colour;
}

void Raster::changed(int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, mapping_.columns);
    bottom = std::min(bottom, mapping_.rows);
    if (left >= right || top >= bottom)
        return;
    // An empty box is kept as left >= right, so the first change replaces it rather than being
    // joined with the zeros.
    if (changedLeft_ >= changedRight_) {
        changedLeft_ = left;
        changedTop_ = top;
        changedRight_ = right;
        changedBottom_ = bottom;
        return;
    }
    changedLeft_ = std::min(changedLeft_, left);
    changedTop_ = std::min(changedTop_, top);
    changedRight_ = std::max(changedRight_, right);
    changedBottom_ = std::max(changedBottom_, bottom);
}

Raster::Area Raster::takeChanged()
{
    const Area area {changedLeft_, changedTop_, changedRight_ - changedLeft_, changedBottom_ - changedTop_};
    // Resetting to zeros leaves an empty box for the next call.
    changedLeft_ = changedTop_ = changedRight_ = changedBottom_ = 0;
    return area.width > 0 && area.height > 0 ? area : Area {};
}

std::optional<int> Raster::lineColumn(double x) const
{
    const double column = mapping_.toDevice(x, 0).x;
    // The rule of every point: NaN fails each comparison and is dropped.
    if (!(column >= -0.5 && column < mapping_.columns - 0.5))
        return std::nullopt;
    // Takes nearestPixel of the column and keeps a pen-wide line inside the raster: with 100
    // columns and a pen of 3, any column past 97 is held at 97, so all three pixels fit.
    return std::max(0, std::min(nearestPixel(column), mapping_.columns - pen_));
}
