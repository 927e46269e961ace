// Offers what the factory earned while the player was away. The amount waits in the player's data, not
// here, so it survives until it is collected. The panel lives as long as its manager; its button closes it.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "game/factory/generators/pralo_resource_generator_manager.h"

namespace Engine {
class Text;
}

class WelcomeBackDialog : public Component, public IWelcomeBackView {
public:
    Ref<Text> GeneratedAmountLabel;
    Ref<Text> AwayTimeLabel;
    /// For a video, which the game does not offer here. All three may be empty.
    Ref<GameObject> AdButton;
    Ref<Text> AdButtonLabel;
    Ref<GameObject> Spinner;

    void Describe(Fields& fields) override;

    void InitializeWelcomeBack(double amountGenerated, std::int64_t awayTime) override;

    /// Pays and reveals what is stored; with nothing stored it does nothing.
    void CollectButtonPressed();

    /// For an ad provider: a video that was watched collects as the button does.
    void RewardedVideoCallback() { CollectButtonPressed(); }
    void RewardedVideoClosed(bool result);
    void WatchAdButtonPressed() {}
    void EnableSpinner(bool value) const;
};
