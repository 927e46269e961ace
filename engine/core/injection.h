// Services by interface. An installer binds them when its scene loads, and they last as long as it does.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Container {
public:
    Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    template <class Interface>
    void BindInstance(std::shared_ptr<Interface> instance) {
        bindings_.push_back({typeid(Interface), nullptr, std::move(instance)});
    }

    /// One Service, made when first asked for.
    template <class Interface, class Service>
    void BindSingle() {
        const auto make = []() -> std::shared_ptr<void> {
            return std::shared_ptr<Interface>(std::make_shared<Service>());
        };
        bindings_.push_back({typeid(Interface), make, nullptr});
    }

    /// The service bound last in any living container, or null.
    template <class Interface>
    static std::shared_ptr<Interface> Resolve() {
        return std::static_pointer_cast<Interface>(Last(typeid(Interface)));
    }

    /// In the order of binding.
    template <class Interface>
    static std::vector<std::shared_ptr<Interface>> ResolveAll() {
        std::vector<std::shared_ptr<Interface>> services;
        for (const auto& service : All(typeid(Interface))) {
            services.push_back(std::static_pointer_cast<Interface>(service));
        }
        return services;
    }

private:
    struct Binding {
        std::type_index Interface;
        std::shared_ptr<void> (*Make)();
        std::shared_ptr<void> Instance;

        std::shared_ptr<void> Get();
    };

    static std::vector<Binding*> Matching(std::type_index interface);
    static std::shared_ptr<void> Last(std::type_index interface);
    static std::vector<std::shared_ptr<void>> All(std::type_index interface);

    std::vector<Binding> bindings_;
};

}  // namespace Engine
