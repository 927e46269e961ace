// Keys of the player's data that several systems share. "{0}" stands for the name of a popup or an item.
#pragma once

namespace TalwickSdk {

namespace CountersConstants {
// The quoted text, not the constant's name, is the key in the player's data; after a change to it,
// values stored under the old text are no longer found.
constexpr const char* SESSIONS_AMOUNT = "SessionsAmount";
constexpr const char* DAYS_ACTIVE = "DaysActive";
constexpr const char* REAL_MONEY_SPENT = "RealMoneySpent";
constexpr const char* ADS_STACKED = "AdsStacked";
// For a popup named "Shop" the key is "Shop_PopupShownAmount"; without the name filled in, all
// popups would share one counter.
constexpr const char* POPUP_SHOWN = "{0}_PopupShownAmount";
constexpr const char* SOFT_RESET_AMOUNT = "SoftResetAmount";
constexpr const char* LTE_MAX_LEVEL_REACHED = "LTEMaxLevelReached";
constexpr const char* RATE_US = "RateUs";
constexpr const char* ITEM_PURCHASED = "Purchased_{0}";
constexpr const char* EVENT_NUMBER = "EventNumber";
}  // namespace CountersConstants

namespace FlagsConstants {
constexpr const char* IS_OLD_PLAYER = "IsOldPlayer";
constexpr const char* IS_SPENDER = "IsSpender";
constexpr const char* IS_BANNER_ACTIVE = "IsBannerActive";
// The key text differs from the constant's name, so search for both.
constexpr const char* LTE_REWARDS_COLLECTED = "RewardCollected";
constexpr const char* ALREADY_PLAYED_EVENT = "AlreadyPlayedEvent";
}  // namespace FlagsConstants

namespace TimersConstants {
constexpr const char* FIRST_LOGIN = "FirstLogin";
constexpr const char* LAST_ACTIVE_DATE = "LastActiveDate";
constexpr const char* TIME_TRAVEL = "TimeTravel";
constexpr const char* LAST_IDLE = "LastIdle";
constexpr const char* ADS_STARTED = "AdsStarted";
// Takes the same name as POPUP_SHOWN, but the ending keeps the two keys apart.
constexpr const char* POPUP_LAST_SHOWN = "{0}_PopupLastShown";
}  // namespace TimersConstants

namespace RateUsConstants {
// None of the three values is 0, so a plain zero matches none of them.
constexpr int RATED = 1;
constexpr int DONT_ASK_AGAIN = 2;
constexpr int NOT_ASKET_YET = 3;
}  // namespace RateUsConstants

}  // namespace TalwickSdk
