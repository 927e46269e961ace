/*
 * Gives start-up steps their id, their described fields and the way they report that they are
 * done.
 */
#include "sdk/foundation/startup/loadable.h"

#include "engine/core/fields.h"

namespace TalwickSdk {

void ILoadable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Dependencies", Dependencies);
    fields("Triggers", Triggers);
}

void ILoadable::FinishedLoading(bool success) {
    // Set before the event, because DependencyManager reads it in its handler.
    IsLoaded = success;
    OnFinishedLoading.Raise(Id);
}

void ILoadable::OnEnable() {
    Id = Owner().Name;
}

std::function<void(bool)> ILoadable::WhenFinished() {
    return Guarded([this](bool success) { FinishedLoading(success); });
}

}  // namespace TalwickSdk
