/*
 * Builds an item transaction, applies it at once and returns its result, which callers may show,
 * merge with others or ignore.
 */
#include "game/meta/cheats/cheat_grants.h"

#include "sdk/economy/transactions/item_transaction.h"

TransactionResultModel CheatGrants::Item(const std::string& itemName, int amount, const std::string& origin) {
    ItemTransaction grant;
    grant.ItemName = itemName;
    grant.Amount = amount;
    return grant.ApplyTransaction(origin, true);
}
