/*
 * Runs a list of modules one after another by callback, without a loop. Run drops the run under
 * way, initializes and queues the whole list, and starts the first module; each EndExecution then
 * leads back into RunNextModule until the queue is empty. Modules that end at once nest these
 * calls inside one another.
 */
#include "sdk/presentation/reveal/sequential_modules.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

void BaseSequentialModularBehavior::RunModule() {
    Begin();
    Execution();
}

void BaseSequentialModularBehavior::EndExecution() {
    // Comes before the callback, so the final state is set when the next module's Begin runs.
    End();
    // A copy, since the runner may replace it while it runs.
    if (const auto ended = OnEndExecution) ended();
}

void SequentialModularBehaviorHandler::Describe(Fields& fields) {
    fields("SortedSequentialModularBehaviors", SortedSequentialModularBehaviors);
    fields.Operation("Run", this, &SequentialModularBehaviorHandler::Run);
}

void SequentialModularBehaviorHandler::Run() {
    AbandonRun();
    if (!QueueModules())
        return LogHelper::LogWarning("Unable to queue the modules. Fail queueing modules process");
    RunNextModule();
}

void SequentialModularBehaviorHandler::AbandonRun() {
    sequentialModularBehaviorsQueue_.clear();
    if (const auto module = std::exchange(current_, nullptr)) {
        // The callback goes first, so that an end still on its way cannot advance the new run. End
        // is not called on the abandoned module.
        module->OnEndExecution = {};
        Tween::KillAll(module);
    }
}

bool SequentialModularBehaviorHandler::QueueModules() {
    if (!SortedSequentialModularBehaviors) {
        LogHelper::LogWarning("Unable to queue the modules. Empty list of modules to run in inspector");
        return false;
    }
    for (const auto& module : *SortedSequentialModularBehaviors) {
        sequentialModularBehaviorsQueue_.push_back(module);
        if (!module || !module->Initialize()) {
            LogHelper::LogError("Fail module behavior initialization");
            return false;
        }
    }
    return true;
}

void SequentialModularBehaviorHandler::RunNextModule() {
    current_ = nullptr;
    if (sequentialModularBehaviorsQueue_.empty()) return;
    current_ = sequentialModularBehaviorsQueue_.front();
    sequentialModularBehaviorsQueue_.pop_front();
    // Set before RunModule, as a module may end within it. On return current_ may already be a
    // later module or null, so nothing here may rely on it after that call.
    current_->OnEndExecution = Guarded([this] { RunNextModule(); });
    current_->RunModule();
}

}  // namespace TalwickSdk
