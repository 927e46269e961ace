/*
 * Hands the component types of the presentation headers to the type registry in a single function.
 * The registry takes them as template arguments, so each type needs its full definition here,
 * which is why the include list is as long as the lists of names below. A new presentation
 * component therefore needs two edits, its header above and its name in the call for its topic.
 */
#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/prelude.h"
#include "sdk/presentation/attention/in_game_notifications.h"
#include "sdk/presentation/attention/info_bubbles.h"
#include "sdk/presentation/audio/audio_action.h"
#include "sdk/presentation/audio/audio_element.h"
#include "sdk/presentation/audio/audio_group.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/audio/tap_sound.h"
#include "sdk/presentation/console/cheats_dialog.h"
#include "sdk/presentation/console/cheats_manager.h"
#include "sdk/presentation/console/performance_overlay.h"
#include "sdk/presentation/layout/layout_groups.h"
#include "sdk/presentation/layout/safe_area.h"
#include "sdk/presentation/localization/ui_localize.h"
#include "sdk/presentation/panels/panel_game_object.h"
#include "sdk/presentation/panels/panels_manager.h"
#include "sdk/presentation/reveal/general_modules.h"
#include "sdk/presentation/reveal/grid_item_modules.h"
#include "sdk/presentation/reveal/reveal_panel.h"
#include "sdk/presentation/reveal/sequential_modules.h"
#include "sdk/presentation/sprites/sprite_loaders.h"
#include "sdk/presentation/sprites/sprite_manager.h"
#include "sdk/presentation/tutorials/tutorial_character_manager.h"
#include "sdk/presentation/tutorials/tutorial_dialog.h"
#include "sdk/presentation/tutorials/tutorial_highlight.h"
#include "sdk/presentation/tutorials/tutorial_stage_with_character.h"
#include "sdk/presentation/tutorials/tutorial_trigger.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"
#include "sdk/presentation/widgets/button_label_highlight.h"
#include "sdk/presentation/widgets/currency_label.h"
#include "sdk/presentation/widgets/floating_text.h"
#include "sdk/presentation/widgets/progress_bar.h"
#include "sdk/presentation/widgets/scrollable_area.h"
#include "sdk/presentation/widgets/smart_button.h"
#include "sdk/presentation/widgets/store_dialogs.h"
#include "sdk/presentation/widgets/timer_label.h"

namespace TalwickSdk {

// Plain helpers stay out of these lists, since the calls take components: IRateStatusKeeper, for
// example, shares a header with two registered dialogs but is a bare interface.
void RegisterPresentationTypes() {
    // One line per topic.
    Types::RegisterComponents<AudioAction, AudioElement, AudioGroup, AudioManager, TapSound>();
    // The three layout groups share one header, so one include serves the whole call.
    Types::RegisterComponents<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    Types::RegisterComponents<SafeArea, SafeAreaBorder>();
    Types::RegisterComponents<LocalizationLoader, UILocalize>();
    Types::RegisterComponents<PanelAnimatorGameObject, PanelGameObject, PanelsManager>();
    Types::RegisterComponents<RemoteSpritesLoader, SpriteLoader, SpriteManager>();
    Types::RegisterComponents<DynamicSpriteLoader, DynamicSpriteLoaderUI>();
    // ScrollableArea and ScrollableAreaHandler belong together. The handler looks for the first on
    // its child objects and counts only the children that carry it, so a pager in a scene needs
    // both types.
    Types::RegisterComponents<ProgressBar, CurrencyLabel, TimerLabel, FloatingText, ButtonLabelHighlight,
                              SmartButton, ScrollableArea, ScrollableAreaHandler, ForceUpdateDialog,
                              RateUsDialog>();
    Types::RegisterComponents<InGameNotificationManager, InGameNotificationDot, InfoBubbleManager,
                              InfoBubbleDialog>();
    // TutorialsManager is a component as well as a loadable singleton. The TutorialHandler and
    // TutorialProgressModel entries it holds by value in its vectors are not components and have
    // no place in this list.
    Types::RegisterComponents<TutorialsManager, TutorialTrigger, TutorialStage, TutorialStageWithHighlight,
                              TutorialHighlightItem, TutorialStageWithCharacter, TutorialCharacterManager,
                              SkeletonTutorialCharacter, TutorialDialog>();
    // Handler and modules of the reveal panels, gathered from four headers.
    Types::RegisterComponents<SequentialModularBehaviorHandler, EnableDisableGameObjects, FadeCanvasesGroup,
                              ScaleRectTransformWithTween, RevealPanel, BaseRevealGridItem,
                              CacheGridItemsToReveal, ShowGridItemsOneByOneByScaling, ShowGridItemsSummary>();
    Types::RegisterComponents<CheatsDialog, CheatsManager, LogPanel, PerformanceOverlay>();
}

}  // namespace TalwickSdk
