/*
 * Hands the bubble settings made in the scene to the bubble manager, with a text that is either
 * looked up from LocalizationKey or given by the caller.
 */
#include "game/meta/dialogs/trigger_info_bubble.h"

#include "engine/core/fields.h"
#include "game/factory/interface/pralo_info_bubble_manager.h"
#include "sdk/presentation/localization/localization.h"

void TriggerInfoBubble::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("PrefabName", PrefabName);
    fields("Id", Id);
    fields("ParentTransform", ParentTransform);
    fields("Offset", Offset);
    fields("LocalizationKey", LocalizationKey);
    fields("OverrideDuration", OverrideDuration);
    // TriggerBubble is overloaded, so the cast has to pick the form without parameters.
    fields.Operation("TriggerBubble", this,
                     static_cast<void (TriggerInfoBubble::*)()>(&TriggerInfoBubble::TriggerBubble));
}

void TriggerInfoBubble::TriggerBubble() {
    // Looked up on each call, so the text follows a change of language.
    TriggerBubble(Localization::Get(LocalizationKey));
}

void TriggerInfoBubble::TriggerBubble(const std::string& localization) const {
    PraloInfoBubbleManager::Instance()->TriggerInfoBubble(PrefabName, Id, ParentTransform, localization,
                                                          Offset, OverrideDuration);
}
