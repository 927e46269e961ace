/*
 * Enters the meta layer's classes into the `Types` registry, through which content and saves come
 * to know them. RegisterMetaTypes is the way in: it calls the tutorial and task helpers and lists
 * the remaining classes by topic. Components and records go through separate calls, and the
 * strings given with records apply to the whole call. A new class needs an entry in a fitting list
 * and its header among the includes, since a template argument has to be declared first.
 */
#include "game/types.h"

#include "engine/core/types.h"
#include "game/meta/behaviours/looping_motions.h"
#include "game/meta/behaviours/scene_behaviours.h"
#include "game/meta/cheats/cheats_dialog.h"
#include "game/meta/cheats/one_button_cheats.h"
#include "game/meta/dialogs/dialogs_tween.h"
#include "game/meta/dialogs/help_dialog.h"
#include "game/meta/dialogs/open_panel.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "game/meta/dialogs/pralo_info_bubble_dialog.h"
#include "game/meta/dialogs/rate_us_offer.h"
#include "game/meta/dialogs/settings_dialog.h"
#include "game/meta/dialogs/trigger_info_bubble.h"
#include "game/meta/flying_resources/flying_resource_behavior.h"
#include "game/meta/flying_resources/flying_resource_handler.h"
#include "game/meta/live/event_dialog.h"
#include "game/meta/live/event_mode.h"
#include "game/meta/live/live_buttons.h"
#include "game/meta/live/live_rewards.h"
#include "game/meta/live/mail_dialog.h"
#include "game/meta/live/pralo_shop_grid_item.h"
#include "game/meta/live/reward_tile.h"
#include "game/meta/narrator/narrator_dialog.h"
#include "game/meta/navigation/navigation_buttons.h"
#include "game/meta/prestige/prestige_dialog.h"
#include "game/meta/prestige/progression_bar_dialog.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/renovation/meta_emotes.h"
#include "game/meta/renovation/meta_scene.h"
#include "game/meta/renovation/meta_task_panel_button.h"
#include "game/meta/renovation/meta_tasks_dialog.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "game/meta/renovation/pralo_in_game_notifications_manager.h"
#include "game/meta/reveal/lootbox_grid_item.h"
#include "game/meta/reveal/multiple_pibbles_lootbox_reveal_animation.h"
#include "game/meta/reveal/pralo_reveal_panel.h"
#include "game/meta/reveal/reveal_queue.h"
#include "game/meta/reveal/reveal_summary.h"
#include "game/meta/task_bar/task_bar.h"
#include "game/meta/tasks/example_task.h"
#include "game/meta/tasks/task_listeners.h"
#include "game/meta/top_hud/balance_labels.h"
#include "game/meta/top_hud/music_button.h"
#include "game/meta/top_hud/top_hud.h"
#include "game/meta/tutorials/acting_stages.h"
#include "game/meta/tutorials/comic_stage.h"
#include "game/meta/tutorials/content_locks.h"
#include "game/meta/tutorials/custom_event_stage.h"
#include "game/meta/tutorials/dark_room.h"
#include "game/meta/tutorials/highlight_responders.h"
#include "game/meta/tutorials/highlight_stages.h"
#include "game/meta/tutorials/level_triggers.h"
#include "game/meta/tutorials/narrator_stage.h"
#include "game/meta/tutorials/reminder_stage.h"
#include "game/meta/tutorials/reminder_targets.h"
#include "game/meta/welcome_back/welcome_back_dialog.h"
#include "game/prelude.h"

namespace {
// A task's model is a record and its listener a component, so a new kind that has both needs an
// entry in each of the two lists.
void RegisterTaskKinds() {
    // GameModule is the module part of the "$type" of these records, and saves hold it. With
    // another value here, tasks saved earlier would no longer match the registered name.
    Types::RegisterRecords<AutomateGeneratorTaskModel, UnlockGeneratorTaskModel, UpgradeGeneratorTaskModel,
                           UnlockGeneratorSlotTaskModel, SellPraloTaskModel, SellFinishedPraloTaskModel,
                           GetCurrencyTaskModel, GetResourceTaskModel, GetResourceTimeTaskModel,
                           GetResourcePerSecondTaskModel, ExampleTaskModel>("", GameModule);
    Types::RegisterComponents<AutomateGeneratorTaskListener, UnlockGeneratorTaskListener,
                              UpgradeGeneratorTaskListener, UnlockGeneratorSlotTaskListener,
                              SellPraloTaskListener, SellFinishedPraloTaskListener, GetCurrencyTaskListener,
                              GetResourceTaskListener, GetResourcePerSecondTaskListener,
                              ExampleTaskListener>();
}

// The five calls split the tutorial classes by subject: acting stages, narrators and comics,
// highlights, reminders, and level triggers.
void RegisterTutorialTypes() {
    Types::RegisterComponents<TutorialAutoUnlockSlotStage, TutorialClearBeltStage,
                              TutorialGrantCurrencyWithRevealStage, TutorialGrantResourcesStage,
                              TutorialInstantiateAssetStage, TutorialLockContentStage,
                              TutorialUnlockContentStage, TutorialSetPurchaseAmountStage,
                              TutorialSetTaskAmountStage, TutorialTaskLeftLabel>();
    Types::RegisterComponents<TutorialStageWithNarrators, PlayComicStage, ComicPicture,
                              TutorialTriggerCustomEventStage, TutorialMetaIntroDarkRoom>();
    Types::RegisterComponents<TutorialStageWithHighlightPralo, TutorialStageWithHighlightWithClickableArea,
                              TutorialStageWithHighlightWithIndicator, TutorialHighlightGeneratorGridItem,
                              TutorialHighlightMachine, TutorialHighlightSlot, TutorialUIContent,
                              TutorialUIContentButton>();
    // The reminders manager is a component of the scene as well as a singleton, so it is
    // registered like the targets that answer it through ShowReminderResponseReceived.
    Types::RegisterComponents<
        TutorialInteractionRemindersManager, TutorialInteractionsReminderStage, TutorialInteractionReminder,
        TutorialInteractionReminderGeneratorGridItem, TutorialInteractionReminderGeneratorSlotGridItem,
        TutorialRemoveInteractionReminderOnClick, TutorialRemoveInteractionReminderOnClickGridItem>();
    // The numbers belong to the class names and are not positions in the list: 05 is followed by
    // 08.
    Types::RegisterComponents<TutorialTrigger_01, TutorialTrigger_02, TutorialTrigger_03, TutorialTrigger_04,
                              TutorialTrigger_05, TutorialTrigger_08>();
}

}  // namespace

