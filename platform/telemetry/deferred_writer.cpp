/*
 * Turns any number of MarkChanged calls into one Write at the next frame end, pause or quit.
 */
#include "platform/telemetry/deferred_writer.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace Platform {

DeferredWriter::DeferredWriter() {
    Engine::Runtime::OnFrameEnd.Subscribe(this, &DeferredWriter::WriteIfChanged);
    Engine::Runtime::OnPause.Subscribe(this, &DeferredWriter::WriteIfChanged);
    Engine::Runtime::OnQuit.Subscribe(this, &DeferredWriter::WriteIfChanged);
}

void DeferredWriter::WriteIfChanged() {
    // Cleared before Write, so a failed write waits for the next MarkChanged instead of repeating
    // every frame.
    if (!std::exchange(changed_, false)) return;
    const WriteResult result = Write();
    if (!result && !failing_) Engine::Log::Warning("Telemetry was not saved: {}", result.Error);
    failing_ = !result;
}

}  // namespace Platform
