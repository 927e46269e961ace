/*
 * Runs the game in this process, frame by frame, and feeds it input as a player's device would. A
 * gesture queues its input and then runs Frames, which is where the game gets to react. Start and
 * EndRun bracket one run: the application is made anew, while the saves, the simulated device, the
 * clock and the notch carry over to the next. Since Frames can end the run when a quit is
 * requested, code that goes on after it has to check IsRunning or go through Running, which
 * throws.
 */
#include "tools/drive/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/display.h"
#include "platform/device/device.h"
#include "platform/http/http.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/save_file.h"
#include "tools/drive/severable_files.h"

namespace Drive {
namespace {

namespace Input = Engine::Input;

constexpr const char* ClockFile = "drive-clock";
constexpr int PressFrames = 3;
// One for the release, and one to start and lay out whatever it brought up.
constexpr int ReleaseFrames = 2;
constexpr int SweepFrames = 15;
constexpr int RestFrames = 10;
constexpr float FingerWidth = 40;

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds / Engine::Runtime::FrameSeconds);
}

std::shared_ptr<Platform::FileSystem> OpenSaves(const std::string& folder) {
    // Without a folder the saves live in memory: they outlast a restart, but are not kept on disk.
    if (folder.empty()) return std::make_shared<Platform::MemoryFileSystem>();
    return std::make_shared<Platform::DataFolder>(folder);
}

