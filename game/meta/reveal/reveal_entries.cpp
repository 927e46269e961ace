/*
 * Turns a transaction result into the queue of entries that the reveal panel plays.
 * MakeRevealEntries runs a builder over the currencies, the items and the custom results, and the
 * order of those calls is the order on screen. Most kinds of reward become one entry each through
 * Add, while creatures are gathered into a single box. The caller's replacement maps can override
 * the text and the animation name of an entry.
 */
#include "game/meta/reveal/reveal_entries.h"

#include <algorithm>
#include <cstdlib>

#include "game/factory/extensions/model_extensions.h"
#include "game/factory/items/item_extensions.h"
#include "game/factory/pibbles/pibble_models.h"
#include "game/factory/player/pralo_player_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace {

using Replacements = PraloRevealPanel::Replacements;
using SpriteManagerExtension::GetItemIconMappedName;

constexpr const char* DecorationClass = "Decoration";
constexpr float CurrencyTextOffset = 30;

// A key that is present wins even when its replacement is an empty string.
std::string Replaced(const Replacements& replacements, const std::string& key, const std::string& ordinary) {
    const auto found = replacements.find(key);
    return found == replacements.end() ? ordinary : found->second;
}

// The maps are held by reference, so a builder must not outlive the call that made it.
struct QueueBuilder {
    const Replacements& Texts;
    const Replacements& Animations;
    LogHelper::Caller Caller;
    std::deque<std::shared_ptr<const PraloRevealEntryModel>> Queue;

    // One key looks up both maps. Without a replacement the entry plays on the base box with the
    // given text.
    void Add(const std::string& key, std::string sprite, const std::string& text, std::string flying = {},
             float textOffset = 0) {
        Queue.push_back(std::make_shared<PraloRevealEntryModel>(
            Replaced(Animations, key, PraloRevealPanel::BaseAnimationName), std::move(sprite),
            Replaced(Texts, key, text), std::move(flying), textOffset));
    }

    void AddCurrencies(const TransactionResultModel& result) {
        for (const auto& [key, amount] : result.Currencies) {
            if (key.empty()) continue;
            const auto text =
                TransactionResultModelExtension::GetCurrencyLocalizationForLootbox(&result, key);
            // The key is passed a second time as the flying resource, which other items leave
            // empty.
            Add(key, SpriteManagerExtension::GetCurrencyIconName(key), text.value_or(""), key,
                CurrencyTextOffset);
        }
    }

    void AddCreatures(const PlayerItems& items) {
        const auto isCreature = [](const auto& item) {
            return !item->Name.empty() && item->Class == PibbleModel::ItemClass;
        };
        // A grant with no creature items queues no box.
        if (std::ranges::none_of(items, isCreature)) return;

        auto box = std::make_shared<PraloRevealPibbleEntryModel>();
        int cards = 0;
        for (const auto& item : items) {
            // An item with no cards left is neither listed nor counted.
            if (!isCreature(item) || item->AmountRemaining < 1) continue;
            const bool isNew = PraloPlayerManager::Instance()->GetPibbleRevealValue(item->Name);
            box->Add(item->Name, GetItemIconMappedName(item->Name), isNew, item->AmountRemaining);
            cards += item->AmountRemaining;
        }
        // The total counts cards, not creatures: two creatures with 3 and 5 cards make 2 entries
        // and a total of 8.
        box->SetTotalAmountToPull(cards);
        box->SetAnimationName(
            Replaced(Animations, "pibble", PraloRevealPanel::MultiplePibblesBoxAnimationName));
        Queue.push_back(std::move(box));
    }

    void AddOtherItems(const PlayerItems& items) {
        for (const auto& item : items) {
            if (item->Name.empty() || item->Class == PibbleModel::ItemClass ||
                item->Class == DecorationClass) {
                continue;
            }
            const auto text = PlayerItemModelExtension::GetItemLocalizationForLootbox(item.get(), false);
            Add(item->Name, GetItemIconMappedName(item->Name), text.value_or(""));
        }
    }

    void AddCustomResult(const std::string& key, const Json& value) {
        if (key == ResourceManager::POINTS) {
            // The value may come as a number or as text. Text that does not start with a number
            // counts as 0 points.
            const double points =
                value.IsNumber() ? value.AsNumber() : std::strtod(value.ToText().c_str(), nullptr);
            Add(key, SpriteManagerExtension::GetCurrencyIconName(key),
                "x" + FormatHelper::Instance()->FormatNumber(points), key);
        } else if (key == "speedup") {
            AddBoost(key, "Missing custom localization for the speed up reveal dialog");
        } else if (key == "production") {
            AddBoost(key, "Missing custom localization for the production reveal dialog");
        }
    }

    /// Only whoever granted a boost can say what it does.
    void AddBoost(const std::string& key, const std::string& errorWithoutText) {
        // A missing text is logged, but the boost is still queued, with an empty text.
        if (!Texts.contains(key)) LogHelper::LogError(errorWithoutText, Caller);
        Add(key, GetItemIconMappedName(key), "");
    }
};

}  // namespace

PraloRevealEntryModel::PraloRevealEntryModel(std::string animationName, std::string spriteKey,
                                             std::string localization, std::string flyingResourceKey,
                                             float localizationOffsetY)
    : animationName_(std::move(animationName)),
      spriteKey_(std::move(spriteKey)),
      localization_(std::move(localization)),
      flyingResourceKey_(std::move(flyingResourceKey)),
      localizationOffsetY_(localizationOffsetY) {}

void PraloRevealPibbleEntryModel::Add(std::string pibbleId, std::string spriteKey, bool isNew, int amount) {
    // A new creature goes in front of the first known one, so new ones keep their order of
    // arrival. With new A and known B in the list, adding new C gives A, C, B. If there is no
    // known one yet, the search returns the end and C is appended.
    const auto place = isNew ? std::ranges::find(entries_, false, &PibbleEntry::IsNew) : entries_.end();
    entries_.insert(place, {std::move(pibbleId), std::move(spriteKey), isNew, amount});
}

std::deque<std::shared_ptr<const PraloRevealEntryModel>> MakeRevealEntries(
    const TransactionResultModel& result, const Replacements& texts, const Replacements& animations,
    LogHelper::Caller caller) {
    QueueBuilder builder{texts, animations, caller, {}};
    builder.AddCurrencies(result);
    builder.AddCreatures(result.Items);
    builder.AddOtherItems(result.Items);
    // Keys that AddCustomResult does not recognise add nothing to the queue.
    for (const auto& [key, value] : result.CustomResult) builder.AddCustomResult(key, value);
    // A member of a local object is not moved implicitly on return, so without the move the whole
    // queue would be copied.
    return std::move(builder.Queue);
}
