// Shapes of progress over time.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to t = 0 and exactly 1 from t = 1.
float Evaluate(Ease ease, float t);

/// A value over time. In content: [[time, value], [time, value, "OutQuad"], ...].
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        /// Shapes the way to this key.
        Ease Approach = Ease::InOutSine;
    };

    /// In order of time.
    std::vector<Key> Keys;

    /// Holds the first and last values outside the keys; 0 without keys.
    float Evaluate(float time) const;
    float Duration() const { return Keys.empty() ? 0 : Keys.back().Time; }
};

class Json;
class JsonReader;
class JsonWriter;
template <class T>
struct Convert;

template <>
struct Convert<Curve> {
    static void Read(Curve& value, const Json& json, JsonReader& reader);
    static Json Write(const Curve& value, JsonWriter& writer);
};

}  // namespace Engine
