// The classes that data may name. Each library registers its own, once per process; registering again
// changes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/names.h"

namespace Engine {

class Component;

namespace Types {

using ComponentFactory = std::unique_ptr<Component> (*)();
using RecordFactory = std::shared_ptr<Described> (*)();

void AddComponent(std::string_view name, std::type_index type, ComponentFactory make);
void AddRecord(std::string_view fullName, std::string_view module, std::type_index type, RecordFactory make);

/// Scene files name a component by its class name.
template <class... Ts>
void RegisterComponents() {
    (AddComponent(TypeName<Ts>, typeid(Ts),
                  []() -> std::unique_ptr<Component> { return std::make_unique<Ts>(); }),
     ...);
}

/// For a record whose stored name is not its class name.
template <class T>
void RegisterRecordAs(std::string_view fullName, std::string_view module) {
    AddRecord(fullName, module, typeid(T),
              []() -> std::shared_ptr<Described> { return std::make_shared<T>(); });
}

/// "$type" is written as "<prefix><Class>, <module>". On reading, prefix and module may each be left out.
template <class... Ts>
void RegisterRecords(std::string_view prefix, std::string_view module) {
    (RegisterRecordAs<Ts>(std::string(prefix).append(TypeName<Ts>), module), ...);
}

/// Null for an unknown name.
ComponentFactory FindComponent(std::string_view name);
RecordFactory FindRecord(std::string_view name);
/// Empty for a class that is not registered.
std::string_view ComponentName(std::type_index type);
std::string_view RecordName(std::type_index type);

}  // namespace Types
}  // namespace Engine