// RegisterGameTypes calls this last, after the types of the SDK and the factory. One call takes
// either components or records, so a topic with both, such as the animation sequences, appears in
// two places.
void RegisterMetaTypes() {
    RegisterTutorialTypes();
    // One line per topic.
    Types::RegisterComponents<NavigationHud, FirstNavigationButton, SecondNavigationButton,
                              WorkshopNavigationButton, LabNavigationButton, FifthNavigationButton>();
    Types::RegisterComponents<LiveButtons, LiveRewards, PraloShopGridItem, RewardTile, MailDialog, MailRow>();
    Types::RegisterComponents<EventDialog, EventMode>();
    Types::RegisterComponents<TopHud, PraloCurrencyLabel, PraloResourceLabel, MusicButton, AudioBusToggle>();
    Types::RegisterComponents<PanelManagerInstance, OpenPanel, DialogsTween, SettingsDialog, RateUsOffer,
                              HelpDialog, TriggerInfoBubble, PraloInfoBubbleDialog>();
    Types::RegisterComponents<RevealQueue, PraloRevealPanel, LootboxRevealAnimation,
                              MultiplePibblesLootboxRevealAnimation, LootboxGridItem, HsvFilter,
                              RevealSummaryAnimation, RevealSummaryPibbleIconGridItem>();
    // WelcomeBackDialog is both a Component and an IWelcomeBackView; it is as a Component that it
    // belongs in this list.
    Types::RegisterComponents<FlyingResourceHandler, FlyingResourceBehavior, WelcomeBackDialog>();
    Types::RegisterComponents<BounceRepeat, BounceUI, Rotate, ScaleRepeat, PreventScreenSleep,
                              MainTrackSound>();
    // Tasks have a helper of their own because they bring records as well as components.
    RegisterTaskKinds();
    Types::RegisterComponents<TaskBar, TaskGridItem, ProgressionBarDialog, PrestigeDialog>();
    // GetCurrency and GetResources are classes of their own, not the task kinds
    // GetCurrencyTaskModel and GetResourceTaskModel.
    Types::RegisterComponents<OpenCheatsDialog, TestLootbox, DeletePlayer, GetCurrency, GetResources>();
    Types::RegisterComponents<TimeTravelBeforeEnds, Timewarp>();
    // Entered by hand because the registered name, "PraloCheatsDialog", differs from the class
    // name, CheatsDialog; typeid ties the two together. The lambda makes a new dialog at each call
    // and passes ownership to its caller, and its declared return type converts the pointer to one
    // of the base, Component. Renaming the class must leave the string alone, or content that uses
    // the name would no longer find it.
    Types::AddComponent("PraloCheatsDialog", typeid(CheatsDialog),
                        []() -> std::unique_ptr<Component> { return std::make_unique<CheatsDialog>(); });
    // MetaAnimationSequenceManager is listed here as a component, while the models of its segments
    // go into the record call below.
    Types::RegisterComponents<MetaTasksManager, PraloInGameNotificationsManager, MetaScene,
                              MetaAnimationSequenceManager, MetaEmotesManager, MetaEmoteBubble,
                              MetaCharacterAnimationHandler, MetaTaskPanelButton, MetaTasksDialog,
                              MetaTaskGridItem, NarratorDialog>();
    // Kept apart from the task models because the string arguments hold for a whole call, and
    // GameModule is not among them here. Moving one of these into the task list would change the
    // module it is registered under.
    Types::RegisterRecords<MetaAnimationSequenceSegmentCharacterModel,
                           MetaAnimationSequenceSegmentDialogModel, MetaAnimationSequenceSegmentSceneModel>(
        "", "");
}
