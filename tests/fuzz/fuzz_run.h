// What every fuzz target shares: each input meets a fresh engine run on files held in memory, as the
// game would find them after a restart, with the log kept off the terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "fuzz_input.h"
#include "platform/storage/file_system.h"
#include "platform/storage/storage.h"

class FuzzRun {
public:
    /// A run on the files that an earlier one left, as after a restart.
    explicit FuzzRun(
        std::shared_ptr<Platform::MemoryFileSystem> files = std::make_shared<Platform::MemoryFileSystem>())
        : Files(std::move(files)), runtime_(Engine::RuntimeOptions{.ContentRoots = {PRALO_FUZZ_CONTENT}}) {
        Platform::Storage::Mount(Files);
    }

    const std::shared_ptr<Platform::MemoryFileSystem> Files;

private:
    Engine::Runtime runtime_;
};

// Lines that the inputs provoke by the thousand would only slow the search; a crash speaks for itself.
#define PRALO_QUIET_FUZZ_LOG                                               \
    extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) { \
        Engine::Log::PrintFrom(Engine::LogType::Exception);                \
        return 0;                                                          \
    }
