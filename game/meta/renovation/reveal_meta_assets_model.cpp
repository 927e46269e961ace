/*
 * Swaps one group of sprites for another, at once or with a white flash. For the flash,
 * CreateWhiteCopies must have run first, because the tweens find each copy as the first child of
 * its sprite. Old sprites whiten and shrink during the first phase, and new ones grow during the
 * second, so the two halves of Reveal share the same two durations.
 */
#include "game/meta/renovation/reveal_meta_assets_model.h"

#include <ranges>

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/factory/pools/materials_manager.h"

namespace {

constexpr Color Clear{1, 1, 1, 0};
constexpr Color White{1, 1, 1, 1};
constexpr float ToWhite = RevealMetaAssetsModel::ToWhiteDuration;
constexpr float Fadeout = RevealMetaAssetsModel::FadeoutDuration;

// The view skips nulls as it is walked and refers to the vector itself, so it must not outlive it.
auto Present(const std::vector<Ref<SpriteRenderer>>& sprites) {
    return sprites | std::views::filter([](const Ref<SpriteRenderer>& sprite) { return sprite != nullptr; });
}

void CreateWhiteCopy(const SpriteRenderer& sprite) {
    GameObject& object = GameObject::Create(sprite.Owner().Name + "_white", &sprite.Owner());
    // WhiteCopyOf finds the copy by this position, so no other child may be put before it later.
    object.SetSiblingIndex(0);
    auto& copy = object.Add<SpriteRenderer>();
    copy.SetSprite(sprite.GetSprite());
    copy.FlipX = sprite.FlipX;
    copy.SetSortingLayer(sprite.SortingLayer());
    copy.SetSortingOrder(sprite.SortingOrder());
    copy.SetColor(Clear);
    if (auto flat = MaterialsManager::Instance()->GetMaterialByName("Sprite_Color")) {
        copy.SetMaterial(std::move(flat));
    }
}

SpriteRenderer* WhiteCopyOf(const SpriteRenderer& sprite) {
    return sprite.Owner().Child(0).Get<SpriteRenderer>();
}

// From 0 to 0.45 s the copy turns white while the sprite shrinks to nothing. Then both turn clear,
// and by 1.15 s the sprite is back at full scale, unseen.
void FlashAway(SpriteRenderer* sprite) {
    SpriteRenderer* copy = WhiteCopyOf(*sprite);
    Tween::Fade(copy, 1, ToWhite).OnComplete(sprite, [sprite, copy] {
        sprite->SetColor(Clear);
        copy->SetColor(Clear);
    });
    Tween::Scale(sprite, 0, ToWhite).Eased(Ease::InBack);
    Tween::Scale(sprite, 1, Fadeout).Delay(ToWhite).Eased(Ease::OutBack);
}

// The copy is white from the start but hidden by the zero scale. After 0.45 s both grow for 0.7 s,
// while the white fades to let the colours through.
void PopIn(SpriteRenderer* sprite) {
    SpriteRenderer* copy = WhiteCopyOf(*sprite);
    copy->SetColor(White);
    sprite->GetTransform().SetLocalScale(0);
    Tween::Scale(sprite, 1, Fadeout).Delay(ToWhite).Eased(Ease::OutBack);
    Tween::Fade(sprite, 1, Fadeout).Delay(ToWhite);
    Tween::Fade(copy, 0, Fadeout).Delay(ToWhite);
}

}  // namespace

void RevealMetaAssetsModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("UnrevealedAssets", UnrevealedAssets);
    fields("RevealedAssets", RevealedAssets);
    fields("OtherFadeOutElements", OtherFadeOutElements);
}

void RevealMetaAssetsModel::CreateWhiteCopies() const {
    for (const auto& sprite : Present(UnrevealedAssets)) CreateWhiteCopy(*sprite);
    for (const auto& sprite : Present(RevealedAssets)) CreateWhiteCopy(*sprite);
}

// Works without white copies. The revealed sprites come last, so one that is listed in two groups
// ends up visible.
void RevealMetaAssetsModel::RevealInstantly() const {
    for (const auto& sprite : Present(UnrevealedAssets)) sprite->SetColor(Clear);
    for (const auto& sprite : Present(OtherFadeOutElements)) sprite->SetAlpha(0);
    for (const auto& sprite : Present(RevealedAssets)) sprite->SetColor(White);
}

float RevealMetaAssetsModel::Reveal() const {
    for (const auto& sprite : Present(UnrevealedAssets)) FlashAway(sprite);
    for (const auto& sprite : Present(OtherFadeOutElements)) Tween::Fade(sprite, 0, ToWhite);
    for (const auto& sprite : Present(RevealedAssets)) PopIn(sprite);

    // Any flash or pop takes 0.45 + 0.7 = 1.15 s. Plain fades alone take 0.45 s, and a group whose
    // sprites are all missing takes 0.
    if (!Present(UnrevealedAssets).empty() || !Present(RevealedAssets).empty()) return ToWhite + Fadeout;
    return Present(OtherFadeOutElements).empty() ? 0 : ToWhite;
}
