// The SDK's prerequisites. Each compares what it observes (on the left) with what is configured, and a
// GameMode of "None" is the mode that is current at the time of the check.
#pragma once

#include <string>

#include "sdk/foundation/prerequisites/prerequisite.h"
#include "sdk/foundation/startup/game_mode_manager.h"

namespace TalwickSdk {

class IdleLevelPrereq : public IPrerequisite {
public:
    int Level = 0;
    std::string Comparison = ComparisonConstants::EQ;
    /// The highest level reached, not the current one.
    bool CheckMax = true;

    void Describe(Fields& fields) override;
    bool Check() const override;
};

/// The fields of those that compare a number stored under a key.
class KeyedAmountPrereq : public IPrerequisite {
public:
    std::string Key;
    int Amount = 0;
    std::string Comparison = ComparisonConstants::EQ;
    std::string GameMode = GameModeConstants::NONE;

    void Describe(Fields& fields) override;
};

class CounterPrereq : public KeyedAmountPrereq {
public:
    bool Check() const override;
};

/// The timer's stored value.
class StartTimerPrereq : public KeyedAmountPrereq {
public:
    bool Check() const override;
};

/// The seconds since the timer's stored value.
class TimerPrereq : public KeyedAmountPrereq {
public:
    bool Check() const override;
};

class CurrencyPrereq : public IPrerequisite {
public:
    std::string Currency;
    int Amount = 0;
    std::string Comparison = ComparisonConstants::EQ;
    std::string GameMode = GameModeConstants::NONE;

    void Describe(Fields& fields) override;
    bool Check() const override;
};

class FlagPrereq : public IPrerequisite {
public:
    std::string Key;
    bool Value = false;
    std::string GameMode = GameModeConstants::NONE;
    std::string Comparison = ComparisonConstants::EQ;

    void Describe(Fields& fields) override;
    bool Check() const override;
};

class GameModePrereq : public IPrerequisite {
public:
    std::string GameMode;
    std::string Comparison = ComparisonConstants::EQ;

    void Describe(Fields& fields) override;
    bool Check() const override;
};

class LastSceneLoadedPrereq : public IPrerequisite {
public:
    std::string SceneName;
    std::string Comparison = ComparisonConstants::EQ;

    void Describe(Fields& fields) override;
    bool Check() const override;
};

/// Here the date is on the left and the server time on the right: "lt" holds once the date has passed.
class TimePrereq : public IPrerequisite {
public:
    std::string Date;
    std::string Comparison = ComparisonConstants::EQ;

    void Describe(Fields& fields) override;
    bool Check() const override;
};

/// Sees no subscription in a scene without a shop.
class SubscriptionPrereq : public IPrerequisite {
public:
    bool Subscribed = false;
    /// The subscription's group.
    std::string ItemName;

    void Describe(Fields& fields) override;
    bool Check() const override;
};

/// False for an unknown tutorial, whatever is asked.
class TutorialFinishedPrereq : public IPrerequisite {
public:
    std::string TutorialId;
    bool IsFinised = true;

    void Describe(Fields& fields) override;
    bool Check() const override;
};

}  // namespace TalwickSdk
