/*
 * Reads a skeleton file into the form that plays. Parse first fills the source structs, which
 * mirror the file, and SkeletonBuilder then checks them, turns names into indices and flips y and
 * angles. The builder works in the order bones, slots, skins, animations, because each refers to
 * names in the lists before it. It throws at the first problem with a path to the spot, and Parse
 * puts the file's name in front. The finished data is shared as const.
 */
#include "engine/animation/skeleton_data.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace Engine {
namespace {

// The file as it is written: in the sheet's units, with y down and angles clockwise.

/// [time, values..., ease]
template <std::size_t Count>
struct NumberKey {
    float Time = 0;
    std::array<float, Count> Values{};
    Ease Approach = Ease::InOutSine;
};

/// [time, name]
using NameKey = SkeletonData::EventKey;

struct BoneSource {
    std::string Name;
    std::string Parent = "root";
    // Optional, so that a missing place is told apart from (0, 0); AddBone refuses a bone without
    // one.
    std::optional<Vec2> At;

    void Describe(Fields& fields) {
        fields("Name", Name);
        fields("Parent", Parent);
        fields("At", At);
    }
};

struct SlotSource {
    std::string Name;
    std::string Bone = "root";
    // Without it the slot shows the part that has the slot's own name; an empty string shows
    // nothing.
    std::optional<std::string> Part;
    float Alpha = 1;

    void Describe(Fields& fields) {
        fields("Name", Name);
        fields("Bone", Bone);
        fields("Part", Part);
        fields("Alpha", Alpha);
    }
};

struct BoneKeys {
    std::vector<NumberKey<2>> Move;
    std::vector<NumberKey<1>> Rotate;
    std::vector<NumberKey<2>> Scale;

    void Describe(Fields& fields) {
        fields("Move", Move);
        fields("Rotate", Rotate);
        fields("Scale", Scale);
    }
};

struct SlotKeys {
    std::vector<NumberKey<1>> Alpha;
    std::vector<NameKey> Part;

    void Describe(Fields& fields) {
        fields("Alpha", Alpha);
        fields("Part", Part);
    }
};

struct AnimationSource {
    float Duration = 0;
    OrderedMap<std::string, BoneKeys> Bones;
    OrderedMap<std::string, SlotKeys> Slots;
    std::vector<NameKey> Events;

    void Describe(Fields& fields) {
        fields("Duration", Duration);
        fields("Bones", Bones);
        fields("Slots", Slots);
        fields("Events", Events);
    }
};

struct SkeletonSource {
    Asset<Sprite> Art;
    std::vector<BoneSource> Bones;
    std::vector<SlotSource> Slots;
    OrderedMap<std::string, OrderedMap<std::string, std::string>> Skins;
    OrderedMap<std::string, AnimationSource> Animations;

    void Describe(Fields& fields) {
        fields("Art", Art);
        fields("Bones", Bones);
        fields("Slots", Slots);
        fields("Skins", Skins);
        fields("Animations", Animations);
    }
};

}  // namespace

template <std::size_t Count>
struct Convert<NumberKey<Count>> {
    // An ease is known by being a string at the end. With a Count of 2, [0.5, 10, 20] passes with
    // 3 items and [0.5, 10, 20, "OutQuad"] with 4; without an ease the key keeps its default.
    static void Read(NumberKey<Count>& key, const Json& json, JsonReader& reader) {
        const Json::Array& items = json.AsArray();
        const bool hasEase = !items.empty() && items.back().IsString();
        if (items.size() != Count + (hasEase ? 2 : 1)) {
            throw JsonError(fmt::format("a key here is a time, {} value(s) and perhaps an ease", Count));
        }
        reader.Read(key.Time, items[0]);
        for (std::size_t index = 0; index < Count; ++index) reader.Read(key.Values[index], items[index + 1]);
        if (hasEase) reader.Read(key.Approach, items.back());
    }
    // Names the ease even when it is the default, so the array has Count + 2 items, which Read
    // accepts.
    static Json Write(const NumberKey<Count>& key, JsonWriter&) {
        Json json = Json::MakeArray({key.Time});
        for (const float value : key.Values) json.Append(value);
        json.Append(EnumName(key.Approach));
        return json;
    }
};

