/*
 * Chooses the pool for the panels, tints the overlay and holds back the base's update while the
 * back key is locked.
 */
#include "game/factory/interface/pralo_panels_manager.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "game/factory/pools/pools.h"
#include "sdk/presentation/panels/overlay.h"

namespace {
// Alpha is 0, so the tint alone darkens nothing.
constexpr Color ClearInk{0.15F, 0.1F, 0.25F, 0};
}  // namespace

void PraloPanelsManager::Describe(Fields& fields) {
    PanelsManager::Describe(fields);
    fields("IsTutorialPanel", IsTutorialPanel);
}

void PraloPanelsManager::OnCreate() {
    // The pool is chosen before the base's OnCreate, so that it is in place when the base runs.
    if (IsTutorialPanel) {
        UIPool = TutorialsPoolInstance::Instance()->TutorialsPool;
    } else {
        UIPool = PoolUI::Pool();
    }
    PanelsManager::OnCreate();
}

void PraloPanelsManager::CreateOverlay() {
    PanelsManager::CreateOverlay();
    Owner().GetInChildren<Overlay>()->Owner().Get<Image>()->SetColor(ClearInk);
}

void PraloPanelsManager::OnUpdate() {
    const auto content = TutorialUIContentManager::Instance();
    // Without a content manager nothing is locked, and the base updates as usual.
    if (!content || !content->IsContentDisabled(BackContentKey)) PanelsManager::OnUpdate();
}
