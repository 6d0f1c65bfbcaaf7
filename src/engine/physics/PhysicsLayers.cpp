/*
 * Builds a layer matrix from the scene's `pairs` and hands it to `Physics`.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Properties.h"

#include <nlohmann/json.hpp>

namespace Orbek {

// The new matrix replaces the former one. A bad entry is complained about and the rest still
// count; without `pairs` the matrix is empty, so everything touches everything.
void PhysicsLayers::Configure(const Properties& properties) {
    LayerMatrix matrix;
    if (const nlohmann::json* pairs = properties.Raw("pairs")) {
        for (const nlohmann::json& pair : *pairs) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                properties.Complain("pairs", "holds something other than two layer names");
            else if (!matrix.AddPair(pair[0].get<std::string>(), pair[1].get<std::string>()))
                properties.Complain("pairs", "names too many layers");
        }
    }
    Physics::Get().SetLayers(std::move(matrix));
}

} // namespace Orbek
