/*
 * Shows one reward after another on the same icon and label. Each filling replaces the texts and
 * ties the item to the given skeleton, after which it can be let go, scaled, hidden or sent
 * flying.
 */
#include "game/meta/reveal/lootbox_grid_item.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/flying_resources/flying_resource_handler.h"
#include "sdk/presentation/sprites/sprite_manager.h"

void LootboxGridItem::Describe(Fields& fields) {
    fields("AmountLabel", AmountLabel);
    fields("Icon", Icon);
}

void LootboxGridItem::InitializeLootboxItem(const std::string& iconName, const std::string& text,
                                            Ref<SkeletonAnimation> animation, float labelOffset) {
    iconName_ = iconName;
    animation_ = animation;
    // Comes after animation_ is set, because the lock hands on the stored skeleton.
    LockToBoneFollower(true);
    SpriteManager::ShowMapped(Icon, iconName);

    Transform& label = AmountLabel->GetTransform();
    // Saved once, so offsets do not add up over refills: from 20, offsets of 5 and then 3 give 25
    // and 23, not 28.
    if (!originalLabelPosition_) originalLabelPosition_ = label.LocalPosition().y;
    label.SetLocalPosition({label.LocalPosition().x, *originalLabelPosition_ + labelOffset});
    AmountLabel->SetText(text);
}

void LootboxGridItem::LockToBoneFollower(bool value) {
    Ref(Owner().Get<BoneFollower>())->Skeleton = value ? animation_ : nullptr;
}

void LootboxGridItem::ScaleTo(float value, float duration, Ease ease, std::function<void()> onComplete) {
    if (duration < 0) return GetTransform().SetLocalScale(value);
    Tween scaling = Tween::Scale(this, value, duration).Eased(ease);
    if (onComplete) scaling.OnComplete(this, std::move(onComplete));
}

bool LootboxGridItem::ShowParticles() const {
    const auto handler = FlyingResourceHandler::Instance();
    // An empty key, no handler or a refused run all give false.
    return !flyingResourceKey_.empty() && handler && handler->Run(flyingResourceKey_, *GetRect());
}

void LootboxGridItem::SetShown(bool shown) const {
    Icon->Owner().SetActive(shown);
    AmountLabel->Owner().SetActive(shown);
}
