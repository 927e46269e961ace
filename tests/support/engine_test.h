// The fixture for tests that need a running engine. It sees the game's content, with tests/content laid
// over it, and fails the test on any error line that the test did not expect.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

class EngineTest : public testing::Test, public Engine::Object {
protected:
    EngineTest();
    ~EngineTest() override;

    Engine::Runtime& Game() { return *runtime_; }
    void Frames(int count = 1);
    void Wait(double seconds) { runtime_->Run(seconds); }
    /// Quits and begins a new run whose clock is `secondsLater` on.
    void Restart(double secondsLater = 0);

    /// A component on a new object of its own.
    template <class T>
    T& Make() {
        return Engine::GameObject::Create(std::string(Engine::TypeName<T>)).Add<T>();
    }
    /// An object from the text of a template.
    static Engine::GameObject& Build(std::string_view json, Engine::GameObject* parent = nullptr);

    /// Fails unless an error line that holds `text` has been logged, and excuses every such line so far.
    void ExpectError(std::string_view text);
    /// Whether any line so far holds `text`.
    bool Logged(std::string_view text) const;

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::optional<Engine::Runtime> runtime_;
};

/// The content roots of a test run.
std::vector<std::filesystem::path> TestContentRoots();
