// The part of model_extensions.h that writes prices.
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/pibbles/pibble_models.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace {
// Carries the options of one Localized call through the recursion, so that the parts of a
// composite price are written with the same spacing, icon size and warnings as the whole.
struct PriceWriter {
    bool Spaced;
    int IconScale;
    bool Debug;
    /// Whose class heads the warnings, as if it had logged them itself.
    LogHelper::Caller Caller;

    // Picks the writer by the cost's runtime class. A null cost fails each cast and reaches the
    // warning; a class not listed here gives an empty text without one.
    std::string Write(const ICost* cost) const {
        if (const auto* currency = dynamic_cast<const CurrencyCost*>(cost)) return WriteCurrency(*currency);
        if (const auto* item = dynamic_cast<const ItemCost*>(cost)) return WriteItem(*item);
        if (const auto* resource = dynamic_cast<const ResourceCost*>(cost)) return WriteResource(*resource);
        if (const auto* money = dynamic_cast<const RealMoneyCost*>(cost))
            return std::to_string(money->RealMoneyValue);
        if (const auto* composite = dynamic_cast<const CompositeCost*>(cost))
            return WriteComposite(*composite);
        if (const auto* pibble = dynamic_cast<const PibbleUpgradeCost*>(cost)) return WritePibble(*pibble);
        if (cost == nullptr) Warn("Unable to the localized cost. Null source cost instance");
        return {};
    }

    std::string WriteCurrency(const CurrencyCost& cost) const {
        const std::string amount = std::to_string(cost.Amount);
        // Asked before the comparison with Upgrade below, which would otherwise give the heart
        // during an event too. With an event named "beach" the sprite is "beach_event_currency".
        if (const auto event = Currencies::EventThatReplaces(cost.CurrencyKey))
            return AfterSprite(*event + "_event_currency", amount);
        if (cost.CurrencyKey == Currencies::Upgrade) return AfterSprite("heart", amount);
        if (cost.CurrencyKey == Currencies::Hard) return AfterSprite("hard", amount);
        return AfterName(cost.CurrencyKey, amount);
    }

    std::string WriteItem(const ItemCost& cost) const {
        if (cost.ItemName.empty()) {
            Warn("Unable to get localized item cost. Null or empty item name");
            return {};
        }
        const auto item = ItemsManager::Instance()->GetItem(cost.ItemName);
        if (!item) {
            Warn(fmt::format("Unable to get localized item cost. Null item model for '{}'", cost.ItemName));
            return {};
        }
        const std::string amount = std::to_string(cost.Amount);
        // The class comes from the item's model, so the item must be found before its price can be
        // written. Pibble items share one card sprite; others show their raw name.
        return item->Class == PibbleModel::ItemClass ? AfterSprite("cards", amount)
                                                     : AfterName(cost.ItemName, amount);
    }

    std::string WriteResource(const ResourceCost& cost) const {
        const std::string amount = TextFormat::Number(cost.Amount);
        return cost.ResourceKey == ResourceManager::POINTS ? AfterSprite("points1", amount)
                                                           : AfterName(cost.ResourceKey, amount);
    }

    std::string WriteComposite(const CompositeCost& cost) const {
        std::string text;
        // Each part leaves a blank behind it, and the last one is removed after the loop. With no
        // parts the text is empty, and pop_back must not be called on it.
        for (const auto& part : cost.Costs) text += Write(part.get()) + " ";
        if (!text.empty()) text.pop_back();
        return text;
    }

    std::string WritePibble(const PibbleUpgradeCost& cost) const {
        // Either half may be missing. The blank is added only if the first half wrote something,
        // so an unknown card item does not leave the price starting with one.
        std::string text = cost.CardPibbleCost ? WriteItem(*cost.CardPibbleCost) : "";
        if (!cost.CurrencyPibbleCost) return text;
        return text + (text.empty() ? "" : " ") + WriteCurrency(*cost.CurrencyPibbleCost);
    }

    std::string AfterSprite(std::string_view sprite, std::string_view amount) const {
        // With an IconScale of 100, "hard" and 50 give "<size=100%><sprite name=hard></size> 50",
        // or the same without the blank when Spaced is set.
        return fmt::format("<size={}%><sprite name={}></size>{}{}", IconScale, sprite, Spaced ? "" : " ",
                           amount);
    }

    std::string AfterName(std::string_view name, std::string_view amount) const {
        // Spaced works the other way round here: "wood" and 5 give "wood5", or "wood 5" when it is
        // set.
        return fmt::format("{}{}{}", name, Spaced ? " " : "", amount);
    }

    void Warn(std::string_view warning) const {
        if (Debug) LogHelper::LogWarning(warning, Caller);
    }
};
}  // namespace

std::string ResourceCostExtension::GetCostIconString(const ResourceCost* cost) {
    if (cost == nullptr) return {};
    if (cost->ResourceKey == ResourceManager::POINTS) return "<sprite name=points1>";
    LogHelper::LogWarning("Unable to get icon string for resource type " + cost->ResourceKey);
    return {};
}

bool CostExtension::IsNull(const ICost* cost, bool debug) {
    // The flag decides only whether a line is logged; the answer is the same either way.
    if (cost == nullptr && debug) LogHelper::LogWarning("Null cost instance result on safety check");
    return cost == nullptr;
}

std::string CostExtension::Localized(const ICost* cost, bool spaced, int iconScale, bool debug) {
    // The caller is captured once here and handed down, so that warnings from nested writers carry
    // the same heading.
    return PriceWriter{spaced, iconScale, debug, LogHelper::Caller::current()}.Write(cost);
}
