// The panel through which the player enters the event, leaves it, and collects its prizes once it is over.
// A theme's prizes are the title data "<Name>_prizes": one for each level that was finished.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Text;
}

namespace TalwickSdk {
class TimerLabel;
struct LimitedTimeEventModel;
}  // namespace TalwickSdk

class RewardTile;

class EventDialog : public Component {
public:
    static constexpr const char* PanelName = "EventDialog";

    Ref<Text> TitleLabel;
    Ref<Text> DescriptionLabel;
    Ref<TimerLabel> TimeLeft;
    std::vector<Ref<RewardTile>> Prizes;
    /// At most one of the three shows: none at home while the event runs and every level of it is done.
    Ref<GameObject> EnterButton;
    Ref<GameObject> LeaveButton;
    Ref<GameObject> CollectButton;

    /// At home, one whose prizes wait comes before the one that is running. Null when there is neither.
    static const LimitedTimeEventModel* EventToShow();
    /// It has prizes waiting, or the player has never been in it.
    static bool WantsAttention(const LimitedTimeEventModel& event);

    void Describe(Fields& fields) override;

    void Enter();
    void Leave();
    void Collect();

protected:
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
};
