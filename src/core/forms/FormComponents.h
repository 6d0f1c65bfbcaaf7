#pragma once

namespace Orbek {

class TypeRegistry;

/// Registers the behaviours of this folder, which templates name.
void RegisterFormComponents(TypeRegistry& types);

} // namespace Orbek