template <>
struct Convert<NameKey> {
    static void Read(NameKey& key, const Json& json, JsonReader& reader) {
        const Json::Array& items = json.AsArray();
        if (items.size() != 2) throw JsonError("a key here is a time and a name");
        reader.Read(key.Time, items[0]);
        reader.Read(key.Name, items[1]);
    }
    static Json Write(const NameKey& key, JsonWriter&) { return Json::MakeArray({key.Time, key.Name}); }
};

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw JsonError(path + ": " + problem);
}

// The first match by a linear search, or null. The pointer leads into the vector, so it must not
// be kept across a change to it.
template <class T>
const T* Named(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::Name);
    return found == items.end() ? nullptr : &*found;
}

template <class T>
int IndexOf(const std::vector<T>& items, const std::string& name, std::string_view kind,
            const std::string& path) {
    const T* item = Named(items, name);
    if (item == nullptr) Fail(path, fmt::format("there is no {} \"{}\"", kind, name));
    return static_cast<int>(item - items.data());
}

// Equal times pass. Playback finds its place among part keys and events by binary search, which
// needs this order.
template <class Key>
void CheckOrder(const std::vector<Key>& keys, const std::string& path) {
    if (!std::ranges::is_sorted(keys, {}, &Key::Time)) Fail(path, "the keys are not in order of time");
}

// Takes one value out of each key as a curve of its own, times the sign. A Move key [1, 4, 6]
// gives 4 in MoveX and, with value 1 and sign -1, gives -6 in MoveY.
template <std::size_t Count>
Curve CurveOf(const std::vector<NumberKey<Count>>& keys, const std::string& path, std::size_t value = 0,
              float sign = 1) {
    CheckOrder(keys, path);
    Curve curve;
    for (const auto& key : keys) curve.Keys.push_back({key.Time, key.Values[value] * sign, key.Approach});
    return curve;
}

// Does all its work in the constructor, which throws at a problem, so no half-made data gets out.
// Take moves the result away and is good for one call.
class SkeletonBuilder {
public:
    explicit SkeletonBuilder(const SkeletonSource& source) : sheet_(source.Art) {
        if (!sheet_) Fail("Art", "a skeleton needs a sheet");
        // Neither the root nor the nameless skin comes from the file's lists. AddBone needs a root
        // to hang bones on, and AddSlot writes to Skins[0].
        data_.Bones.push_back({"root", -1, {}});
        data_.Skins.emplace_back();
        for (const BoneSource& bone : source.Bones) AddBone(bone);
        for (const SlotSource& slot : source.Slots) AddSlot(slot);
        for (const auto& [name, parts] : source.Skins) AddSkin(name, parts);
        for (const auto& [name, animation] : source.Animations) AddAnimation(name, animation);
    }

    SkeletonData Take() { return std::move(data_); }

private:
    Asset<Sprite> Part(const std::string& name, const std::string& path) const {
        if (name.empty()) return {};
        auto part = Assets::TryGet<Sprite>(sheet_.Key() + "/" + name);
        if (!part) Fail(path, fmt::format(R"(the sheet "{}" has no part "{}")", sheet_.Key(), name));
        return part;
    }

    void AddBone(const BoneSource& bone) {
        // Less one for the root, so the path counts as the file does: the first bone is Bones[0].
        const std::string path = fmt::format("Bones[{}]", data_.Bones.size() - 1);
        if (bone.Name.empty() || data_.FindBone(bone.Name)) Fail(path, "a bone needs a name of its own");
        if (!bone.At) Fail(path, "a bone needs \"At\"");
        // The bone is not in the list yet during the search, so its parent is an earlier one and
        // cannot be itself. For a sheet 100 high with its pivot at (50, 0), an At of (60, 30)
        // becomes (60, 70) and then a rest of (10, 70).
        data_.Bones.push_back({bone.Name, IndexOf(data_.Bones, bone.Parent, "earlier bone", path + ".Parent"),
                               Vec2{bone.At->x, sheet_->Size.y - bone.At->y} - sheet_->Pivot});
    }

    void AddSlot(const SlotSource& slot) {
        const std::string path = fmt::format("Slots[{}]", data_.Slots.size());
        if (slot.Name.empty() || Named(data_.Slots, slot.Name) != nullptr)
            Fail(path, "a slot needs a name of its own");
        data_.Slots.push_back(
            {slot.Name, IndexOf(data_.Bones, slot.Bone, "bone", path + ".Bone"), slot.Alpha});
        // Grows together with Slots, so that a slot's index is also the index of its part.
        data_.Skins[0].Parts.push_back(Part(slot.Part.value_or(slot.Name), path));
    }

