/*
 * Each function first stops the tweens on the object's transform, then drives its scale and active
 * flag together.
 */
#include "game/factory/rows/pop_up.h"

#include "engine/animation/tween.h"

namespace PopUp {

void Show(GameObject& object) {
    Set(object, true);
    object.GetTransform().SetLocalScale(0);
    Tween::Scale(object, 1, POPUP_ANIMATION_DURATION).Eased(Ease::OutBack);
}

void Hide(GameObject& object, std::function<void()> onHidden) {
    Tween::KillAll(&object.GetTransform());
    Tween::Scale(object, 0, POPUP_ANIMATION_DURATION)
        .Eased(Ease::InBack)
        .OnComplete(&object, [&object, onHidden = std::move(onHidden)] {
            // Deactivated before the callback runs, so a callback that shows the same object again
            // is not undone.
            object.SetActive(false);
            if (onHidden) onHidden();
        });
}

void Set(GameObject& object, bool shown) {
    Tween::KillAll(&object.GetTransform());
    object.GetTransform().SetLocalScale(shown ? 1 : 0);
    object.SetActive(shown);
}

}  // namespace PopUp
