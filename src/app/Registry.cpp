#include "app/Registry.h"

#include "engine/scene/TypeRegistry.h"

namespace Orbek {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Orbek
