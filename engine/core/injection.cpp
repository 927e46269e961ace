#include "engine/core/injection.h"

#include "engine/core/run_state.h"

namespace Engine {

namespace {

struct LivingContainers {
    std::vector<Container*> All;
};

}  // namespace

Container::Container() {
    RunState<LivingContainers>().All.push_back(this);
}

Container::~Container() {
    std::erase(RunState<LivingContainers>().All, this);
}

std::shared_ptr<void> Container::Binding::Get() {
    if (!Instance && Make != nullptr) Instance = Make();
    return Instance;
}

std::vector<Container::Binding*> Container::Matching(std::type_index interface) {
    std::vector<Binding*> matching;
    for (Container* container : RunState<LivingContainers>().All) {
        for (Binding& binding : container->bindings_) {
            if (binding.Interface == interface) matching.push_back(&binding);
        }
    }
    return matching;
}

std::shared_ptr<void> Container::Last(std::type_index interface) {
    const auto matching = Matching(interface);
    return matching.empty() ? nullptr : matching.back()->Get();
}

std::vector<std::shared_ptr<void>> Container::All(std::type_index interface) {
    std::vector<std::shared_ptr<void>> services;
    for (Binding* binding : Matching(interface)) services.push_back(binding->Get());
    return services;
}

}  // namespace Engine
