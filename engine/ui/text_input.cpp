/*
 * Adds typed keys to a string while focused and shows the result, with a blinking caret, in a
 * label. OnUpdate reads the keys, then decides whether focus is kept, and last redraws the label.
 * Typing and deleting both go through SetText, which cuts to MaxLength and tells listeners only of
 * a change.
 */
#include "engine/ui/text_input.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte starts one.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

int CharacterCount(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// Cuts just before the first byte of the character too many, so none is split. A count of -1, from
// Backspace on empty text, gives an empty string.
std::string FirstCharacters(const std::string& text, int count) {
    const auto isOneTooMany = [&count](char byte) { return StartsCharacter(byte) && --count < 0; };
    return {text.begin(), std::ranges::find_if(text, isOneTooMany)};
}

}  // namespace

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("Text", text_);
    fields("Label", Label);
    fields("Placeholder", Placeholder);
    fields("MaxLength", MaxLength);
    fields("OnSubmit", OnSubmit);
}

void TextInput::SetText(std::string text) {
    text = FirstCharacters(text, MaxLength);
    if (text == text_) return;
    text_ = text;
    RefreshLabel();
    OnValueChanged.Raise(text);
}

void TextInput::OnEnable() {
    Control::OnEnable();
    RefreshLabel();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    focused_ = false;
}

void TextInput::OnUpdate() {
    if (!focused_) return;
    if (IsUsable()) ReadKeys();
    if (!IsUsable() || (Input::IsPointerHeld() && !IsPressed())) focused_ = false;
    RefreshLabel();
}

void TextInput::ReadKeys() {
    if (Input::WasKeyPressed(Key::Backspace)) SetText(FirstCharacters(text_, CharacterCount(text_) - 1));
    SetText(text_ + Input::TypedText());
    if (Input::WasKeyPressed(Key::Return)) {
        focused_ = false;
        OnSubmit.Invoke();
    }
}

void TextInput::RefreshLabel() {
    const bool caretShows = focused_ && std::fmod(Time::Real(), 1) < 0.6;
    if (Label) Label->SetText(caretShows ? text_ + "|" : text_);
    if (Placeholder) Placeholder->SetActive(text_.empty() && !focused_);
}

}  // namespace Engine
