// What the cheats panel and the one-button cheats both do.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/economy/transactions/transaction_result_model.h"

namespace CheatGrants {

TransactionResultModel Item(const std::string& itemName, int amount, const std::string& origin = {});

}  // namespace CheatGrants
