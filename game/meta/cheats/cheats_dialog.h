// The game's own developer panel, which opens outside "prod" only. The SDK's console has a class of the
// same name, so scene files call this one "PraloCheatsDialog".
#pragma once

#include <string>

#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "game/prelude.h"
#include "sdk/presentation/console/performance_overlay.h"
#include "sdk/presentation/console/swipe_gesture.h"

/// Opens the panel on the backslash or back-quote key, or a three-finger swipe.
class OpenCheatsDialog final : public Component {
private:
    void OnUpdate() override;

    SwipeGesture gesture_;
};

class CheatsDialog final : public Component {
public:
    Ref<Text> PlayerLabel;
    Ref<Text> TimeTravelLabel;
    Ref<Text> ServerDayTime;
    Ref<Text> FPSButtonText;
    Ref<Text> FPSLimitButtonText;
    Ref<Text> LevelSelectionLabel;
    Ref<GameObject> SavePopup;
    Ref<GameObject> LoadPopup;
    Ref<GameObject> PibblesDialog;
    Ref<TextInput> SaveGameCustomNameInputField;
    Ref<Dropdown> LoadGameDropdown;
    Ref<Dropdown> PibblesDropdown;

    /// Whether the panel is on screen.
    static bool Open();

    void Describe(Fields& fields) override;
    /// Before the panel shows.
    void Populate();

    void UnlockAllGenerators();
    void MaxAllGenerators();

    void IncLevel();
    void DecLevel();
    /// The next advance then leads to the selected level.
    void CompleteLevel();
    void CompleteAllTasks();
    void CompleteTask(int slotIndex);

    /// Quits the game as well.
    void SkipAllTutorials();
    void SkipLvl1();
    void SkipLvl2();

    void SwitchFPSCounter(bool increase);
    void SwitchFPSLimit();

    void OpenSavePopup();
    void SaveGame();
    void OpenLoadPopup();
    /// Quits; the next start is from the file.
    void LoadGame();
    void ClosePopups();

    void EnablePibblesDialog(bool value);
    void GrantPibbles(int amount);

private:
    void OnEnable() override;
    void ShowTimes() const;
    void ShowLevel() const;
    void ShowFPSLimit() const;

    static inline Ref<CheatsDialog> s_Shown;

    Ref<PerformanceOverlay> fpsCounter_;
    int fpsOptionIndex_ = 0;
    int fpsLimitIndex_ = 0;
    int levelSelected_ = 0;
};
