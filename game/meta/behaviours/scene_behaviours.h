// What the game's scene does once, when it starts.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

class PreventScreenSleep : public Component {
protected:
    void OnStart() override;
};

/// Plays the main music once the opening comic is over; at once if the scene has no such tutorial. The
/// house has a track of its own.
class MainTrackSound : public Component {
protected:
    void OnStart() override;

private:
    void PlayIfComicIsOver();
    void Play();

    /// Empty until the music has begun.
    std::string track_;
};
