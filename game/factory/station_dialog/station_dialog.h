// The panel of one station: its Pibble, which can be upgraded here, and what automating it takes. It keeps
// showing a station until it is populated with another.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace TalwickSdk {
class ProgressBar;
}
class GeneratorAutomatePrereq;
class TriggerInfoBubble;

class StationDialog : public Component {
public:
    static constexpr const char* PanelName = "StationDialog";

    Ref<Image> PibblePortrait;
    Ref<Text> StationTitle;
    /// On a badge, its parent, which the base station goes without.
    Ref<Text> StationIndex;
    Ref<Text> PibbleLevel;
    Ref<Text> PibbleName;
    Ref<GameObject> PibbleLevelContainer;
    Ref<GameObject> PibbleLockedContainer;
    Ref<GameObject> MissingManagerContainer;

    Ref<ProgressBar> PibbleLevelProgressBar;
    /// Orange when the upgrade can be paid.
    Ref<GameObject> GreenProgressProgressBarContainer;
    Ref<GameObject> OrangeProgressBarContainer;
    Ref<Text> BonusProgressionLabel;
    Ref<GameObject> CanUpgradeArrowImage;
    Ref<Button> PibbleUpgradeButton;
    Ref<Text> PibbleUpgradeButtonLabel;
    /// The cards and the bonus, which a locked Pibble has none of, and the base station's Pibble goes without
    /// while he runs it.
    Ref<GameObject> PibbleGrowthContainer;
    /// Says what the base station's Pibble does in their place.
    Ref<GameObject> BaseStationNote;

    Ref<Button> AutomateButton;
    /// A is the Pibble's level, B the price.
    Ref<GameObject> GreenCheckPrereqA;
    Ref<Text> LabelPrereqA;
    Ref<GameObject> GreenCheckPrereqB;
    Ref<Text> LabelPrereqB;
    Ref<GameObject> ToAutomateContent;
    Ref<GameObject> AutomatedContent;
    /// Each points at its own requirement: the Pibble's level, and the price. Without the second, the first
    /// says both.
    Ref<TriggerInfoBubble> RequirementInfoBubble;
    Ref<TriggerInfoBubble> ResourceRequirementInfoBubble;
    /// Takes the taps on the automate button while that is disabled.
    Ref<GameObject> HiddenButton;

    void Describe(Fields& fields) override;

    void Populate(const std::string& stationID, bool animate);
    const std::string& StationID() const { return stationID_; }

    void AutomateStationButtonBhv();
    void UpgradePibbleButtonBhv();
    /// These two go round the owned stations.
    void NextStationButtonBhv() { StepToOwnedStation(1); }
    void PrevStationButtonBhv() { StepToOwnedStation(-1); }
    void HiddenButtonBhv();

protected:
    void OnEnable() override;

private:
    /// Empty for a station without one.
    std::string Pibble() const;
    /// Null for a station whose automation is free.
    const GeneratorAutomatePrereq* Prereq() const;
    bool CanAutomate() const;

    void RefreshTitleBar() const;
    void RefreshPibble(const std::string& pibble) const;
    void RefreshProgressionBar(const std::string& pibble, bool animate) const;
    void RefreshBonusValue(const std::string& pibble) const;
    void RefreshUpgradeButton(const std::string& pibble) const;
    void RefreshAutomation() const;

    void StepToOwnedStation(int step);
    void OnPibbleLevelUpBhv(const std::string& id);
    void OnResourceBalanceChanged(const std::string& resourceKey, double amount) const;

    std::string stationID_;
};