auto Holding(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      saves_(OpenSaves(options_.Game.DataDir)),
      device_(std::make_shared<Platform::SimulatedDevice>()) {
    device_->LocaleName = options_.Locale;
    const auto left = Engine::ParseNumber<double>(saves_->Read(ClockFile).value_or(""));
    // An explicit time wins, then the one the last run left in the saves, then the engine's
    // default.
    utc_ = options_.Utc.value_or(left.value_or(Engine::RuntimeOptions().Utc));

    // Subscribed before Start, so that the lines of the first launch are caught too.
    Engine::Log::OnMessage.Subscribe(static_cast<Object*>(this), [this](const Engine::LogMessage& message) {
        lines_.push_back(Engine::Log::WithoutMarkup(message.Text));
        if (message.IsError()) errors_.push_back(lines_.back());
    });
    Start();
}

Driver::~Driver() {
    Engine::LogFailures([this] { Kill(); });
}

void Driver::Wait(double seconds) {
    Running();
    Frames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
    constexpr std::int64_t FramesBetweenLooks = 6;
    // Looks every 6 frames and once more after the last: 15 frames run as 6, 6 and 3, with four
    // looks. `done` is asked at least once, even when `seconds` is zero or negative.
    for (std::int64_t left = FramesIn(seconds);; left -= FramesBetweenLooks) {
        Running();
        if (done()) return true;
        if (left <= 0) return false;
        Frames(std::min(left, FramesBetweenLooks));
    }
}

void Driver::Away(double seconds) {
    App::Application& application = Running();
    application.SetFocus(false);
    application.Pause();
    // No frame runs during the absence; Resume is told how long it was.
    application.Resume(seconds);
    application.SetFocus(true);
    Frames(1);
}

void Driver::Refocus() {
    Running().SetFocus(false);
    Running().SetFocus(true);
    Frames(1);
}

void Driver::Hold(Vec2 point, double seconds) {
    Running();
    const Vec2 position = Flipped(point);
    if (!Engine::Rect{{}, options_.Size}.Contains(position)) throw DriveError("that point is off the screen");
    Input::QueueTouchDown(position);
    // A hold of zero seconds still stays down for PressFrames. The game may quit meanwhile, hence
    // the check before the release.
    Frames(std::max<std::int64_t>(PressFrames, FramesIn(seconds)));
    if (IsRunning()) Input::QueueTouchUp(position);
    Frames(ReleaseFrames);
}

void Driver::Drag(Vec2 from, Vec2 to, int fingers) {
    std::vector<Stroke> strokes;
    for (Vec2 aside; std::ssize(strokes) < fingers; aside.x += FingerWidth) {
        strokes.push_back({from + aside, to + aside});
    }
    Sweep(strokes);
}

void Driver::Pinch(float pixels) {
    const Vec2 middle = options_.Size / 2.0F;
    // Each finger moves half of `pixels` and stays at least FingerWidth from the middle. For 100
    // the gap grows from 80 to 180; for -100 it shrinks from 180 to 80.
    const Vec2 before(FingerWidth + std::max(-pixels, 0.0F) / 2, 0);
    const Vec2 after(before.x + pixels / 2, 0);
    Sweep({{middle - before, middle - after}, {middle + before, middle + after}});
}

void Driver::Wheel(Vec2 point, float notches) {
    Running();
    Input::QueueWheel(Flipped(point), notches);
    Frames(ReleaseFrames);
}

void Driver::Press(Engine::Key key, double seconds) {
    Running();
    Input::QueueKey(key, true);
    Frames(std::max<std::int64_t>(1, FramesIn(seconds)));
    if (IsRunning()) Input::QueueKey(key, false);
    Frames(ReleaseFrames);
}

void Driver::Type(std::string text) {
    Running();
    Input::QueueText(std::move(text));
    Frames(ReleaseFrames);
}

void Driver::Notch(float top, float bottom) {
    Running();
    // Kept as well as applied, because Start hands it to the next run.
    notch_ = {.Top = top, .Bottom = bottom};
    Engine::Screen::SetUnsafeMargins(notch_);
    Frames(ReleaseFrames);
}

void Driver::Shot(const std::filesystem::path& file) {
    Running();
    if (!display_) {
        const Engine::DisplayOptions unseen{
            .Size = options_.Size, .Offscreen = true, .WidestAspect = options_.Size.x / options_.Size.y + 1};
        display_ = std::make_unique<Engine::Display>(unseen);
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    display_->SavePng(file);
}

void Driver::Quit() {
    if (!IsRunning()) return;
    application_->Quit();
    EndRun();
}

void Driver::Kill() {
    if (!IsRunning()) return;
    // The writer has what was handed to it within moments, so the kill comes after that; a kill in the
    // middle of a write is the soak's, with a real process. Cutting the files under the writer would also
    // race with it.
    Platform::SaveFile::FinishWrites();
    // Comes before EndRun, so that what the application may write while it is torn down does not
    // reach the saves.
    runFiles_->Sever();
    EndRun();
}

void Driver::Restart(double secondsLater) {
    // Quit sets utc_ to the time the run ended, so the extra seconds have to be added after it.
    Quit();
    utc_ += secondsLater;
    Start();
}

bool Driver::Logged(std::string_view text) const {
    return std::ranges::any_of(lines_, Holding(text));
}

void Driver::ExpectError(std::string_view text) {
    // Takes the expected lines out of errors_, so that the unexpected ones remain there.
    if (std::erase_if(errors_, Holding(text)) == 0) throw DriveError("no such error line was logged");
}

App::Application& Driver::Running() {
    if (!application_) throw DriveError("the game is not running");
    return *application_;
}

void Driver::Start() {
    // Each run gets its own wrapper over the same saves, since Kill severs the one of the run it
    // ends.
    runFiles_ = std::make_shared<SeverableFiles>(saves_);
    // Each run rolls other dice, as it would for a player.
    const App::Launch launch{
        .Runtime = {.ContentRoots = options_.ContentRoots,
                    .Seed = options_.Seed + (runs_++ << 32U),
                    .Utc = utc_},
        .Files = runFiles_,
        .Device = device_,
        .ScreenSize = options_.Size,
        .UnsafeMargins = notch_,
        .Scene = options_.Scene,
    };
    application_.emplace(options_.Game, launch);
    Frames(1);
}

void Driver::EndRun() {
    // Read while the application still exists. The clock goes straight to saves_, so it is stored
    // after a kill too, when runFiles_ is severed.
    utc_ = Engine::Time::Utc();
    application_.reset();
    saves_->Write(ClockFile, fmt::format("{}", utc_));
}

void Driver::Frames(std::int64_t count) {
    for (; count > 0 && IsRunning(); --count) {
        // Servers run on real time, so while one owes an answer the game does not run ahead of it.
        Platform::Http::AwaitAnswer(Engine::Runtime::FrameSeconds);
        const auto started = std::chrono::steady_clock::now();
        application_->Frame(Engine::Runtime::FrameSeconds);
        if (options_.AfterFrame) {
            options_.AfterFrame(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        }
        // Frames here take no real time, while a write would be done within one: so it is, outside the
        // frame's time, which keeps a run the same from one time to the next.
        Platform::SaveFile::FinishWrites();
        // Comes last, once the frame's writes are finished; after a quit the loop ends because
        // IsRunning is false.
        if (Platform::Device::QuitRequested()) Quit();
    }
}

void Driver::Sweep(const std::vector<Stroke>& strokes) {
    const auto queueAll = [&](void (*queue)(Vec2, int), float progress, int frames) {
        Running();
        int finger = 0;
        for (const Stroke& stroke : strokes) {
            // A finger's number is its place in `strokes`, so its down, moves and up belong
            // together.
            queue(Flipped(Engine::Lerp(stroke.From, stroke.To, progress)), finger++);
        }
        Frames(frames);
    };
    queueAll(Input::QueueTouchDown, 0, 1);
    for (int step = 1; step <= SweepFrames; ++step) {
        queueAll(Input::QueueTouchMove, static_cast<float>(step) / SweepFrames, 1);
    }
    // Rests at the end point, so that the fingers have stopped before they lift. With one frame
    // down, 15 of movement, 10 here and 2 after the release, a sweep takes 28 frames.
    Frames(RestFrames);
    queueAll(Input::QueueTouchUp, 1, ReleaseFrames);
}

}  // namespace Drive
