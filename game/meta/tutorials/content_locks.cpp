/*
 * Switches parts of the interface between a normal and a locked look, following the content key
 * UIKey. Enabling schedules Apply, which takes over the current state and then subscribes to
 * changes; both lead into the virtual OnContentSetActive. The button variant overrides that to
 * swap the button's click event before the base class swaps the objects.
 */
#include "game/meta/tutorials/content_locks.h"

#include <algorithm>
#include <utility>

#include "engine/core/fields.h"
#include "game/factory/helpers/behaviour_extension.h"
#include "game/factory/interface/pralo_info_bubble_manager.h"
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "sdk/presentation/localization/localization.h"

void TutorialUIContent::Describe(Fields& fields) {
    fields("UIKey", UIKey);
    fields("NormalContent", NormalContent);
    fields("LockImage", LockImage);
    fields("DelayCallByFrames", DelayCallByFrames);
}

void TutorialUIContent::OnEnable() {
    // The handle is kept so that OnDisable can stop a call still waiting. A negative delay counts
    // as 0.
    pendingApply_ =
        BehaviourExtension::DelayedCallInFrames(this, [this] { Apply(); }, std::max(DelayCallByFrames, 0));
}

void TutorialUIContent::Apply() {
    // Changes raised before the subscription below were missed, so the state is read once here.
    // Without a manager the objects stay as they are.
    if (const auto content = TutorialUIContentManager::Instance()) {
        OnContentSetActive(UIKey, !content->IsContentDisabled(UIKey));
    }
    WhileEnabled(TutorialUIContentManager::OnContentSetActive, &TutorialUIContent::OnContentSetActive);
}

void TutorialUIContent::OnContentSetActive(const std::string& key, bool enable) {
    if (key != UIKey) return;
    if (NormalContent) NormalContent->SetActive(enable);
    if (LockImage) LockImage->SetActive(!enable);
}

void TutorialUIContentButton::Describe(Fields& fields) {
    TutorialUIContent::Describe(fields);
    fields("Button", Button);
    fields("PrefabName", PrefabName);
    fields("Id", Id);
    fields("ParentTransform", ParentTransform);
    fields("Offset", Offset);
    fields("LocalizationKey", LocalizationKey);
    fields("OverrideDuration", OverrideDuration);
}

void TutorialUIContentButton::OnContentSetActive(const std::string& key, bool enable) {
    if (key != UIKey) return;
    // catchedEvent_ doubles as the locked flag. A second lock in a row finds it filled and does
    // nothing; otherwise it would store ButtonClicked as the button's real job.
    if (enable && catchedEvent_) {
        // This replaces the whole event, so ButtonClicked goes without being unsubscribed.
        Button->OnClick = std::move(*catchedEvent_);
        catchedEvent_.reset();
    } else if (!enable && !catchedEvent_) {
        catchedEvent_ = std::exchange(Button->OnClick, {});
        WhileAlive(Button->OnClick, &TutorialUIContentButton::ButtonClicked);
    }
    TutorialUIContent::OnContentSetActive(key, enable);
}

void TutorialUIContentButton::ButtonClicked() const {
    if (LocalizationKey.empty()) return;
    PraloInfoBubbleManager::Instance()->TriggerInfoBubble(
        PrefabName, Id, ParentTransform, Localization::Get(LocalizationKey), Offset, OverrideDuration);
}
