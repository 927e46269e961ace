// The way through the level: a bar with a segment for each task of the quota, which gives way to the button
// that ends the level. It is set up once, and a new level brings a new one with its scene.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Layout;
class Text;
}  // namespace Engine

namespace TalwickSdk {
class ProgressBar;
class UILocalize;
}  // namespace TalwickSdk

class ProgressionBarDialog : public Component {
public:
    /// What the advance button opens at the last level, of the game or of an event.
    static const char* EndGamePanel();

    Ref<GameObject> MainContainer;
    Ref<GameObject> AdvanceLevelContainer;
    Ref<GameObject> ProgressBarContainer;
    /// Shown when only the renovation is left to do.
    Ref<GameObject> MetaTasksNeededLabel;
    /// The first child of each is its milestone marker.
    std::vector<Ref<GameObject>> Segments;
    Ref<TalwickSdk::ProgressBar> ProgressBar;
    Ref<Layout> HorizontalLG;
    /// The level as the player counts it, from 1.
    Ref<Text> LevelLabel;
    /// The advance button's caption, which at the end of the game no longer offers to finish anything.
    Ref<TalwickSdk::UILocalize> AdvanceLabel;

    void Describe(Fields& fields) override;

    void RefreshProgressBar();
    /// At the last level it shows the end of the game instead.
    void ShowPrestigeDialog();

protected:
    void OnEnable() override;

private:
    void Initialize();
    void ShowInWorkshop();
    void HideInLab() const;
    void SetUpSegmentsOnce();
    void LiftMarkers() const;
    void UpdateAdvanceButton();

    int progressionGoal_ = 0;
    bool isInitialized_ = false;
    bool workshopInitialized_ = false;
    Tween pulse_;
};
