/*
 * Emits particles and draws them from very little: a time of birth, a lifetime and a seed.
 * OnUpdate moves clock_ on, removes the expired and lets EmitOver spawn more. DrawParticle rolls
 * the same dice from the seed in each frame and works out place, turn, size and colour from the
 * age, so no particle is ever moved or changed.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/run_state.h"

namespace Engine {
namespace {

/// Gives the same rolls for the same seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}

    std::uint32_t Bits() {
        // The sum wraps around, and as the step is odd the state passes through all 2^32 values
        // before it repeats. The lines below stir a copy and leave the state alone.
        state_ += 0x9E3779B9U;
        std::uint32_t bits = (state_ ^ (state_ >> 16U)) * 0x85EBCA6BU;
        bits = (bits ^ (bits >> 13U)) * 0xC2B2AE35U;
        return bits ^ (bits >> 16U);
    }
    // The highest rolls round to 1 as floats, so both ends of the range can come up.
    float In(Range range) { return Lerp(range.Min, range.Max, static_cast<float>(Bits()) * 0x1p-32F); }
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        // `choices` must not be empty, or this divides by zero.
        return choices[Bits() % choices.size()];
    }

private:
    std::uint32_t state_;
};

struct ParticleSeeds {
    Dice Source{1};
};

float FactorAt(const Curve& curve, float life) {
    // A curve without keys changes nothing.
    return curve.Keys.empty() ? 1 : curve.Evaluate(life);
}

Vec2 Travelled(Vec2 velocity, Vec2 gravity, float drag, float age) {
    if (drag <= 0) return velocity * age + gravity * (age * age / 2);
    // The exact solution for drag in proportion to speed, so the result does not depend on the
    // frame rate. With a drag of 1, a speed of 10 covers about 6.3 in the first second instead of
    // 10. No drag would divide by zero and is handled above.
    const float coasted = (1 - std::exp(-drag * age)) / drag;
    return velocity * coasted + gravity * ((age - coasted) / drag);
}

}  // namespace

void Convert<Range>::Read(Range& value, const Json& json, JsonReader& reader) {
    // A bare number 5 means the range from 5 to 5; Write gives a pair in any case.
    Vec2 ends(json.IsNumber() ? static_cast<float>(json.AsNumber()) : 0);
    if (!json.IsNumber()) reader.Read(ends, json);
    value = {ends.x, ends.y};
}

Json Convert<Range>::Write(const Range& value, JsonWriter& writer) {
    return writer.Write(Vec2{value.Min, value.Max});
}

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("Sprites", Sprites);
    fields("Colors", Colors);
    fields("PlayOnEnable", PlayOnEnable);
    fields("Loop", Loop);
    fields("Unscaled", Unscaled);
    fields("Duration", Duration);
    fields("Burst", Burst);
    fields("Rate", Rate);
    fields("MaxParticles", MaxParticles);
    fields("StartLifetime", StartLifetime);
    fields("LifetimeSpread", LifetimeSpread);
    fields("Area", Area);
    fields("Direction", Direction);
    fields("Speed", Speed);
    fields("Scale", Scale);
    fields("Rotation", Rotation);
    fields("Spin", Spin);
    fields("Gravity", Gravity);
    fields("Drag", Drag);
    fields("ScaleOverLife", ScaleOverLife);
    fields("AlphaOverLife", AlphaOverLife);
    fields.Operation("Play", this, &ParticleSystem::Play);
    fields.Operation("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::Draw(Painter& painter) const {
    const Affine toWorld = ArtToWorld();
    for (const Particle& particle : particles_) DrawParticle(painter, toWorld, particle);
}

void ParticleSystem::Play() {
    // A running loop is left alone, while a single round starts over. Living particles stay, and
    // the burst waits for the next update.
    if (emitting_ && Loop) return;
    emitting_ = true;
    roundTime_ = 0;
    owed_ = 0;
    burstDue_ = true;
}

void ParticleSystem::Emit(int count) {
    for (int index = 0; index < count; ++index) Spawn(clock_);
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) return;
    const float seconds = Unscaled ? Time::UnscaledDelta() : Time::Delta();
    clock_ += seconds;
    // The expired go first, which makes room under MaxParticles for what is emitted below.
    std::erase_if(particles_, [this](const Particle& each) { return clock_ >= each.Born + each.Lifetime; });
    if (emitting_) EmitOver(seconds);
}

void ParticleSystem::Spawn(double born) {
    if (StartLifetime <= 0 || ParticleCount() >= MaxParticles) return;
    Dice& dice = RunState<ParticleSeeds>().Source;
    // A StartLifetime of 2 with a spread of 0.25 gives 1.5 to 2. The braces fix the order of the
    // two rolls.
    particles_.push_back({born, StartLifetime * dice.In({1 - Clamp01(LifetimeSpread), 1}), dice.Bits()});
}

void ParticleSystem::EmitOver(float seconds) {
    if (std::exchange(burstDue_, false)) Emit(Burst);

    // A single round emits nothing past its end: at 0.9 of a Duration of 1, a frame of 0.25 counts
    // as 0.1.
    const float emitted = Loop ? seconds : std::min(seconds, Duration - roundTime_);
    // The cap keeps a very long frame from running up more births than could ever be alive.
    owed_ = std::min(owed_ + Rate * emitted, static_cast<float>(MaxParticles));
    // Each is born when it fell due, so that slow frames make no clumps.
    while (owed_ >= 1) {
        owed_ -= 1;
        // With a Rate of 10 and 2.5 owed, births fall 0.15 and 0.05 seconds ago, and 0.5 stays
        // owed.
        Spawn(clock_ - (Rate > 0 ? owed_ / Rate : 0));
    }

    roundTime_ += seconds;
    if (roundTime_ < Duration) return;
    roundTime_ = 0;
    // A loop goes straight into its next round with a new burst due; otherwise emission ends and
    // the living play out.
    emitting_ = burstDue_ = Loop;
}

void ParticleSystem::DrawParticle(Painter& painter, const Affine& toWorld, const Particle& particle) const {
    Paint paint = GetPaint();
    const auto& sprites =
        paint.Effect != nullptr && !paint.Effect->Sprites.empty() ? paint.Effect->Sprites : Sprites;
    if (sprites.empty()) return;
    // The order of the rolls from here on must not depend on age, or a particle would jump between
    // frames.
    Dice dice(particle.Seed);
    const Asset<Sprite>& sprite = dice.OneOf(sprites);
    if (!sprite) return;

    // Subtracts before narrowing, so the age stays precise however long the clock has run.
    const auto age = static_cast<float>(clock_ - particle.Born);
    const float life = age / particle.Lifetime;
    const Vec2 start = Area * Vec2{dice.In({-0.5F, 0.5F}), dice.In({-0.5F, 0.5F})};
    const float direction = Radians(dice.In(Direction));
    const Vec2 velocity = Vec2{std::cos(direction), std::sin(direction)} * dice.In(Speed);
    // Rolled in a statement of its own, because the operands of a sum have no fixed order.
    const float turned = dice.In(Spin) * age;
    const float rotation = dice.In(Rotation) + turned;
    const float scale = dice.In(Scale) * FactorAt(ScaleOverLife, life);
    // Rolled last, so that giving a system colours does not disturb the other rolls.
    if (!Colors.empty()) paint.Tint = paint.Tint * dice.OneOf(Colors);
    paint.Tint.A *= FactorAt(AlphaOverLife, life);

    const Affine place = Affine::From(start + Travelled(velocity, Gravity, Drag, age), rotation, Vec2(scale));
    painter.DrawSprite(*sprite, toWorld * place, sprite->Bounds(), paint);
}

}  // namespace Engine
