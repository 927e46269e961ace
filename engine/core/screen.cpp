/*
 * Keeps the surface size and unsafe margins as state of the run, and derives the safe area from
 * both on each call.
 */
#include "engine/core/screen.h"

#include "engine/core/run_state.h"

namespace Engine::Screen {

namespace {

struct Surface {
    Vec2 Size{540, 960};
    Margins Unsafe;
};

}  // namespace

Vec2 Size() {
    return RunState<Surface>().Size;
}

Rect SafeArea() {
    const Margins& unsafe = RunState<Surface>().Unsafe;
    // Size 540 x 960 with margins of 10 on each side gives (10, 10) to (530, 950).
    return {{unsafe.Left, unsafe.Bottom}, Size() - Vec2(unsafe.Right, unsafe.Top)};
}

void SetSize(Vec2 size) {
    RunState<Surface>().Size = size;
}

void SetUnsafeMargins(Margins margins) {
    RunState<Surface>().Unsafe = margins;
}

}  // namespace Engine::Screen
