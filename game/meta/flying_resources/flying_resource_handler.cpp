/*
 * Starts a flight on request and follows it to its end. OnCreate turns the inspector's target list
 * into two lookups by resource key, one for the places to fly to and one for the labels there. Run
 * finds the place, borrows a flight object from the pool and hands it to the Fly coroutine, which
 * waits for the landing, lets the top bar update itself again and gives the object back. Each
 * flight has its own object and coroutine, so several can overlap.
 */
#include "game/meta/flying_resources/flying_resource_handler.h"

#include "engine/core/fields.h"
#include "game/factory/pools/pools.h"
#include "game/meta/flying_resources/flying_resource_behavior.h"
#include "game/meta/top_hud/balance_labels.h"
#include "game/meta/top_hud/top_hud.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace {

/// A flight's object is kept this long after the landing, for its burst to die down.
constexpr double LingerSeconds = 2;

/// The caller's class heads the warning, as if it had logged the line itself.
Ref<RectTransform> NoTarget(const std::string& reason,
                            LogHelper::Caller caller = LogHelper::Caller::current()) {
    LogHelper::LogWarning("Unable to get target transform. " + reason, caller);
    return nullptr;
}

}  // namespace

void FlyingResourceParticleTargetModel::Describe(Fields& fields) {
    fields("Transform", Transform);
    fields("Label", Label);
    fields("Key", Key);
}

void FlyingResourceHandler::Describe(Fields& fields) {
    fields("Targets", Targets);
}

void FlyingResourceHandler::OnCreate() {
    Singleton::OnCreate();
    if (!Targets)
        return LogHelper::LogWarning("Unable to cache targets. Null Targets models in the inspector");
    for (const auto& target : *Targets) {
        // When two targets share a key, the later one replaces the earlier.
        cachedTargetByName_[target.Key] = target.Transform;
        if (target.Label) cachedAnimatedLabels_[target.Key] = target.Label->Get<ILabelAnimated>();
    }
}

Ref<RectTransform> FlyingResourceHandler::TryGetTargetRectTransform(const std::string& resourceKey) const {
    if (!Targets) return NoTarget("Null cached transforms collection");
    if (resourceKey.empty()) return NoTarget("Null or empty resource key parameter");
    const auto found = cachedTargetByName_.find(resourceKey);
    if (found != cachedTargetByName_.end()) return found->second;
    return NoTarget("Rect transform for '" + resourceKey + "' resource key not found");
}

bool FlyingResourceHandler::Run(const std::string& resourceKey, const RectTransform& originPosition) {
    if (resourceKey.empty()) {
        LogHelper::LogWarning(
            "Unable to run the flying resource particle sequence. Null or empty resource sprite key");
        return false;
    }
    // Looked up before anything is borrowed, so a missing target leaves no object to give back.
    const auto target = TryGetTargetRectTransform(resourceKey);
    if (!target) {
        LogHelper::LogWarning("Unable to run flying resource animation. Fail trying to get target transform");
        return false;
    }

    const auto pool = PoolUI::Pool();
    GameObject* object = pool->GetObjectForType("FlyingResourceBehavior", &Owner());
    if (object == nullptr) return false;
    auto* flight = object->Get<FlyingResourceBehavior>();
    if (flight == nullptr) {
        // The object is already borrowed here, so it has to go back on this way out too.
        pool->PoolObject(object);
        return false;
    }

    object->SetActive(true);
    flight->Initialize(resourceKey, originPosition, *target, pool);
    StartRoutine(Fly(flight));
    // Says only that the flight is under way: Fly begins the sequence a frame later, and the
    // landing comes after that.
    return true;
}

Routine FlyingResourceHandler::Fly(Ref<FlyingResourceBehavior> flight) {
    co_await NextFrame();
    const Completion<> landed;
    // The completion serves as the flight's end callback. Until it is called, this coroutine stays
    // suspended and the object stays out of the pool.
    flight->RunSequence(landed);
    co_await landed;

    if (const auto hud = TopHud::Instance()) hud->EnableAllAutoUpdate();
    co_await Seconds(LingerSeconds);
    PoolUI::Pool()->PoolObject(&flight->Owner());
}
