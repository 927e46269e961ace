// What the game's scene does once, when it starts.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

class PreventScreenSleep : public Component {
protected:
    void OnStart() override;
};

/// Plays the main music once the opening comic is over; at once if the scene has no such tutorial.
class MainTrackSound : public Component {
protected:
    void OnStart() override;

private:
    void PlayIfComicIsOver();
    void Play();

    bool playing_ = false;
};
