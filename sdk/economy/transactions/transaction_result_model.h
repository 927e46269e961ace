// What a grant actually gave. A plain value, made afresh by every grant.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/foundation/player/player_model.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class TransactionResultModel : public Described {
public:
    /// Empty on success.
    std::string Error;
    OrderedMap<std::string, int> Currencies;
    PlayerItems Items;
    OrderedMap<std::string, double> Resources;
    /// Counters and flags that were set. A composite's members are records under "0", "1" and so on.
    OrderedMap<std::string, Json> CustomResult;

    /// Adds everything but the error of `other`. Stackable items merge into one entry; any other entry
    /// is shared with `other`.
    void Union(const TransactionResultModel& other);
    std::string ToString() const;
    void Describe(Fields& fields) override;
};

}  // namespace TalwickSdk
