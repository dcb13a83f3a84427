// The occupancy grid.
#include "plot/occupancy_grid.h"

#include <algorithm>
#include <cmath>

namespace rigbook {

namespace {

// Far more cells than any sheet needs at a sensible cell size; a grid over a huge area gets coarser cells.
constexpr double kMostCells = 1'000'000;

}  // namespace

// The side of a cell is held to at least 1, and the area is measured as at least 1 by 1, so the
// divisions below work for an empty area too.
OccupancyGrid::OccupancyGrid(const Box& area, double cell) : area_(area), cell_(std::max(cell, 1.0)) {
    double width = std::max(area.width(), 1.0);
    double height = std::max(area.height(), 1.0);
    // Coarsens the cells so that their count comes out near the limit: an area of 2000 by 1000
    // with cells of 1 would need 2,000,000, so the side becomes the square root of 2, about 1.414,
    // giving 1415 by 708 cells. Rounding up can pass the limit slightly.
    if (width / cell_ * (height / cell_) > kMostCells) cell_ = std::sqrt(width * height / kMostCells);
    columns_ = std::max(1, static_cast<int>(std::ceil(width / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(height / cell_)));
    cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
}

int OccupancyGrid::Clamp(double value, double origin, int count) const {
    double index = std::floor((value - origin) / cell_);
    if (!(index >= 0)) return 0;  // also a value that is not a number
    // The minimum is taken while the index is still a double, because converting one too large for
    // an int is undefined.
    return static_cast<int>(std::min(index, static_cast<double>(count - 1)));
}

OccupancyGrid::CellRange OccupancyGrid::CellsOf(const Box& box) const {
    return {Clamp(box.left, area_.left, columns_), Clamp(box.right, area_.left, columns_),
            Clamp(box.top, area_.top, rows_), Clamp(box.bottom, area_.top, rows_)};
}

// The id is the index into boxes_ and removed_, which grow together and never shrink, so ids are
// not reused and size() still counts removed boxes. The id is filed in every cell the box touches.
size_t OccupancyGrid::Insert(const Box& box) {
    size_t id = boxes_.size();
    boxes_.push_back(box);
    removed_.push_back(false);
    CellRange range = CellsOf(box);
    for (int row = range.first_row; row <= range.last_row; ++row) {
        for (int column = range.first_column; column <= range.last_column; ++column)
            cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)]
                .push_back(id);
    }
    return id;
}

void OccupancyGrid::Remove(size_t id) {
    if (id >= boxes_.size() || removed_[id]) return;
    removed_[id] = true;
    // The stored box gives the same cells as at insertion, so no copy of the id stays behind.
    CellRange range = CellsOf(boxes_[id]);
    for (int row = range.first_row; row <= range.last_row; ++row) {
        for (int column = range.first_column; column <= range.last_column; ++column) {
            auto& cell = cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                                static_cast<size_t>(column)];
            cell.erase(std::remove(cell.begin(), cell.end(), id), cell.end());
        }
    }
}

// Needs no look at removed_, since Remove has taken the id out of its cells. A box sharing several
// cells may be tested more than once, which does not change the answer.
bool OccupancyGrid::Overlaps(const Box& box) const {
    CellRange range = CellsOf(box);
    for (int row = range.first_row; row <= range.last_row; ++row) {
        for (int column = range.first_column; column <= range.last_column; ++column) {
            for (size_t id : cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                                    static_cast<size_t>(column)]) {
                if (Overlap(box, boxes_[id])) return true;
            }
        }
    }
    return false;
}

}  // namespace rigbook
