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
    // The next station's building site stands over the scanner, on the side that the belt comes from, so
    // the price drifts the way the belt goes on: a mirrored scanner stands on a run that goes to the left.
    const auto belt = ConveyorBelt::Instance();
    const float sideways = belt && belt->Scanner && belt->Scanner->LocalScale().x < 0 ? -1.0F : 1.0F;
    Ref(object->Get<PraloFloatingText>())->InitializeFloatingText(text, pool, 0, sideways);
}
