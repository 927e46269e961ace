// A control that shows one of several texts and opens a list of them all. It owns the open list, which lies
// on top of its canvas so that nothing clips it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/binding.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"

namespace Engine {

class Text;

class Dropdown final : public Control {
public:
    Ref<Text> Label;
    /// A full-screen Button that dismisses the list, with a child "Panel" that holds a ScrollArea.
    Asset<Template> ListTemplate;
    /// A Button with a Text.
    Asset<Template> ItemTemplate;
    Bindings OnChanged;
    Event<int> OnValueChanged;

    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return options_; }
    /// Selects the first, silently.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Clamps, and tells the listeners if it is a change.
    void SetValue(int index);
    /// Empty without options.
    std::string SelectedText() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Activate() override;

    void AddItem(GameObject& content, int index);
    void PlacePanel(RectTransform& panel, float wantedHeight) const;
    void Close();
    void RefreshLabel();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<GameObject> list_;
};

}  // namespace Engine
