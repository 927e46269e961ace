/*
 * Gathers the sprite indexes of the content roots into one table and hands out shared descriptions
 * from it. SpriteIndex reads the indexes in its constructor, so a malformed one fails there, with
 * its file named, and Find is then a plain lookup. Sprite::Load is the way in, and turns a missing
 * key into a ContentError.
 */
#include "engine/render/sprite.h"

#include <unordered_map>

#include "engine/core/fields.h"
#include "engine/core/run_state.h"

namespace Engine {
namespace {

struct IndexEntry {
    Vec2 Size;
    /// From the top left, with y down.
    Vec2 Pivot;
    Margins Border;

    void Describe(Fields& fields) {
        fields("Size", Size);
        fields("Pivot", Pivot);
        fields("Border", Border);
    }
};

class SpriteIndex {
public:
    SpriteIndex() {
        for (const ContentFile& file : Assets::FindInEachRoot("sprites/index.json")) {
            try {
                Add(file);
            } catch (const JsonError& failure) {
                throw ContentError(file.Name + ": " + failure.what());
            }
        }
    }

    std::shared_ptr<const Sprite> Find(const std::string& key) const {
        const auto found = sprites_.find(key);
        return found == sprites_.end() ? nullptr : found->second;
    }

private:
    void Add(const ContentFile& file) {
        const Json index = file.ReadJson();
        for (const auto& [key, json] : index.AsObject()) {
            const auto entry = FromJson<IndexEntry>(json);
            // The picture lies beside the index that lists it, so the key "ui/button" means
            // ui/button.png in that folder.
            const std::filesystem::path picture = file.Path.parent_path() / (key + ".png");
            // A key listed in several roots keeps the entry read last, whole.
            sprites_[key] =
                std::make_shared<Sprite>(Sprite{.Name = key,
                                                .Size = entry.Size,
                                                .Pivot = {entry.Pivot.x, entry.Size.y - entry.Pivot.y},
                                                .Border = entry.Border,
                                                .File = picture,
                                                .FileHash = hash_value(picture)});
        }
    }

    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(const std::string& key) {
    if (auto sprite = RunState<SpriteIndex>().Find(key)) return sprite;
    throw ContentError("there is no sprite \"" + key + "\"");
}

}  // namespace Engine
