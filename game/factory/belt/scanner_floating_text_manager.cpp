#include "game/factory/belt/scanner_floating_text_manager.h"

#include "engine/core/fields.h"
#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/helpers/pralo_floating_text.h"
#include "game/factory/pools/pools.h"
#include "sdk/foundation/formatters/format_helper.h"

void ScannerFloatingTextManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Per", Per);
    fields("MaxAmount", MaxAmount);
}

void ScannerFloatingTextManager::Initialize() {
    initialized_ = PoolUI::Pool() && MainCamera::Instance();
}

void ScannerFloatingTextManager::OnLateUpdate() {
    const auto belt = ConveyorBelt::Instance();
    if (!initialized_ || !belt) return;
    GetTransform().SetPosition(MainCamera::Instance()->Camera->WorldToScreen(belt->Scanner->Position()));
}

void ScannerFloatingTextManager::ShowFloatingText(double price, bool /*hasMultiplier*/) {
    if (!initialized_ || price < 0 || (MaxAmount != NoCap && currentAmount_ >= MaxAmount)) return;
    const Ref<ObjectPool> pool = PoolUI::Pool();
    const GameObject* object = pool->GetObjectForType("FloatingText", &Owner());
    if (object == nullptr) return;

    ++currentAmount_;
    CallAfter(Seconds(Per), &ScannerFloatingTextManager::SubstractCurrent);
    object->GetTransform().SetLocalPosition({});
    object->GetTransform().SetLocalScale(1);
    const std::string text = "<sprite name=points1> " + FormatHelper::Instance()->FormatNumber(price);
    Ref(object->Get<PraloFloatingText>())->InitializeFloatingText(text, pool, 0);
}
