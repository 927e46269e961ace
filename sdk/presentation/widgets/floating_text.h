// A pooled text that rises, fades and goes back to its pool.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace Engine {
class Text;
}

namespace TalwickSdk {

class ObjectPool;

class FloatingText : public Component {
public:
    Ref<Engine::Text> Text;
    float AmountToMove = 0;
    float TimeToMove = 0;
    Color StartingColor;
    Color EndColor;

    void Describe(Fields& fields) override;

    /// The object rises to AmountToMove above the local height of Text. With Text on the object itself,
    /// that is from where it stands.
    void InitializeFloatingText(const std::string& text, ObjectPool* pool);

private:
    void Pool();

    Ref<ObjectPool> pool_;
};

}  // namespace TalwickSdk
