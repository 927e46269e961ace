#include "game/factory/camera/next_site_in_view.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/camera/dynamic_camera_limits.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "game/factory/rows/pralo_generators_dialog.h"

namespace {

constexpr float GlideSeconds = 0.5F;

/// Calls `use` with the screen rectangle of each graphic that `pieces` show.
template <class F>
void ForEachShown(const std::vector<Ref<GameObject>>& pieces, F use) {
    for (const Ref<GameObject>& piece : pieces) {
        if (!piece) continue;
        for (const Rect& shown : ShownRects(*piece)) use(shown);
    }
}

}  // namespace

void NextSiteInView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Above", Above);
    fields("Below", Below);
    fields("Margin", Margin);
}

void NextSiteInView::OnEnable() {
    Arm(false);
    WhileEnabled(ConveyorBelt::OnBeltInitialized, [this] { Arm(false); });
    WhileEnabled(GeneratorManager::OnGeneratorFirstPurchase, [this] { Arm(true); });
    WhileEnabled(MainCamera::OnTouch, [this] { gliding_.Kill(); });
}

void NextSiteInView::Arm(bool glide) {
    // A first view that has not been framed yet is still framed at once.
    glide_ = (pending_ ? glide_ : true) && glide;
    pending_ = true;
    framesShown_ = 0;
}

void NextSiteInView::OnLateUpdate() {
    if (std::exchange(screen_, Screen::Size()) != Screen::Size()) Arm(false);
    if (pending_ && Frame()) pending_ = false;
}

bool NextSiteInView::Frame() {
    const auto camera = MainCamera::Instance();
    const auto belt = ConveyorBelt::Instance();
    const auto rows = PraloGeneratorsDialog::Instance();
    if (!camera || !belt || !belt->IsInitialized() || !rows) return false;
    // Away from the floor it waits, and comes back to it framed. A view that the player has been looking
    // at meanwhile, while a lesson held it or hid the site, glides.
    VirtualCamera* view = camera->MainVirtualCamera;
    if (camera->CurrentVirtualCamera.Get() != view) return false;
    constexpr int FramesBeforeItIsSeen = 3;
    if (++framesShown_ > FramesBeforeItIsSeen) glide_ = true;
    if (camera->IsLocked()) return false;
    if (const auto* limits = view->Owner().Get<DynamicCameraLimits>(); limits && limits->IsGliding())
        return false;

    const auto next = PraloGeneratorManager::Instance()->GetNextGeneratorToUnlock();
    if (!next) return true;
    const PraloGeneratorGridItem* row = rows->GetGeneratorGridItemByName(next->Name);
    const auto site = row != nullptr ? row->SiteOnScreen() : std::nullopt;
    if (!site) return false;

    const Canvas* canvas = Canvas::Of(Owner());
    const float margin = Margin * (canvas != nullptr ? canvas->ScaleFactor() : 1);
    float top = Screen::Size().y;
    float bottom = 0;
    ForEachShown(Above, [&](const Rect& piece) { top = std::min(top, piece.Min.y); });
    ForEachShown(Below, [&](const Rect& piece) { bottom = std::max(bottom, piece.Max.y); });
    top -= margin;
    bottom += margin;

    // How far up the screen the site has to go; where the clear part is too small, its top wins.
    float rise = 0;
    if (site->Max.y > top) {
        rise = top - site->Max.y;
    } else if (site->Min.y < bottom) {
        rise = std::min(bottom - site->Min.y, top - site->Max.y);
    }
    if (rise == 0) return true;

    const Vec2 shown = camera->Camera->GetTransform().Position();
    const float unitsPerPixel = 2 * camera->Camera->Size / Screen::Size().y;
    Transform& place = view->GetTransform();
    place.SetPosition(shown - Vec2{0, rise * unitsPerPixel});
    const Vec2 framed = view->ViewCenter();
    place.SetPosition(glide_ ? shown : framed);
    if (glide_) gliding_ = Tween::Move(view, framed, GlideSeconds).Eased(Ease::InOutSine);
    return true;
}
