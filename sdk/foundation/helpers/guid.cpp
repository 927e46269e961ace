#include "sdk/foundation/helpers/guid.h"

#include <bit>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace TalwickSdk {

std::string NewGuid() {
    // The clock keeps ids apart that are stored by two runs with the same seed.
    const std::uint64_t high = Engine::Random::Bits() ^ std::bit_cast<std::uint64_t>(Engine::Time::Utc());
    const std::uint64_t low = Engine::Random::Bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFF, 0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace TalwickSdk
