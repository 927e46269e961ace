/*
 * A tap on a tab asks the bar for the tab's state, or triggers its info bubble if the tab leads
 * nowhere. When the bar accepts the request it calls Refresh on its buttons, which swaps their
 * contents, layout size and icon. The selection is not stored here but read from the bar, so a
 * button looks right only after a Refresh.
 */
#include "game/meta/navigation/navigation_buttons.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/meta/dialogs/trigger_info_bubble.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/foundation/helpers/extensions.h"
#include "sdk/presentation/sprites/sprite_manager.h"

void NavigationButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("LayoutElement", LayoutElement);
    fields("ContentSelected", ContentSelected);
    fields("ContentDeselected", ContentDeselected);
    fields("SelectedIcon", SelectedIcon);
    fields("DeselectedIcon", DeselectedIcon);
    fields("InfoBubble", InfoBubble);
    fields("SelectedSize", selectedSize_);
    fields("DeselectedSize", deselectedSize_);
    fields.Operation("OnClick", this, &NavigationButton::OnClick);
}

void NavigationButton::OnClick() {
    if (ShouldBeActive()) {
        // The bar also accepts a request for the state it already has, so without this check a tap
        // on the open tab would raise OnStateChange again.
        if (!IsSelected()) NavigationHud::Instance()->SetNewState(ownState_);
    } else if (InfoBubble) {
        InfoBubble->TriggerBubble();
    }
}

bool NavigationButton::IsSelected() const {
    return NavigationHud::Instance()->CurrentState() == ownState_;
}

void NavigationButton::Refresh() {
    const bool selected = IsSelected();
    ContentDeselected->SetActive(!selected);
    ContentSelected->SetActive(selected);

    const Vec2 size = selected ? selectedSize_ : deselectedSize_;
    LayoutElement->MinWidth = size.x;
    LayoutElement->MinHeight = size.y;

    const std::string icon = ShouldBeActive() ? ActiveIconName() : "locked_icon";
    // An active tab that names no icon, such as the workshop's, keeps its authored sprite.
    if (icon.empty()) return;
    SetIcon(DeselectedIcon, icon);
    SetIcon(SelectedIcon, icon);
}

void NavigationButton::SetIcon(Image* image, const std::string& iconMappedName) {
    SpriteManager::Instance()->GetMappedSprite(
        iconMappedName,
        [target = Ref(image)](const Asset<Sprite>& sprite) { ImageExtension::SetSprite(target, sprite); });
}

bool LabNavigationButton::ShouldBeActive() const {
    const auto renovation = MetaTasksManager::Instance();
    return renovation && renovation->IsMetaActive();
}
