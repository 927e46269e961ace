/*
 * Links the names found in data to factories, and types back to the names to write. Registration
 * fills both directions, with the type-to-name map deciding whether a class is already known.
 * Components are found by exact name; records are grouped by bare class name and then narrowed by
 * full name and module. The registry is a static of the process, not state of a run, so it
 * outlasts each run.
 */
#include "engine/core/types.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/strings.h"

namespace Engine::Types {

namespace {

struct RecordType {
    std::string FullName;
    std::string Module;
    RecordFactory Make;
};

struct Registry {
    std::map<std::string, ComponentFactory, std::less<>> Components;
    std::unordered_map<std::type_index, std::string> ComponentNames;
    // Several records may share a class name and differ in prefix or module, hence a multimap.
    std::multimap<std::string, RecordType, std::less<>> RecordsByClass;
    std::unordered_map<std::type_index, std::string> RecordNames;
};

Registry& Known() {
    static Registry registry;
    return registry;
}

/// The commas and dots within the brackets of a list type's name do not count.
std::size_t FindLast(std::string_view name, char separator) {
    // In "List[Game.Item, Core]" the last comma has a bracket closing after it, so there is no
    // match; in "List[Game.Item, Core], Lib" the comma before Lib is found.
    const std::size_t at = name.rfind(separator);
    return at != std::string_view::npos && name.find(']', at) == std::string_view::npos
               ? at
               : std::string_view::npos;
}

std::string_view ClassOf(std::string_view fullName) {
    // Without a dot, npos + 1 wraps to 0 and the whole name is returned.
    return fullName.substr(FindLast(fullName, '.') + 1);
}

std::string_view NameIn(const std::unordered_map<std::type_index, std::string>& names, std::type_index type) {
    const auto found = names.find(type);
    // The view points into the registry, whose entries are never removed.
    return found == names.end() ? std::string_view{} : found->second;
}

}  // namespace

void AddComponent(std::string_view name, std::type_index type, ComponentFactory make) {
    if (!Known().ComponentNames.emplace(type, name).second) return;
    // Reached only for a new type, so a clash here means two different classes under one name.
    if (!Known().Components.emplace(name, make).second) {
        throw std::logic_error("two components are called " + std::string(name));
    }
}

void AddRecord(std::string_view fullName, std::string_view module, std::type_index type, RecordFactory make) {
    if (!Known().RecordNames.emplace(type, std::string(fullName).append(", ").append(module)).second) return;
    Known().RecordsByClass.emplace(ClassOf(fullName),
                                   RecordType{std::string(fullName), std::string(module), make});
}

ComponentFactory FindComponent(std::string_view name) {
    const auto found = Known().Components.find(name);
    return found == Known().Components.end() ? nullptr : found->second;
}

RecordFactory FindRecord(std::string_view name) {
    const std::size_t comma = FindLast(name, ',');
    const std::string_view module = comma == std::string_view::npos ? "" : Trim(name.substr(comma + 1));
    name = name.substr(0, comma);

    const auto [first, last] = Known().RecordsByClass.equal_range(ClassOf(name));
    // Equal keys keep their order of insertion, so when a bare "Item" fits several records, the
    // one registered first wins.
    for (auto candidate = first; candidate != last; ++candidate) {
        const auto& [className, record] = *candidate;
        if ((name == className || name == record.FullName) && (module.empty() || module == record.Module)) {
            return record.Make;
        }
    }
    return nullptr;
}

std::string_view ComponentName(std::type_index type) {
    return NameIn(Known().ComponentNames, type);
}

std::string_view RecordName(std::type_index type) {
    return NameIn(Known().RecordNames, type);
}

}  // namespace Engine::Types
