/*
 * Reads, writes and runs the calls that scene files attach to components. A target is resolved
 * when the JSON is read, but the operation is kept as a name and looked up again at each Invoke,
 * by letting the component describe itself to an OperationFinder. Writing stores the target
 * itself, which is how a copy gets its bindings back without resolving names.
 */
#include "engine/scene/binding.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace Engine {

namespace {

// Collects nothing but the one operation asked for: field values pass by unread, and Found stays
// empty if no operation has the name.
class OperationFinder final : public Fields {
public:
    OperationFinder(Component& component, std::string_view name) : name_(name) { component.Describe(*this); }

    Call Found;

private:
    void Visit(std::string_view /*name*/, void* /*value*/, const Codec& /*codec*/) override {}
    bool WantsOperation(std::string_view name) const override { return name == name_; }
    void TakeOperation(const Call& call) override { Found = call; }

    std::string_view name_;
};

/// A binding as a file gives it, or as a copy does, which knows its target already.
struct WrittenBinding {
    std::string Call;
    Json With;
    Ref<Component> Target;

    void Describe(Fields& fields) {
        fields("Call", Call);
        fields("With", With);
        fields("Target", Target);
    }
};

Binding ReadBinding(const Json& json, JsonReader& reader) {
    WrittenBinding written;
    if (json.IsString()) {
        written.Call = json.AsString();
    } else {
        reader.Read(written, json);
    }
    // A known target means that Call is the bare operation name, so it is not split.
    if (written.Target) return {written.Target, written.Call, written.With};

    const std::size_t dot = written.Call.rfind('.');
    const std::string target = dot == std::string::npos ? "" : written.Call.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole text is the operation; "Menu.Tabs.Select"
    // splits into "Menu.Tabs" and "Select".
    const std::string operation = written.Call.substr(dot + 1);
    return {static_cast<Component*>(reader.Scope().ResolveOperation(target, operation)), operation,
            written.With};
}

}  // namespace

void Binding::Invoke() const {
    if (!Target) return;
    const OperationFinder finder(*Target, Operation);
    LogFailures([&] { finder.Found(Argument); });
}

bool Binding::Offers(Component& component, std::string_view operation) {
    return OperationFinder(component, operation).Found != nullptr;
}

void Bindings::Invoke() const {
    // A call may replace the list.
    for (const Binding& call : std::vector(Calls)) call.Invoke();
}

void Convert<Bindings>::Read(Bindings& value, const Json& json, JsonReader& reader) {
    value.Calls.clear();
    if (json.IsArray()) {
        for (const Json& call : json.AsArray()) value.Calls.push_back(ReadBinding(call, reader));
    } else if (!json.IsNull()) {
        value.Calls.push_back(ReadBinding(json, reader));
    }
}

Json Convert<Bindings>::Write(const Bindings& value, JsonWriter& writer) {
    std::vector<WrittenBinding> calls;
    for (const Binding& call : value.Calls) {
        // A binding whose target is gone is left out; read back without a target, its name would
        // have to be resolved.
        if (call.Target) calls.push_back({call.Operation, call.Argument, call.Target});
    }
    return writer.Write(calls);
}

}  // namespace Engine
