// What a reveal shows, one entry after another. Entries do not change once they are queued.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/meta/reveal/pralo_reveal_panel.h"
#include "sdk/foundation/helpers/log_helper.h"

/// One icon with its text.
class PraloRevealEntryModel {
public:
    PraloRevealEntryModel(std::string animationName, std::string spriteKey, std::string localization,
                          std::string flyingResourceKey, float localizationOffsetY);
    virtual ~PraloRevealEntryModel() = default;

    const std::string& AnimationName() const { return animationName_; }
    const std::string& SpriteKey() const { return spriteKey_; }
    const std::string& LocalizedText() const { return localization_; }
    /// What flies to the top bar when the entry is tapped away; empty for nothing.
    const std::string& FlyingResourceKey() const { return flyingResourceKey_; }
    float LocalizationOffsetY() const { return localizationOffsetY_; }

protected:
    std::string animationName_;

private:
    std::string spriteKey_;
    std::string localization_;
    std::string flyingResourceKey_;
    float localizationOffsetY_;
};

/// All the creatures of a grant, in one box.
class PraloRevealPibbleEntryModel : public PraloRevealEntryModel {
public:
    struct PibbleEntry {
        std::string PibbleId;
        std::string SpriteKey;
        bool IsNew = false;
        /// Cards.
        int Amount = 0;
    };

    PraloRevealPibbleEntryModel() : PraloRevealEntryModel("", "", "", "", 0) {}

    void SetAnimationName(std::string name) { animationName_ = std::move(name); }
    void SetTotalAmountToPull(int amount) { totalAmountToPull_ = amount; }
    /// New creatures go before known ones.
    void Add(std::string pibbleId, std::string spriteKey, bool isNew, int amount);

    const std::string& GetPibbleId(int i) const { return entries_.at(i).PibbleId; }
    const std::string& GetSpriteKey(int i) const { return entries_.at(i).SpriteKey; }
    bool GetIfIsNew(int i) const { return entries_.at(i).IsNew; }
    int GetPibbleAmountGraned(int i) const { return entries_.at(i).Amount; }
    int GetEntriesAmount() const { return static_cast<int>(entries_.size()); }
    int GetTotalAmountToPull() const { return totalAmountToPull_; }

private:
    std::vector<PibbleEntry> entries_;
    int totalAmountToPull_ = 0;
};

/// Currencies, the box of creatures, other items, and then points and boosts. Resources and decorations
/// are not shown. The caller's class heads the error lines, as if it had logged them itself.
std::deque<std::shared_ptr<const PraloRevealEntryModel>> MakeRevealEntries(
    const TransactionResultModel& result, const PraloRevealPanel::Replacements& texts,
    const PraloRevealPanel::Replacements& animations,
    LogHelper::Caller caller = LogHelper::Caller::current());
