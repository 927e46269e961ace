// Things with a lifetime that others can ask about. An Object has one owner; everyone else holds a
// Ref, which reads as empty once the object is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/names.h"

namespace Engine {

class Object;

namespace Detail {
struct ObjectSlot {
    Object* Occupant = nullptr;
    std::uint32_t Generation = 1;
};
inline std::vector<ObjectSlot> objectSlots;

[[noreturn]] void ThrowEmptyRef(std::string_view type);
}  // namespace Detail

/// Names one object for ever: an id is never given to another.
struct ObjectId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool IsAlive() const { return Generation != 0 && Detail::objectSlots[Index].Generation == Generation; }
    Object* Get() const { return IsAlive() ? Detail::objectSlots[Index].Occupant : nullptr; }
    bool operator==(const ObjectId&) const = default;
};

/// Also usable on its own, as a member or a local, to own subscriptions, routines and callbacks.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    bool IsAlive() const { return id_.IsAlive(); }

    /// Wraps a callback so that it does nothing once this object is gone. Use it for every lambda that
    /// captures `this` and is handed to someone who may call it later.
    template <class F>
    auto Guarded(F callback) const {
        return [id = id_, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
            requires std::invocable<F&, Args...>
        {
            if (id.IsAlive()) callback(std::forward<Args>(args)...);
        };
    }

protected:
    /// Empties every Ref to this object ahead of its destructor.
    void Retire();

private:
    ObjectId id_;
};

/// Used like a pointer. T may be incomplete, or an interface that an Object implements. Going through
/// an empty Ref throws, which ends the current hook with an error line and not the game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target_(target), id_(IdOf(target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
    ObjectId Id() const { return id_; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive()) Detail::ThrowEmptyRef(TypeName<T>);
        return target_;
    }

private:
    template <class U>
    static ObjectId IdOf(U* target) {
        const auto* object = dynamic_cast<const Object*>(target);
        return object != nullptr ? object->Id() : ObjectId{};
    }

    T* target_ = nullptr;
    ObjectId id_;
};

template <class T>
Ref(T*) -> Ref<T>;

namespace Detail {
template <class Member>
struct ClassOf;
template <class Signature, class Class>
struct ClassOf<Signature Class::*> {
    using Type = Class;
};

/// Turns a lambda, or a member function of `owner`, that takes `Args` or nothing into one that takes `Args`.
template <class... Args, class Owner, class F>
std::function<void(Args...)> MakeHandler([[maybe_unused]] Owner* owner, F handler) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        auto* self = static_cast<typename ClassOf<F>::Type*>(owner);
        return MakeHandler<Args...>(owner, std::bind_front(handler, self));
    } else if constexpr (std::invocable<F&, Args...>) {
        return handler;
    } else {
        return [handler = std::move(handler)](Args...) mutable { handler(); };
    }
}
}  // namespace Detail

}  // namespace Engine
