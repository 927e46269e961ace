// The way into the shop, the calendar, the mailbox and the event: it decides which of the HUD's round
// buttons show, and which of them wears a dot. They step aside for tutorials and the house's story.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "sdk/foundation/prerequisites/prerequisite.h"

class LiveButtons : public Component {
public:
    /// Each has a descendant "Dot".
    Ref<GameObject> Shop;
    Ref<GameObject> Calendar;
    Ref<GameObject> Mail;
    Ref<GameObject> EventButton;
    /// Until these hold, there is no button in the main game.
    PrerequisiteList UnlockPrerequisites;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    /// Days and events begin and end by the clock, which raises no event.
    Routine RefreshRegularly();
    void Refresh();
};
