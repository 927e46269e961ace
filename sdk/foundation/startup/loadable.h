// A start-up step: a component that a DependencyManager starts once the steps it depends on are done.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class ILoadable : public Component {
public:
    /// The name of the step's object, taken on every enable. It hides Object::Id().
    std::string Id;
    /// The ids of the steps that must have succeeded first.
    std::vector<std::string> Dependencies;
    Event<std::string> OnFinishedLoading;
    /// The steps that are queued when this one succeeds.
    std::vector<Ref<ILoadable>> Triggers;
    /// Set when the step is started, and still set after it has finished.
    bool IsLoading = false;
    bool IsLoaded = false;

    void Describe(Fields& fields) override;

    /// Must end, at once or later, in one call of FinishedLoading.
    virtual void StartLoading() = 0;
    void FinishedLoading(bool success);

protected:
    /// An override calls this first.
    void OnEnable() override;

    /// FinishedLoading as a callback that is safe to hand out.
    std::function<void(bool)> WhenFinished();
};

}  // namespace TalwickSdk
