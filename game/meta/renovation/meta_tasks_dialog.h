// The list of the renovation tasks on offer. The dialog lives as long as its panels manager; its rows are
// borrowed from the interface's pool, from one opening to the next.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/meta/renovation/meta_models.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace TalwickSdk {
class ProgressBar;
}

class MetaTaskGridItem : public Component {
public:
    Ref<Text> TaskDescriptionLabel;
    Ref<Image> TaskIcon;
    Ref<Button> CompleteTaskButton;
    Ref<Text> CompleteTaskButtonLabel;

    void Describe(Fields& fields) override;

    /// Whether the player can pay is only asked here.
    void Populate(std::shared_ptr<MetaTaskModel> model);
    void CompleteTask();

private:
    std::shared_ptr<MetaTaskModel> model_;
};

class MetaTasksDialog : public Component {
public:
    static constexpr const char* PanelName = "MetaTasksDialog";

    Ref<Text> ChapterLabel;
    Ref<ProgressBar> TasksProgressBar;
    Ref<GameObject> ItemsContainer;

    void Describe(Fields& fields) override;

    void Populate();

private:
    void ShowProgress() const;

    std::vector<Ref<MetaTaskGridItem>> gridItems_;
};
