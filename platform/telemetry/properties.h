#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace Platform {

/// Named texts, numbers, booleans and nulls, in the order they were added.
using Properties = Engine::OrderedMap<std::string, Engine::Json>;

}  // namespace Platform
