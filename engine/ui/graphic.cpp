#include "engine/ui/graphic.h"

#include "engine/core/fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("RaycastTarget", RaycastTarget);
}

}  // namespace Engine
