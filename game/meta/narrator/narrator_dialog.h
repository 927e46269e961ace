// The speech bubbles of the story and of the tutorials, an overlay that lives with the game's scene. It
// holds one conversation at a time; a bubble stays on screen until a line makes it exit.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "game/meta/narrator/narrator_config.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

struct NarratorUIModel {
    std::string ID;
    /// The bubble and its speaker: at scale 0 while hidden.
    Ref<Transform> NarratorTransform;
    /// May be empty.
    Ref<Text> DialogLabel;

    void Describe(Fields& fields);
};

class NarratorDialog : public Singleton<NarratorDialog> {
public:
    std::vector<NarratorUIModel> NarratorUIModels;
    Ref<Image> Background;
    /// Holds the button that calls Next.
    Ref<GameObject> ContinueButton;
    Ref<GameObject> TapToContinueLabel;

    void Describe(Fields& fields) override;

    /// Replaces the conversation, if there is one. `callback` runs once: as the last line is shown, or with
    /// `requiresClickToFinish` at the tap after it. Guard what it captures.
    void InitializeNarrators(const std::vector<NarratorConfig>& configs, bool requiresClickToFinish,
                             std::function<void()> callback);
    /// The player's tap. It does nothing unless the conversation is waiting for one.
    void Next();

private:
    void Advance();
    const NarratorUIModel* FindNarrator(const std::string& name) const;
    void Enter(const NarratorUIModel& narrator);
    void Exit(const NarratorUIModel& narrator);
    void ShowLine(const NarratorUIModel& narrator);
    void SetWaitingForTap(bool waiting) const;
    void Finish();

    std::deque<NarratorConfig> configs_;
    std::function<void()> callback_;
    bool requiresClickToFinish_ = false;
    /// The coming or going of a bubble, which shows the next line as it ends.
    Tween bubbleMotion_;
    Tween backgroundFade_;
};
