// The components inside the developer console's dialog. The CheatsManager owns the dialog.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class TutorialHandler;

/// How a game adds to the console.
class CheatsDialogExtension : public Component {
public:
    virtual void Initialize() {}
    virtual void SkipAllTutorials() {}
    virtual void TutorialSkipped(const TutorialHandler& /*tutorial*/) {}
    /// Currency keys to offer after "hard".
    virtual std::vector<std::string> GetResources() const { return {}; }
    virtual void ApplyTimeWarp(int /*duration*/) {}
};

class CheatsDialog final : public Component {
public:
    Ref<CheatsDialogExtension> CheatsExtension;
    Ref<Toggle> ReloadSceneOnSkip;
    Ref<Dropdown> TutorialsDropdowns;
    Ref<Dropdown> ResourcesDropdowns;
    Ref<TextInput> ResourcesInputField;
    Ref<TextInput> TimewarpInputField;
    Ref<Dropdown> ItemsDropdowns;
    Ref<TextInput> ItemsInputField;
    Ref<Dropdown> TimeScalesDropdown;

    void Describe(Fields& fields) override;
    void Initialize();

    /// The buttons. An amount that is no whole number of at least 1 does nothing.
    void SkipAllTutorials();
    void SkipTutorial();
    void GiveResources();
    void GiveItems();
    void ApplyTimewarp();
    void ApplyTimeScale();
    void ResetTimeScale();
    void CloseCheats();

private:
    void Skip(const TutorialHandler& tutorial) const;
    void ReloadIfAsked() const;
};

/// The log, folded to a strip along the bottom of the canvas until it is asked for.
class LogPanel final : public Component {
public:
    Ref<Text> ConsoleLog;

    void Describe(Fields& fields) override;
    void OnToggleButtonClick();

private:
    void OnEnable() override;
    Routine KeepUpToDate();

    bool open_ = false;
};

}  // namespace TalwickSdk
