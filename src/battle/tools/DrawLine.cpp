/*
 * On start, adds a LineRenderer to its node and copies the points of pos into it, coloured from
 * blue to red.
 */
#include "battle/tools/DrawLine.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Orbek {

void DrawLine::OnStart() {
    line = &GetNode().AddComponent<LineRenderer>();
    for (const Vec3& point : pos) {
        line->points.emplace_back(point);
    }
    line->startColor = {0, 0, 1, 1};
    line->endColor = {1, 0, 0, 1};
    line->startWidth = line->endWidth = 0.09f;
    startTime = static_cast<float>(Time::Elapsed());
}

} // namespace Orbek
