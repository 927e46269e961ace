#include "engine/core/object.h"

#include <stdexcept>
#include <string>

namespace Engine {

namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

void Detail::ThrowEmptyRef(std::string_view type) {
    throw std::logic_error("used an empty reference to a " + std::string(type));
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(Detail::objectSlots.size()));
        Detail::objectSlots.emplace_back();
    }
    Detail::ObjectSlot& slot = Detail::objectSlots[freeSlots.back()];
    slot.Occupant = this;
    id_ = {freeSlots.back(), slot.Generation};
    freeSlots.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!IsAlive()) return;
    Detail::ObjectSlot& slot = Detail::objectSlots[id_.Index];
    slot.Occupant = nullptr;
    // A slot whose generations are used up is left empty.
    if (++slot.Generation != 0) freeSlots.push_back(id_.Index);
}

}  // namespace Engine
