/*
 * Shows a pooled text once: it resets the look left by the last showing, draws random values,
 * starts the tweens and books its own return. Movement runs on this object's transform, while
 * scale, rotation and colour are applied to the label. The two can therefore animate together
 * without writing to the same property.
 */
#include "game/factory/helpers/pralo_floating_text.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "sdk/foundation/pool/object_pool.h"

namespace {
/// The colour starts to change this many seconds after the movement, and ends as much later.
constexpr float FadeDelay = 0.5F;
}  // namespace

void PraloFloatingText::Describe(Fields& fields) {
    fields("Text", Text);
    fields("StartingSize", StartingSize);
    fields("EndSize", EndSize);
    fields("ScaleCurve", ScaleCurve);
    fields("StartingColor", StartingColor);
    fields("EndColor", EndColor);
    fields("MinYStartingPosition", MinYStartingPosition);
    fields("MaxYStartingPosition", MaxYStartingPosition);
    fields("MinValue", MinValue);
    fields("MaxValue", MaxValue);
    fields("MinTimeToMove", MinTimeToMove);
    fields("MaxTimeToMove", MaxTimeToMove);
    fields("MinRotation", MinRotation);
    fields("MaxRotation", MaxRotation);
    fields("EaseX", EaseX);
    fields("EaseY", EaseY);
}

void PraloFloatingText::InitializeFloatingText(const std::string& text, ObjectPool* pool, float z,
                                               Vec2 from) {
    pool_ = pool;
    // The fade of the showing before ends in the very frame in which this one may begin.
    Tween::KillAll(Text);
    Text->SetText(text);
    Text->SetColor(StartingColor);
    Owner().SetActive(true);
    // The height drawn here is added to the caller's point, so repeated texts from one point don't
    // all start level.
    GetTransform().SetLocalPosition(from +
                                    Vec2{0, Random::Float(MinYStartingPosition, MaxYStartingPosition)});
    GetTransform().SetLocalDepth(z);

    Transform& label = Text->GetTransform();
    // One duration is drawn for the tweens together. With 2 seconds, movement and scaling end at
    // 2, the colour at 2.5, and the return is booked for 2.5.
    const float seconds = Random::Float(MinTimeToMove, MaxTimeToMove);
    label.SetLocalScale(StartingSize);
    Tween::Tint(Text, EndColor, seconds).Delay(FadeDelay);
    Tween::Scale(label, EndSize, seconds).Eased(ScaleCurve);
    // Read after the position is set, because the travel is relative to it: a start height of 10
    // and a draw of 40 end at 50.
    const Vec2 start = GetTransform().LocalPosition();
    Tween::LocalMoveY(this, start.y + Random::Float(MinValue.y, MaxValue.y), seconds).Eased(EaseY);
    Tween::LocalMoveX(this, start.x + Random::Float(MinValue.x, MaxValue.x), seconds).Eased(EaseX);
    label.SetLocalRotation(Random::Float(MinRotation, MaxRotation));
    CallAfter(Seconds(seconds + FadeDelay), &PraloFloatingText::Pool);
}

void PraloFloatingText::Pool() {
    if (pool_) {
        // The pool gets the whole object, not this component.
        pool_->PoolObject(&Owner());
    } else {
        Owner().SetActive(false);
    }
}
