/*
 * Borrows a bubble, triggers it with the kind of call it understands and lays it out.
 */
#include "game/factory/interface/pralo_info_bubble_manager.h"

#include "engine/ui/layout.h"
#include "game/factory/pools/pools.h"
#include "game/meta/dialogs/pralo_info_bubble_dialog.h"

void PraloInfoBubbleManager::OnCreate() {
    InfoBubbleManager::OnCreate();
    // Set after the base's OnCreate, so this pool is the one that stays.
    Pool = PoolUI::Pool();
}

GameObject* PraloInfoBubbleManager::TriggerInfoBubble(const std::string& prefabName, const std::string& id,
                                                      GameObject* parent, const std::string& text,
                                                      Vec2 offset, float overrideDuration) {
    InfoBubbleDialog* bubble = Borrow(prefabName, id, parent);
    if (bubble == nullptr) return nullptr;
    GameObject& instance = bubble->Owner();
    // The duration is passed on to this type of dialog; other bubbles are triggered without it.
    if (auto* timed = dynamic_cast<PraloInfoBubbleDialog*>(bubble)) {
        timed->TriggerNotification({id, &instance}, offset, text, overrideDuration);
    } else {
        bubble->TriggerNotification({id, &instance}, offset, text);
    }
    // The layout is rebuilt after the trigger, which hands over the text it has to fit.
    if (auto* layout = instance.Get<Layout>()) layout->Rebuild();
    return &instance;
}
