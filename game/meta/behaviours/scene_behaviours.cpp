#include "game/meta/behaviours/scene_behaviours.h"

#include "platform/device/device.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/tutorials/tutorials_events.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace {

constexpr const char* ComicTutorial = "00_PlayComic";
constexpr float CrossfadeSeconds = 0.2F;

}  // namespace

void PreventScreenSleep::OnStart() {
    Platform::Device::KeepScreenAwake(true);
}

void MainTrackSound::OnStart() {
    // The tutorials' progress is read by a start-up step, which may still be to come.
    WhileAlive(DependencyManager::OnEverythingLoaded, &MainTrackSound::PlayIfComicIsOver);
    WhileAlive(TutorialsEvents::OnTutorialCompleted, [this](const std::string& tutorialId) {
        if (tutorialId == ComicTutorial) Play();
    });
    PlayIfComicIsOver();
}

void MainTrackSound::PlayIfComicIsOver() {
    const auto tutorials = TutorialsManager::Instance();
    if (!tutorials || tutorials->GetTutorial(ComicTutorial) == nullptr ||
        tutorials->IsCompleted(ComicTutorial))
        Play();
}

void MainTrackSound::Play() {
    if (!std::exchange(playing_, true))
        AudioManager::PlayWithCrossfade("Garden_game_music", true, 0, CrossfadeSeconds);
}
