/*
 * Runs an engine inside a test and collects each message it logs. The constructor subscribes to
 * the log before it starts the runtime, so errors from start-up count too. ExpectError takes the
 * matching lines out of errors_, and whatever is left there at the end fails the test; lines_
 * keeps everything for Logged.
 */
#include "tests/support/engine_test.h"

#include <algorithm>

#include "engine/core/clock.h"

using namespace Engine;

namespace {

// The lambda holds a view, so the text must outlive the predicate.
auto Holding(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

std::vector<std::filesystem::path> TestContentRoots() {
    const std::filesystem::path tests = std::filesystem::canonical("/proc/self/exe").parent_path();
    return {tests.parent_path() / "content", tests / "content"};
}

EngineTest::EngineTest() {
    Log::OnMessage.Subscribe(this, [this](const LogMessage& message) {
        lines_.push_back(message.Text);
        if (message.IsError()) errors_.push_back(message.Text);
    });
    runtime_.emplace(RuntimeOptions{TestContentRoots()});
}

EngineTest::~EngineTest() {
    // Ends the runtime first, so that errors logged during shutdown are still checked.
    runtime_.reset();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "unexpected error lines";
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Game().Frame();
}

void EngineTest::Restart(double secondsLater) {
    // Read before Quit, while the old run's clock still stands.
    const double utc = Time::Utc() + secondsLater;
    Game().Quit();
    runtime_.emplace(RuntimeOptions{.ContentRoots = TestContentRoots(), .Utc = utc});
}

GameObject& EngineTest::Build(std::string_view json, GameObject* parent) {
    return Template::Parse(Json::Parse(json), "test.json")->Build(parent);
}

void EngineTest::ExpectError(std::string_view text) {
    EXPECT_GT(std::erase_if(errors_, Holding(text)), 0) << "no error line holds \"" << text << '"';
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(lines_, Holding(text));
}
