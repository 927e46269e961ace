/*
 * Computes easing from eight basic In shapes, from which the Out and InOut forms are made by
 * mirroring. A Curve looks up the two keys around a time and blends their values with the ease of
 * the later one. Its JSON conversion refuses keys that go back in time, because the lookup is a
 * binary search.
 */
#include "engine/animation/ease.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace Engine {

namespace {

/// In the order of Ease, where each has an In, an Out and an InOut form.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };

/// A ball dropped from height 1 that keeps a quarter of its height at each of three bounces.
float Dropped(float t) {
    // The first fall takes 1 unit and the bounces 1, 0.5 and 0.25, which makes 2.75. The result is
    // the distance fallen, so 1 is the ground.
    const float time = t * 2.75F;
    if (time < 1) return time * time;
    float reach = 0.5F;
    float peak = 1.5F;
    // `peak` is the middle of a bounce and `reach` half its length. For t = 0.8 the time is 2.2,
    // past the first bounce's end at 2, so peak becomes 2.25 and reach 0.25, giving 1 - 0.0625 +
    // 0.0025 = 0.94. The limit on reach stops at the third bounce, even if rounding puts the time
    // beyond its end.
    while (time > peak + reach && reach > 0.125F) {
        peak += reach * 1.5F;
        reach /= 2;
    }
    return 1 - reach * reach + (time - peak) * (time - peak);
}

float In(Family family, float t) {
    // Makes the back ease overshoot by a tenth.
    constexpr float Overshoot = 1.70158F;
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * Pi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Expo:
            // Gives about 0.001 and not 0 at t = 0; Evaluate answers the two ends itself and so
            // hides the step.
            return std::exp2(10 * (t - 1));
        case Family::Back:
            return t * t * (t + Overshoot * (t - 1));
        case Family::Elastic:
            return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * Pi / 0.3F);
        case Family::Bounce:
            return 1 - Dropped(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written as !(t > 0) so that NaN also leaves here and reaches none of the shapes.
    if (ease == Ease::Linear || !(t > 0) || t >= 1) return Clamp01(t);
    // OutCubic is 7 places after InSine: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is the Out form.
    // Reordering either enum breaks this.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return In(family, t);
    if (index % 3 == 1) return 1 - In(family, 1 - t);
    // Two half-size copies, the second turned around: InOutQuad gives 0.125 at 0.25 and 0.875 at
    // 0.75.
    return t < 0.5F ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // Finds the first key later than `time`, so the divisor below is above zero. Of several keys
    // at one time the last wins, which makes a jump: with values 5 and 9 both at time 1, the curve
    // nears 5 and is 9 from 1 on.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    const Key& last = *(next - 1);
    if (next == Keys.end()) return last.Value;
    return Lerp(last.Value, next->Value,
                Engine::Evaluate(next->Approach, (time - last.Time) / (next->Time - last.Time)));
}

void Convert<Curve>::Read(Curve& value, const Json& json, JsonReader& reader) {
    value.Keys.clear();
    for (const Json& keyJson : JsonReader::Items(json)) {
        const Json::Array& parts = keyJson.AsArray();
        if (parts.size() != 2 && parts.size() != 3)
            throw JsonError("a key is [time, value] or [time, value, ease]");
        Curve::Key key;
        reader.Read(key.Time, parts[0]);
        reader.Read(key.Value, parts[1]);
        if (parts.size() == 3) reader.Read(key.Approach, parts[2]);
        // Duration is the time of the key before. Equal times pass, as a jump needs them.
        if (!value.Keys.empty() && key.Time < value.Duration()) throw JsonError("the keys are out of order");
        value.Keys.push_back(key);
    }
}

Json Convert<Curve>::Write(const Curve& value, JsonWriter& /*writer*/) {
    Json json = Json::MakeArray();
    // The ease is written even when it is the default, so each key comes out with three parts.
    for (const Curve::Key& key : value.Keys)
        json.Append(Json::MakeArray({key.Time, key.Value, EnumName(key.Approach)}));
    return json;
}

}  // namespace Engine
