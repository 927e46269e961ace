#include "game/factory/interface/pralo_panels_manager.h"

#include "engine/core/fields.h"
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "game/factory/pools/pools.h"

void PraloPanelsManager::Describe(Fields& fields) {
    PanelsManager::Describe(fields);
    fields("IsTutorialPanel", IsTutorialPanel);
}

void PraloPanelsManager::OnCreate() {
    if (IsTutorialPanel) {
        UIPool = TutorialsPoolInstance::Instance()->TutorialsPool;
    } else {
        UIPool = PoolUI::Pool();
    }
    PanelsManager::OnCreate();
}

void PraloPanelsManager::OnUpdate() {
    const auto content = TutorialUIContentManager::Instance();
    if (!content || !content->IsContentDisabled(BackContentKey)) PanelsManager::OnUpdate();
}
