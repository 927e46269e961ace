// How managers find each other. The component created last is the instance, until it is destroyed.
#pragma once

#include "engine/scene/component.h"
#include "sdk/foundation/startup/loadable.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// Empty before the component is created and after it is destroyed. Test it where a scene may lack
    /// the manager; going through an empty one ends the current call with an error line.
    static Ref<T> Instance() { return s_Instance; }

protected:
    /// For the Instance() of a subclass: empty unless the instance is of that class.
    template <class Subclass>
    static Ref<Subclass> InstanceAs() {
        return dynamic_cast<Subclass*>(s_Instance.Get());
    }

    /// An override calls this first.
    void OnCreate() override { s_Instance = static_cast<T*>(this); }

private:
    static inline Ref<T> s_Instance;
};

/// A manager that is also a start-up step.
template <class T>
class LoadableSingleton : public Singleton<T, ILoadable> {
public:
    void StartLoading() override {}
};

}  // namespace TalwickSdk
