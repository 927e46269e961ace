// How far a Pibble's cards go towards its next level, at the moment of asking.
#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"

struct PibbleCards {
    int Owned = 0;
    /// 0 when the next level takes no cards.
    int Needed = 0;

    static PibbleCards Of(const std::string& pibbleId);
    /// "3/10".
    std::string Text() const;
};

/// 1 for a Pibble that the tables do not know.
int PibbleRarity(const std::string& pibbleId);
/// The sprite key of the card that a Pibble is shown on.
std::string PibbleFrameKey(const std::string& pibbleId);
/// Its factor on a station's output, formatted.
std::string PibbleBonusText(const std::string& pibbleId);
/// The base station of its level, when the Pibble is the one that runs it: that station's output is never
/// multiplied, so a reveal tells what the Pibble does there in place of a factor.
std::optional<std::string> BaseStationRunBy(const std::string& pibbleId);
