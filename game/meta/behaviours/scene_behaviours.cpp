/*
 * Keeps the screen awake and starts the scene's music. MainTrackSound subscribes to its events
 * first and then tries at once, so the music begins whichever comes first: the scene with the
 * comic already over, the end of loading, or the end of the comic. All of these paths meet in
 * Play, which remembers the current track in track_.
 */
#include "game/meta/behaviours/scene_behaviours.h"

#include "game/meta/navigation/navigation_hud.h"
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
    // Until the music has begun, a change of place must not start it, or it would play over the
    // comic.
    WhileAlive(NavigationHud::OnStateChange, [this] {
        if (!track_.empty()) Play();
    });
    PlayIfComicIsOver();
}

void MainTrackSound::PlayIfComicIsOver() {
    const auto tutorials = TutorialsManager::Instance();
    // The null checks come first, so a scene without tutorials, or without this one, gets its
    // music without waiting for an event that would not come.
    if (!tutorials || tutorials->GetTutorial(ComicTutorial) == nullptr ||
        tutorials->IsCompleted(ComicTutorial))
        Play();
}

void MainTrackSound::Play() {
    const auto bar = NavigationHud::Instance();
    const bool inHouse = bar && bar->CurrentState() == NavigationHud::NavigationButtonState::LAB;
    const std::string track = inHouse ? "house_music" : "Garden_game_music";
    // Stores the new track and compares the old one in a single step. Repeated calls for the same
    // place therefore do not restart the music.
    if (std::exchange(track_, track) != track)
        AudioManager::PlayWithCrossfade(track, true, 0, CrossfadeSeconds);
}
