// Takes tutorial characters and dialogs from its pool on first use, keeps them until the scene ends, and
// drives them on real time. One is found by any part of its object's name, so no name may lie inside another.
// A callback may be empty; for a character or dialog that is not there it is never called.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class ObjectPool;
class TutorialCharacter;
class TutorialDialog;
struct TutorialCharacterAnimationModel;

class TutorialCharacterManager : public Singleton<TutorialCharacterManager> {
public:
    /// The manager's own object if empty.
    Ref<GameObject> CharacterParent;
    Ref<GameObject> DialogParent;
    Ref<ObjectPool> Pool;

    void Describe(Fields& fields) override;

    /// Also fetches the dialog, if one is named, without showing it.
    void ShowCharacter(const std::string& characterName, const std::string& dialogPanelName,
                       std::function<void()> callback);
    void HideCharacter(const std::string& characterName, std::function<void()> callback);
    /// Also shows the dialog, if it and a line are named.
    void PlayAnimation(const std::string& characterName,
                       const TutorialCharacterAnimationModel& animationModel,
                       const std::string& dialogPanelName, const std::string& dialogLocalizationKey,
                       float nextDelay);
    void ShowDialog(const std::string& dialogPanelName, const std::string& dialogLocalizationKey,
                    float nextDelay);
    void HideDialog(const std::string& dialogPanelName, std::function<void()> callback);

protected:
    void OnCreate() override;

private:
    std::vector<Ref<TutorialCharacter>> characters_;
    std::vector<Ref<TutorialDialog>> dialogs_;
};

}  // namespace TalwickSdk
