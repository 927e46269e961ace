/*
 * Passes a button's Duration to PlayerManager and shows the main game's TIME_TRAVEL timer as
 * formatted text. The label redraws when loading ends and whenever a jump is applied.
 */
#include "sdk/foundation/player/time_travel.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/startup/dependency_manager.h"

namespace TalwickSdk {

void TimeTravelButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Duration", Duration);
    fields.Operation("ApplyTimeTravel", this, &TimeTravelButton::ApplyTimeTravel);
}

void TimeTravelButton::ApplyTimeTravel() {
    PlayerManager::Instance()->AddTimeTravel(Duration);
}

void TimeTravelLabel::OnEnable() {
    WhileEnabled(DependencyManager::OnEverythingLoaded, &TimeTravelLabel::ShowLabel);
    WhileEnabled(PlayerManager::OnTimeTravelApplied, &TimeTravelLabel::ShowLabel);
    const auto loader = DependencyManager::Instance();
    // A label enabled after start-up has missed OnEverythingLoaded, so an empty ThingsToLoad makes
    // it draw at once. Otherwise the event does it, once the managers ShowLabel uses are ready.
    if (loader && loader->ThingsToLoad.empty()) ShowLabel();
}

void TimeTravelLabel::ShowLabel() {
    const std::int64_t seconds =
        PlayerManager::Instance()->GetTimer(TimersConstants::TIME_TRAVEL, GameModeConstants::MAIN_GAME);
    const Ref<Text> timeTravelLabel = Owner().Get<Text>();
    timeTravelLabel->SetText(FormatHelper::Instance()->FormatTimer(seconds));
}

}  // namespace TalwickSdk
