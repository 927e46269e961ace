/*
 * Builds a list of options from two templates when the control is tapped, and destroys it on a
 * choice, on a click of the list's own button, on disabling or when the options are replaced. All
 * of these go through Close, which also clears the reference that keeps a second list from
 * opening. A choice ends in SetValue, so the label and the listeners follow it just as they follow
 * a change made from code.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text.h"

namespace Engine {

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("Label", Label);
    fields("Options", options_);
    fields("Value", value_);
    fields("ListTemplate", ListTemplate);
    fields("ItemTemplate", ItemTemplate);
    fields("OnChanged", OnChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open items hold indexes into the old options, so the list goes before they are replaced.
    Close();
    options_ = std::move(options);
    value_ = 0;
    RefreshLabel();
}

void Dropdown::SetValue(int index) {
    // The outer max must come last: without options the upper bound is -1, which it lifts to 0.
    // With three options, 7 becomes 2 and -4 becomes 0.
    index = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    if (std::exchange(value_, index) == index) return;
    RefreshLabel();
    OnChanged.Invoke();
    OnValueChanged.Raise(index);
}

std::string Dropdown::SelectedText() const {
    // Describe exposes the value without the clamp of SetValue, so the range is checked here as
    // well.
    return value_ >= 0 && value_ < std::ssize(options_) ? options_[value_] : std::string();
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    RefreshLabel();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::Activate() {
    const Canvas* canvas = Canvas::Of(Owner());
    if (list_ || options_.empty() || canvas == nullptr) return;
    list_ = &ListTemplate->Build(&canvas->Owner());
    WhileAlive(Ref(list_->Get<Button>())->OnClick, &Dropdown::Close);

    const Ref panel = list_->Find("Panel");
    const Ref scroll = panel->GetInChildren<ScrollArea>();
    GameObject& content = scroll->Content->Owner();
    for (int i = 0; i < std::ssize(options_); ++i) AddItem(content, i);

    // The content has to have its height before the panel can be sized to it, and the second
    // rebuild fits everything to the panel's new size. Scrolling comes last because it needs the
    // final places.
    RebuildLayout(*list_);
    // What the panel adds around the scroll area: a panel of 400 with an area of 380 adds 20, so
    // 150 of content asks for 170.
    const float frame = panel->GetRect()->Size().y - scroll->GetRect()->Size().y;
    PlacePanel(*panel->GetRect(), scroll->Content->Size().y + frame);
    RebuildLayout(*list_);
    if (!SelectedText().empty()) scroll->ScrollTo(*content.Child(value_).GetRect());
}

void Dropdown::AddItem(GameObject& content, int index) {
    GameObject& item = ItemTemplate->Build(&content);
    item.Name = options_[index];
    Ref(item.GetInChildren<Text>())->SetText(options_[index]);
    WhileAlive(Ref(item.Get<Button>())->OnClick, [this, index] {
        Close();
        SetValue(index);
    });
}

/// As wide as the control and no taller than its template has it; below the control if there is room.
void Dropdown::PlacePanel(RectTransform& panel, float wantedHeight) const {
    const RectTransform& screen = *list_->GetRect();
    const Rect bounds = GetRect()->WorldBounds();
    const Rect own{screen.ToLocal(bounds.Min), screen.ToLocal(bounds.Max)};
    const float height = std::min(wantedHeight, panel.Size().y);
    const bool below = own.Min.y - height >= screen.LocalRect().Min.y;

    panel.SetSize({own.Size().x, height});
    // The pivot lies on the edge that touches the control, so the position below can be that edge
    // itself, whatever the height.
    panel.SetPivot({0.5F, below ? 1 : 0});
    panel.SetLocalPosition({own.Center().x, below ? own.Min.y : own.Max.y});
}

void Dropdown::Close() {
    if (GameObject* list = std::exchange(list_, nullptr)) list->Destroy();
}

void Dropdown::RefreshLabel() {
    if (Label) Label->SetText(SelectedText());
}

}  // namespace Engine
