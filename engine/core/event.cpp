/*
 * Add replaces the list of slots instead of changing it, while ending a subscription clears the
 * owner in the slot itself.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void Detail::EventBase::Add(std::shared_ptr<EventSlot> slot) {
    // The old list is left as it is for any raise that is walking it.
    auto next = std::make_shared<Slots>();
    // Ended slots stay in the list until the next Add leaves them out here.
    if (slots_) std::ranges::copy_if(*slots_, std::back_inserter(*next), &EventSlot::IsLive);
    next->push_back(std::move(slot));
    slots_ = std::move(next);
}

void Detail::EventBase::Unsubscribe(const Object* owner) {
    if (!slots_) return;
    for (const auto& slot : *slots_) {
        // Old and new lists share their slots, so a raise under way sees this too.
        if (slot->Owner == owner->Id()) slot->Owner = {};
    }
}

bool Detail::EventBase::HasSubscribers() const {
    return slots_ && std::ranges::any_of(*slots_, &EventSlot::IsLive);
}

void Subscription::Cancel() {
    if (const auto slot = slot_.lock()) slot->Owner = {};
}

bool Subscription::IsActive() const {
    const auto slot = slot_.lock();
    return slot && slot->IsLive();
}

}  // namespace Engine
