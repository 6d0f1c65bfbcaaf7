#pragma once

namespace Orbek {

class TypeRegistry;

/// Registers every class of the game that content names in text.
void RegisterGameTypes(TypeRegistry& types);

} // namespace Orbek
