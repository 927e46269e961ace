// Short-lived sprites thrown out of an object, in the world or the interface. They are decoration: they
// roll their own dice, so they never disturb the game's. Lengths are in art units, with y up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Each particle draws its own value. In content: [min, max], or one number.
struct Range {
    float Min = 0;
    float Max = 0;
};

template <>
struct Convert<Range> {
    static void Read(Range& value, const Json& json, JsonReader& reader);
    static Json Write(const Range& value, JsonWriter& writer);
};

class ParticleSystem final : public Drawable {
public:
    /// Each particle takes one of each. A material with sprites of its own replaces these.
    std::vector<Asset<Sprite>> Sprites;
    std::vector<Color> Colors;

    bool PlayOnEnable = true;
    bool Loop = true;
    bool Unscaled = false;
    /// Of one round of emission: a burst at its start, then so many a second.
    float Duration = 1;
    int Burst = 0;
    float Rate = 10;
    int MaxParticles = 200;

    /// Seconds. A particle lives up to `LifetimeSpread` of it less.
    float StartLifetime = 1;
    float LifetimeSpread = 0.25F;
    /// The box, centred on the object, in which particles are born.
    Vec2 Area;
    /// Degrees, counter-clockwise from the right.
    Range Direction{0, 360};
    Range Speed{100, 200};
    Range Scale{1, 1};
    Range Rotation;
    Range Spin;
    Vec2 Gravity;
    /// How quickly speed is lost, per second.
    float Drag = 0;
    /// Factors over a life from 0 to 1; without keys, 1.
    Curve ScaleOverLife;
    Curve AlphaOverLife{{{0.6F, 1}, {1, 0}}};

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// Starts a round of emission, unless it is in the middle of an endless one.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsEmitting() const { return emitting_; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

private:
    /// Everything else about it follows from its seed and its age.
    struct Particle {
        double Born;
        float Lifetime;
        std::uint32_t Seed;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Spawn(double born);
    void EmitOver(float seconds);
    void DrawParticle(Painter& painter, const Affine& toWorld, const Particle& particle) const;

    std::vector<Particle> particles_;
    double clock_ = 0;
    float roundTime_ = 0;
    float owed_ = 0;
    bool burstDue_ = false;
    bool emitting_ = false;
};

}  // namespace Engine
