/*
 * Starts the tint, the rise and a delayed return to the pool together, all timed by TimeToMove.
 * The object can be used again at once, since each start sets the text and colour anew.
 */
#include "sdk/presentation/widgets/floating_text.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "sdk/foundation/pool/object_pool.h"

namespace TalwickSdk {

namespace {

constexpr float SecondsBeforePooling = 0.5F;

}  // namespace

void FloatingText::Describe(Fields& fields) {
    fields("Text", Text);
    fields("AmountToMove", AmountToMove);
    fields("TimeToMove", TimeToMove);
    fields("StartingColor", StartingColor);
    fields("EndColor", EndColor);
}

void FloatingText::InitializeFloatingText(const std::string& text, ObjectPool* pool) {
    pool_ = pool;
    Owner().SetActive(true);
    if (Text) {
        Text->SetText(text);
        Text->SetColor(StartingColor);
        Tween::Tint(Text, EndColor, TimeToMove);
        // With Text at local y 20 and AmountToMove 50, the object itself moves to y 70.
        Tween::LocalMoveY(this, Text->GetTransform().LocalPosition().y + AmountToMove, TimeToMove);
    }
    // A return still pending from an earlier use would pool the object in the middle of this one.
    CancelCalls();
    // A TimeToMove of 1 gives 1.5 seconds, so the end colour stays for a moment.
    CallAfter(Seconds(TimeToMove + SecondsBeforePooling), &FloatingText::Pool);
}

void FloatingText::Pool() {
    if (pool_) pool_->PoolObject(&Owner(), true);
}

}  // namespace TalwickSdk
