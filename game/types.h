#pragma once

#include <string_view>

/// The module name in the "$type" of the game's own records. Saves hold it.
constexpr std::string_view GameModule = "PraloFactory";

/// Makes the game's components and records, and those of every layer below, known to content and saves.
void RegisterGameTypes();

void RegisterFactoryTypes();
void RegisterMetaTypes();
