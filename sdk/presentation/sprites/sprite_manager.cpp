/*
 * Finds sprites by key and hands each one to a callback. At start-up a text table is parsed into a
 * map. A mapped request goes through that map and on to a plain asset or an atlas part, while the
 * other two requests go straight to the assets. Rich text uses the same map through a static
 * lookup. Until the table has been loaded the map is empty, so a mapped request ends in the
 * default sprite.
 */
#include "sdk/presentation/sprites/sprite_manager.h"

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "engine/render/rich_text.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace TalwickSdk {

namespace {

// With an active event named "Winter", "coin" becomes "Winter_coin". The plain key stays if the
// flag is off, another mode is running or no event is active. Nothing falls back to the plain key
// when the event's own sprite is missing.
std::string Variant(const std::string& key, bool changeInEvent) {
    if (!changeInEvent || GameModeManager::CurrentGameMode() != GameModeConstants::LIMITED_TIME_EVENT)
        return key;
    const auto events = LimitedTimeEventsManager::Instance();
    const LimitedTimeEventModel* event = events ? events->ActiveEvent() : nullptr;
    return event != nullptr ? fmt::format("{}_{}", event->Name, key) : key;
}

}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(const std::string& key) {
    return std::make_shared<SpriteAtlas>(Assets::Require<Sprite>(key).Key());
}

// The part "coin" of the sheet "ui/icons" is the asset "ui/icons/coin".
Asset<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    return Assets::TryGet<Sprite>(Key + "/" + name);
}

void SpriteManager::Describe(Fields& fields) {
    LoadableSingleton::Describe(fields);
    fields("DefaultSpriteKey", DefaultSpriteKey);
}

void SpriteManager::StartLoading() {
    auto mapping = Assets::TryGet<TextAsset>("Sprites");
    // Read only when "Sprites" is absent; the two tables are never merged.
    if (!mapping) mapping = Assets::TryGet<TextAsset>("SpritesLocal");
    if (mapping) {
        ParseSpriteModels(mapping->Text);
        RichText::SetSpriteLookup(&SpriteManager::FindForText);
    } else {
        LogHelper::LogWarning("Failed to load Sprites Asset");
    }
    FinishedLoading(static_cast<bool>(mapping));
}

// A key outside the map is tried as an asset key, without the error line and the default sprite
// that GetMappedSprite would give. Event variants are never used here.
Asset<Sprite> SpriteManager::FindForText(const std::string& key) {
    const auto manager = Instance();
    if (!manager || !manager->spriteModels_.contains(key)) return Assets::TryGet<Sprite>(key);

    Asset<Sprite> found;
    // The local is filled through a reference and returned at once, which works only while the
    // callback runs inside the call.
    manager->GetMappedSprite(key, [&found](Asset<Sprite> sprite) { found = std::move(sprite); });
    return found;
}

void SpriteManager::ParseSpriteModels(const std::string& text) {
    // "\r\n" turns into two breaks, and the empty line between them is skipped below. Reading the
    // first cell relies on Split giving at least one, even for an empty line.
    for (const std::string& line : Split(ReplaceAll(text, "\r", "\n"), '\n')) {
        const std::vector<std::string> cells = Split(line, ',');
        if (cells.front().empty() || (cells.size() != 2 && cells.size() != 3)) continue;
        // A key that is already there keeps its model, also when a later text is parsed.
        spriteModels_.try_emplace(cells[0], cells[1], cells.size() == 3 ? cells[2] : "");
    }
}

void SpriteManager::GetMappedSprite(const std::string& spriteKey, const Callback& callback,
                                    bool changeInEvent) {
    const std::string key = Variant(spriteKey, changeInEvent);
    const auto found = spriteModels_.find(key);
    if (found == spriteModels_.end()) {
        DeliverDefault(fmt::format("SpriteManager :: Missing mapped sprite {}", key), callback);
    } else if (const SpriteModel& model = found->second; model.SpriteAtlasKey.empty()) {
        // The event's name is already in the mapped key, so the flag is not passed on; otherwise
        // the prefix would be applied to the model's key as well.
        GetSprite(model.SpriteKey, callback);
    } else {
        GetSpriteFromSpriteAtlas(model.SpriteAtlasKey, model.SpriteKey, callback);
    }
}

void SpriteManager::GetSprite(const std::string& spriteKey, const Callback& callback, bool changeInEvent) {
    const std::string key = Variant(spriteKey, changeInEvent);
    if (const auto sprite = Assets::TryGet<Sprite>(key)) return callback(sprite);
    DeliverDefault(fmt::format("SpriteManager :: Missing sprite {}", key), callback);
}

void SpriteManager::GetSpriteFromSpriteAtlas(const std::string& spriteAtlasKey, const std::string& spriteKey,
                                             const Callback& callback, bool changeInEvent) {
    // Only the part's name takes the event prefix; the atlas stays the same.
    const std::string name = Variant(spriteKey, changeInEvent);
    if (const auto atlas = Assets::TryGet<SpriteAtlas>(spriteAtlasKey))
        return callback(atlas->GetSprite(name));
    DeliverDefault(fmt::format("SpriteManager :: Missing sprite {}[{}]", spriteAtlasKey, name), callback);
}

void SpriteManager::DeliverDefault(const std::string& error, const Callback& callback) const {
    LogHelper::LogError(error);
    // Asks the assets directly and not through GetSprite, so a missing default cannot lead back
    // here.
    callback(Assets::TryGet<Sprite>(DefaultSpriteKey));
}

}  // namespace TalwickSdk
