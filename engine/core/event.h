// Synchronous events. Handlers run in subscription order; one added during a raise waits for the next,
// one removed during a raise is skipped. Every subscription has an owner and ends with it. A handler
// that throws costs an error line, and the others still run.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

namespace Detail {
struct EventSlot {
    ObjectId Owner;
    bool IsLive() const { return Owner.IsAlive(); }
};

/// Call inside a catch block.
void LogCurrentException();

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    /// Ends every subscription of `owner`.
    void Unsubscribe(const Object* owner);
    /// Forgets the handlers. A copy of the event taken before keeps them.
    void Clear() { slots_.reset(); }
    bool HasSubscribers() const;

protected:
    using Slots = std::vector<std::shared_ptr<EventSlot>>;

    void Add(std::shared_ptr<EventSlot> slot);
    std::shared_ptr<const Slots> Snapshot() const { return slots_; }

private:
    std::shared_ptr<const Slots> slots_;
};
}  // namespace Detail

/// Lets a subscription be ended early. Dropping it changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::EventSlot> slot) : slot_(std::move(slot)) {}

    void Cancel();
    bool IsActive() const;

private:
    std::weak_ptr<Detail::EventSlot> slot_;
};

template <class... Args>
class Event : public Detail::EventBase {
public:
    /// `handler` is a lambda or a member function of `owner`, and takes all the arguments or none.
    template <class Owner, class F>
    Subscription Subscribe(Owner* owner, F handler) {
        auto slot = std::make_shared<Slot>();
        slot->Owner = static_cast<const Object*>(owner)->Id();
        slot->Handler = Detail::MakeHandler<const Args&...>(owner, std::move(handler));
        Add(slot);
        return Subscription(slot);
    }

    void Raise(const Args&... args) const {
        const auto slots = Snapshot();
        if (!slots) return;
        for (const auto& slot : *slots) {
            try {
                if (slot->IsLive()) static_cast<const Slot&>(*slot).Handler(args...);
            } catch (...) {
                Detail::LogCurrentException();
            }
        }
    }

private:
    struct Slot : Detail::EventSlot {
        std::function<void(const Args&...)> Handler;
    };
};

}  // namespace Engine
