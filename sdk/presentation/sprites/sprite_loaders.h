// Start-up steps and components that fetch sprites through the SpriteManager.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "sdk/foundation/startup/loadable.h"

namespace TalwickSdk {

/// Adds the optional mapping "RemoteSprites". It always succeeds.
class RemoteSpritesLoader final : public ILoadable {
public:
    bool LoadOnFirstLaunch = false;

    void Describe(Fields& fields) override;
    void StartLoading() override;
};

/// Preloads what the optional text "SpriteLoader_<scene>" lists. It always succeeds.
class SpriteLoader : public ILoadable {
public:
    void StartLoading() override;

protected:
    /// For a subclass, after the list has been read.
    virtual void AddToSpriteList() {}

    std::vector<std::string> spritesToLoad;
};

enum class SpriteLoaderType { Sprite, SpriteAtlas };

/// Shows a sprite by its asset key on a renderer or an image.
template <class View>
class BasicSpriteLoader : public Component {
public:
    Ref<View> Target;
    bool LoadOnEnable = false;
    SpriteLoaderType LoaderType = SpriteLoaderType::Sprite;
    /// Of the sprite, or of the atlas.
    std::string Key;
    /// The sprite's name within the atlas.
    std::string SpriteElement;

    void Describe(Fields& fields) override;
    void LoadSprite();

private:
    void OnEnable() override;
};

class DynamicSpriteLoader final : public BasicSpriteLoader<SpriteRenderer> {};
class DynamicSpriteLoaderUI final : public BasicSpriteLoader<Image> {};

}  // namespace TalwickSdk
