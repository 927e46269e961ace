/*
 * Two loaders that read text assets, and a component that shows one sprite by key. Both loaders
 * report FinishedLoading(true) even when their asset is missing, so the logged warning is the only
 * sign of that. The component asks SpriteManager for its sprite and hands it to Target in a
 * callback.
 */
#include "sdk/presentation/sprites/sprite_loaders.h"

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace TalwickSdk {

void RemoteSpritesLoader::Describe(Fields& fields) {
    ILoadable::Describe(fields);
    fields("LoadOnFirstLaunch", LoadOnFirstLaunch);
}

void RemoteSpritesLoader::StartLoading() {
    // On a first launch the mapping is left unread unless LoadOnFirstLaunch is set; the loader
    // finishes either way.
    if (LoadOnFirstLaunch || !PlayerManager::Instance()->FirstOpen()) {
        if (const auto mapping = Assets::TryGet<TextAsset>("RemoteSprites")) {
            SpriteManager::Instance()->ParseSpriteModels(mapping->Text);
        } else {
            LogHelper::LogWarning("Failed to load remote sprites");
        }
    }
    FinishedLoading(true);
}

void SpriteLoader::StartLoading() {
    spritesToLoad.clear();
    // A scene named Main reads the list SpriteLoader_Main.
    const std::string key = "SpriteLoader_" + TalwickSceneManager::GetActiveScene();
    const auto list = Assets::TryGet<TextAsset>(key);
    if (!list) {
        LogHelper::LogWarning("Failed to load SpriteLoader for scene: " + key);
        return FinishedLoading(true);
    }

    for (const std::string& line : Split(list->Text, '\n')) {
        // The line "icons,SpriteAtlas" loads an atlas under the key icons. Other lines that are
        // not empty are taken whole as a sprite key, commas included.
        if (const auto cells = Split(line, ','); cells.size() >= 2 && cells[1] == "SpriteAtlas") {
            TalwickSceneManager::LoadAssetByKey<SpriteAtlas>(cells[0]);
        } else if (!line.empty()) {
            TalwickSceneManager::LoadAssetByKey<Sprite>(line);
        }
    }
    AddToSpriteList();
    FinishedLoading(true);
}

template <class View>
void BasicSpriteLoader<View>::Describe(Fields& fields) {
    fields("Target", Target);
    fields("LoadOnEnable", LoadOnEnable);
    fields("LoaderType", LoaderType);
    fields("Key", Key);
    fields("SpriteElement", SpriteElement);
    fields.Operation("LoadSprite", this, &BasicSpriteLoader::LoadSprite);
}

template <class View>
void BasicSpriteLoader<View>::LoadSprite() {
    const auto show = [this](Asset<Sprite> sprite) { Target->SetSprite(std::move(sprite)); };
    // Key names the sprite itself here; otherwise it names an atlas, and SpriteElement the sprite
    // within it.
    if (LoaderType == SpriteLoaderType::Sprite) {
        SpriteManager::Instance()->GetSprite(Key, show);
    } else {
        SpriteManager::Instance()->GetSpriteFromSpriteAtlas(Key, SpriteElement, show);
    }
}

template <class View>
void BasicSpriteLoader<View>::OnEnable() {
    // Asks again each time the component is enabled, so a Key changed meanwhile takes effect then.
    if (LoadOnEnable) LoadSprite();
}

// The member bodies are in this source file, so another View needs its own line here or its users
// will not link.
template class BasicSpriteLoader<SpriteRenderer>;
template class BasicSpriteLoader<Image>;

}  // namespace TalwickSdk
