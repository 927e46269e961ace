#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/prelude.h"

namespace TalwickSdk::PlayerEvents {

/// After the local load.
inline Event<> OnPlayerInitialized;
/// Both with the key and the change, not the new balance.
inline Event<std::string, int> OnCurrencyBalanceChanged;
inline Event<std::string, int> OnVirtualGoodBalanceChanged;

inline void PlayerInitialized() {
    OnPlayerInitialized.Raise();
}
inline void CurrencyBalanceChanged(const std::string& key, int delta) {
    OnCurrencyBalanceChanged.Raise(key, delta);
}
inline void VirtualGoodBalanceChanged(const std::string& key, int delta) {
    OnVirtualGoodBalanceChanged.Raise(key, delta);
}

}  // namespace TalwickSdk::PlayerEvents
