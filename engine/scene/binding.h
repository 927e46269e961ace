// A call that a scene file asks for: what a button does, say. Components offer their operations in
// Describe with `fields.Operation`, and the name is checked when the file loads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace Engine {

class JsonReader;
class JsonWriter;
template <class T>
struct Convert;

struct Binding {
    Ref<Component> Target;
    std::string Operation;
    Json Argument;

    /// Does nothing once the target is gone.
    void Invoke() const;

    static bool Offers(Component& component, std::string_view operation);
};

/// In content: "Close", "Dialog.Close", {"Call": "Tabs.Select", "With": 2}, or a list of these.
struct Bindings {
    std::vector<Binding> Calls;

    void Invoke() const;
};

template <>
struct Convert<Bindings> {
    static void Read(Bindings& value, const Json& json, JsonReader& reader);
    static Json Write(const Bindings& value, JsonWriter& writer);
};

}  // namespace Engine
