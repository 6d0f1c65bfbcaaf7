#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Orbek {

class TypeRegistry;

/// Square cells, centred on the node, through which followers find their way.
///
/// Properties: `cellSize` (1) and `rows`, texts from the top in which "#" is a blocked cell.
class PathGrid : public Component {
public:
    /// Column and row from the bottom left.
    using Cell = glm::ivec2;

    float cellSize = 1.0f;

    /// Rows shorter than the longest are open to its end.
    void SetRows(const std::vector<std::string>& rows);
    /// Nothing outside the grid is.
    bool IsOpen(Cell cell) const;

    /// A shortest way between two world points, as the points to pass, the first being `from`. It steps to any of the
    /// eight neighbours but never cuts a blocked corner. When `to` cannot be reached, it ends as near as it can.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

protected:
    void Configure(const Properties& properties) override;

private:
    Cell CellAt(Vec2 world) const;
    Vec2 CenterOf(Cell cell) const;
    std::size_t IndexOf(Cell cell) const { return static_cast<std::size_t>(cell.y * size.x + cell.x); }
    bool CanStep(Cell from, Cell to) const;
    /// From `start` to `goal`, or to the reachable cell nearest to it.
    std::vector<Cell> Search(Cell start, Cell goal) const;

    glm::ivec2 size{0, 0};
    std::vector<bool> blocked;
};

void RegisterNavigationComponents(TypeRegistry& types);

} // namespace Orbek
