/*
 * Turns rows of text into a grid of blocked cells centred on the node, and finds ways across it
 * with an A* search. World points become cells, the search runs on cells, and its result becomes
 * world points again. A goal that cannot be reached still gives a path, to the reachable cell
 * nearest to it.
 */
#include "engine/navigation/PathGrid.h"

#include "engine/navigation/PathFollower.h"
#include "engine/scene/Properties.h"
#include "engine/scene/TypeRegistry.h"

#include <limits>
#include <queue>
#include <utility>

namespace Orbek {
namespace {

using Cell = PathGrid::Cell;

const Cell Steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

// Serves as both the cost of a step, 1 or about 1.41, and the estimate of what is left, which
// never exceeds the real cost.
float Distance(Cell from, Cell to) {
    return glm::distance(Vec2(from), Vec2(to));
}

struct Visit {
    float cost = std::numeric_limits<float>::infinity();
    Cell previous{0, 0};
    bool done = false;
};

struct Prospect {
    float estimate;
    Cell cell;

    /// The queue hands out its greatest first.
    bool operator<(const Prospect& other) const { return estimate > other.estimate; }
};

} // namespace

void PathGrid::Configure(const Properties& properties) {
    properties.Read("cellSize", cellSize);
    SetRows(properties.Get<std::vector<std::string>>("rows"));
}

void PathGrid::SetRows(const std::vector<std::string>& rows) {
    const std::size_t width = rows.empty() ? 0 : std::ranges::max(rows, {}, &std::string::size).size();
    size = {static_cast<int>(width), static_cast<int>(rows.size())};
    blocked.clear();
    // The rows are written top first while Y is up, so the last row becomes y = 0. Short rows are
    // filled up with open cells.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        for (std::size_t x = 0; x < width; ++x)
            blocked.push_back(x < row->size() && (*row)[x] == '#');
}

bool PathGrid::IsOpen(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y && !blocked[IndexOf(cell)];
}

Cell PathGrid::CellAt(Vec2 world) const {
    // May lie outside the grid. Rounding down matters there: a point just left of the grid gives
    // -1, where truncation would give 0.
    return glm::floor((world - GetNode().WorldPosition()) / cellSize + Vec2(size) / 2.0f);
}

Vec2 PathGrid::CenterOf(Cell cell) const {
    return GetNode().WorldPosition() + (Vec2(cell) + 0.5f - Vec2(size) / 2.0f) * cellSize;
}

bool PathGrid::CanStep(Cell from, Cell to) const {
    const bool isStraight = from.x == to.x || from.y == to.y;
    // A diagonal step needs both cells beside it open, so that the path does not cut the corner of
    // a blocked one.
    return IsOpen(to) && (isStraight || (IsOpen({from.x, to.y}) && IsOpen({to.x, from.y})));
}

std::vector<Vec2> PathGrid::FindPath(Vec2 from, Vec2 to) const {
    if (blocked.empty())
        return {from};
    const Cell goal = CellAt(to);
    // The start is clamped because `Search` indexes with it; the goal may be outside, since it is
    // only compared and measured against.
    const std::vector<Cell> cells = Search(glm::clamp(CellAt(from), Cell(0), size - 1), goal);

    std::vector<Vec2> path{from};
    // The first and last cells are left out: the path starts at `from` itself and ends at `to`, or
    // at a cell's centre when the goal was not reached.
    for (std::size_t i = 1; i + 1 < cells.size(); ++i)
        path.push_back(CenterOf(cells[i]));
    path.push_back(cells.back() == goal ? to : CenterOf(cells.back()));
    return path;
}

std::vector<Cell> PathGrid::Search(Cell start, Cell goal) const {
    std::vector<Visit> visits(blocked.size());
    visits[IndexOf(start)].cost = 0.0f;
    std::priority_queue<Prospect> prospects;
    prospects.push({0.0f, start});

    Cell nearest = start;
    while (!prospects.empty() && nearest != goal) {
        const Cell cell = prospects.top().cell;
        prospects.pop();
        // A cell is queued again whenever a cheaper way to it turns up; the entries left over from
        // dearer ways are dropped here.
        if (std::exchange(visits[IndexOf(cell)].done, true))
            continue;
        // Tracks the best end so far, which is the answer if the queue runs empty before the goal
        // is met.
        if (Distance(cell, goal) < Distance(nearest, goal))
            nearest = cell;
        for (const Cell step : Steps) {
            const Cell next = cell + step;
            const float cost = visits[IndexOf(cell)].cost + Distance(cell, next);
            if (CanStep(cell, next) && cost < visits[IndexOf(next)].cost) {
                visits[IndexOf(next)] = {cost, cell};
                prospects.push({cost + Distance(next, goal), next});
            }
        }
    }

    std::vector<Cell> cells{nearest};
    // Follows the links back to the start, whose own `previous` is never used, hence the reversal
    // afterwards.
    while (cells.back() != start)
        cells.push_back(visits[IndexOf(cells.back())].previous);
    std::ranges::reverse(cells);
    return cells;
}

void RegisterNavigationComponents(TypeRegistry& types) {
    types.AddComponent<PathGrid>("PathGrid");
    types.AddComponent<PathFollower>("PathFollower");
}

} // namespace Orbek
