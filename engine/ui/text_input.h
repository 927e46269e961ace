// A line of text that the player types. A click gives it the keyboard; Return or a touch elsewhere takes
// that away.
#pragma once

#include <string>

#include "engine/scene/binding.h"
#include "engine/ui/control.h"

namespace Engine {

class Text;

class TextInput final : public Control {
public:
    Ref<Text> Label;
    /// Active while there is neither text nor focus. May be empty.
    Ref<GameObject> Placeholder;
    /// In characters.
    int MaxLength = 64;
    Bindings OnSubmit;
    Event<std::string> OnValueChanged;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Activate() override { focused_ = true; }

    void ReadKeys();
    void RefreshLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace Engine
