// The panel that lists the level's reward bundle, and ends the level when the player confirms.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class Layout;
}  // namespace Engine

namespace TalwickSdk {
class DropableModel;
}

class PrestigeDialog : public Component {
public:
    static constexpr const char* PanelName = "PrestigeDialog";

    /// Inactive until they are filled; each has a text among its children.
    std::vector<Ref<Image>> RewardItems;
    /// Between the slots.
    std::vector<Ref<GameObject>> PlusObjects;
    Ref<Layout> RewardsLayout;

    void Describe(Fields& fields) override;

    void PopulateReward();
    /// Grants the bundle and advances, in one save. The next level loads when the reveal closes; until
    /// then a further call does nothing.
    void AdvanceNextLevel();

private:
    void FillSlot(Image& slot, const DropableModel& drop);

    OrderedMap<std::string, std::string> animationOverride_;
};
