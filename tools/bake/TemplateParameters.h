#pragma once

#include "bake/Value.h"

#include <vector>

// A scope is a map from parameter name to value.
namespace Orbek::Bake {

/// `value` with each "$name" replaced by that parameter, whatever its shape, and each "${name}" in a text filled in.
Value Substitute(const Value& value, const Value& scope);

/// `scope` with the `declared` parameters added, each set by its argument or else by its default.
Value BindParameters(Value scope, const Value& declared, const Value& arguments);

/// The scope of each copy that a node's `repeat` asks for: just `scope` when there is none.
std::vector<Value> RepeatScopes(const Value& repeat, const Value& scope);

} // namespace Orbek::Bake
