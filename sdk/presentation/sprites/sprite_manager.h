// Sprites by mapped key, so that content and events can swap pictures without the code knowing. The
// mapping lives as long as the manager. Content is local, so every callback runs before its call returns.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

/// A sheet of the art, whose parts are asked for by name.
struct SpriteAtlas {
    std::string Key;

    static std::shared_ptr<const SpriteAtlas> Load(const std::string& key);
    /// Empty when the sheet has no such part.
    Asset<Sprite> GetSprite(const std::string& name) const;
};

struct SpriteModel {
    /// An asset key, or a name within the atlas.
    std::string SpriteKey;
    std::string SpriteAtlasKey;
};

class SpriteManager : public LoadableSingleton<SpriteManager> {
public:
    using Callback = std::function<void(Asset<Sprite>)>;

    /// Delivered, after an error line, when a lookup fails.
    std::string DefaultSpriteKey;

    void Describe(Fields& fields) override;
    void StartLoading() override;

    /// With `changeInEvent`, a running event's "<event>_<key>" is looked up in place of the key.
    virtual void GetMappedSprite(const std::string& spriteKey, const Callback& callback,
                                 bool changeInEvent = false);
    virtual void GetSprite(const std::string& spriteKey, const Callback& callback,
                           bool changeInEvent = false);
    virtual void GetSpriteFromSpriteAtlas(const std::string& spriteAtlasKey, const std::string& spriteKey,
                                          const Callback& callback, bool changeInEvent = false);

    /// Puts a mapped sprite on an Image or SpriteRenderer, given by pointer or Ref; a null one is skipped.
    template <class Target>
    static void ShowMapped(const Target& target, const std::string& spriteKey, bool changeInEvent = false) {
        if (target == nullptr) return;
        Instance()->GetMappedSprite(
            spriteKey, [&target](Asset<Sprite> sprite) { target->SetSprite(std::move(sprite)); },
            changeInEvent);
    }

    /// Adds lines of "key,sprite" or "key,sprite,atlas". The first line of a key wins.
    void ParseSpriteModels(const std::string& text);
    /// The sprite is freed with the next unused assets, unless something still shows it.
    static void ReleaseSprite(Asset<Sprite>& sprite) { sprite = {}; }

private:
    /// What <sprite name=key> shows in a text.
    static Asset<Sprite> FindForText(const std::string& key);
    void DeliverDefault(const std::string& error, const Callback& callback) const;

    std::unordered_map<std::string, SpriteModel> spriteModels_;
};

}  // namespace TalwickSdk