    void AddSkin(const std::string& name, const OrderedMap<std::string, std::string>& parts) {
        // Starts from the slots' own parts, so a skin names only the slots that it changes.
        SkeletonData::Skin skin{name, data_.Skins[0].Parts};
        for (const auto& [slot, part] : parts) {
            const std::string path = fmt::format("Skins.{}.{}", name, slot);
            skin.Parts[IndexOf(data_.Slots, slot, "slot", path)] = Part(part, path);
        }
        data_.Skins.push_back(std::move(skin));
    }

    void AddAnimation(const std::string& name, const AnimationSource& source) {
        const std::string path = "Animations." + name;
        // A loop of no length would never use up its time in SkeletonAnimation's update, and fmod
        // needs a divisor other than 0.
        if (source.Duration <= 0) Fail(path + ".Duration", "must be above 0");
        CheckOrder(source.Events, path + ".Events");
        // The order was just checked, so the last event is the latest. One right at the end is
        // allowed, and is raised before the round completes.
        if (!source.Events.empty() && source.Events.back().Time > source.Duration) {
            Fail(path + ".Events", "an event comes after the end");
        }

        SkeletonData::Animation animation{.Name = name, .Duration = source.Duration, .Events = source.Events};
        // One track for each bone and slot, so playback can use their indices directly; those not
        // named below keep curves without keys and stay at rest.
        animation.Bones.resize(data_.Bones.size());
        animation.Slots.resize(data_.Slots.size());
        for (const auto& [bone, keys] : source.Bones) {
            const std::string bonePath = fmt::format("{}.Bones.{}", path, bone);
            animation.Bones[IndexOf(data_.Bones, bone, "bone", bonePath)] = BoneTrack(keys, bonePath);
        }
        for (const auto& [slot, keys] : source.Slots) {
            const std::string slotPath = fmt::format("{}.Slots.{}", path, slot);
            animation.Slots[IndexOf(data_.Slots, slot, "slot", slotPath)] = SlotTrack(keys, slotPath);
        }
        data_.Animations.push_back(std::move(animation));
    }

    // With y turned upwards, vertical moves and angles change sign; scales do not.
    static SkeletonData::BoneTrack BoneTrack(const BoneKeys& keys, const std::string& path) {
        return {.MoveX = CurveOf(keys.Move, path + ".Move"),
                .MoveY = CurveOf(keys.Move, path + ".Move", 1, -1),
                .Rotate = CurveOf(keys.Rotate, path + ".Rotate", 0, -1),
                .ScaleX = CurveOf(keys.Scale, path + ".Scale"),
                .ScaleY = CurveOf(keys.Scale, path + ".Scale", 1)};
    }

    SkeletonData::SlotTrack SlotTrack(const SlotKeys& keys, const std::string& path) const {
        CheckOrder(keys.Part, path + ".Part");
        SkeletonData::SlotTrack track{.Alpha = CurveOf(keys.Alpha, path + ".Alpha")};
        for (const NameKey& key : keys.Part)
            track.Parts.push_back({key.Time, Part(key.Name, path + ".Part")});
        return track;
    }

    Asset<Sprite> sheet_;
    SkeletonData data_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& key) {
    const ContentFile file = Assets::Locate("skeletons", key);
    return Parse(file.ReadJson(), file.Name);
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const Json& json, const std::string& name) {
    // Reading and building are treated alike: a runtime_error from either becomes a ContentError,
    // such as: hero: Bones[0]: a bone needs "At".
    try {
        const auto source = FromJson<SkeletonSource>(json, {.Strict = true});
        return std::make_shared<SkeletonData>(SkeletonBuilder(source).Take());
    } catch (const std::runtime_error& failure) {
        throw ContentError(name + ": " + failure.what());
    }
}

std::optional<int> SkeletonData::FindBone(std::string_view name) const {
    const Bone* bone = Named(Bones, name);
    return bone != nullptr ? std::optional(static_cast<int>(bone - Bones.data())) : std::nullopt;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    return Named(Skins, name);
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return Named(Animations, name);
}

}  // namespace Engine
