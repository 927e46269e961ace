// A chain of steps that a panel plays one after another. Modules and their runner are components of the
// panel.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class BaseSequentialModularBehavior : public Component {
public:
    /// The runner sets it to run the next module.
    std::function<void()> OnEndExecution;

    /// Every module of a chain is initialized, in order, before any runs. False stops the whole chain.
    virtual bool Initialize() = 0;
    void RunModule();
    void EndExecution();

protected:
    /// Sets the starting state.
    virtual void Begin() = 0;
    /// Must end, at once or later, in EndExecution.
    virtual void Execution() = 0;
    /// Sets the final state.
    virtual void End() = 0;
};

class SequentialModularBehaviorHandler : public Component {
public:
    std::optional<std::vector<Ref<BaseSequentialModularBehavior>>> SortedSequentialModularBehaviors;

    void Describe(Fields& fields) override;

    /// Plays the chain from its start, abandoning a run that is under way.
    virtual void Run();

private:
    void AbandonRun();
    bool QueueModules();
    void RunNextModule();

    std::deque<Ref<BaseSequentialModularBehavior>> sequentialModularBehaviorsQueue_;
    Ref<BaseSequentialModularBehavior> current_;
};

}  // namespace TalwickSdk
