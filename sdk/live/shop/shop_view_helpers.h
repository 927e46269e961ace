// What the shop's views have in common. Include it in sources only.
#pragma once

#include <string>
#include <vector>

#include "sdk/foundation/pool/object_pool.h"
#include "sdk/live/shop/shop_timers.h"
#include "sdk/presentation/widgets/timer_label.h"

namespace TalwickSdk {

/// Null, with nothing taken, when the pool lacks the template or the template lacks a View.
template <class View>
View* TakeView(ObjectPool& pool, const std::string& name, GameObject* parent) {
    GameObject* instance = pool.GetObjectForType(name, parent);
    View* view = instance != nullptr ? instance->Get<View>() : nullptr;
    if (view == nullptr) pool.PoolObject(instance);
    return view;
}

template <class View>
void ReturnViews(ObjectPool& pool, std::vector<Ref<View>>& views) {
    for (const Ref<View>& view : std::exchange(views, {})) {
        if (view) pool.PoolObject(&view->Owner());
    }
}

/// Shows `display` and counts down on `label` if the timer is running, else hides it. Any may be null.
inline void ShowCountdown(const ShopTimer* timer, GameObject* display, TimerLabel* label,
                          std::function<void()> ended) {
    const std::int64_t remaining = timer != nullptr ? timer->GetRemainingTime() : 0;
    if (remaining > 0 && label != nullptr) label->StartTimer(remaining, std::move(ended));
    if (display != nullptr) display->SetActive(remaining > 0);
}

}  // namespace TalwickSdk
