/*
 * Makes the factory's records and components known to the engine's type registry. The work is done
 * by one function, which keeps no state and names each class as a template argument, so the
 * includes above it have to supply every type in its lists. Records and components go through
 * different calls. Nothing here discovers a class by itself: the lists are kept by hand and grow
 * with the factory.
 */
#include "game/types.h"

#include "engine/core/types.h"
#include "game/factory/belt/belt_layout.h"
#include "game/factory/belt/fumbo_store.h"
#include "game/factory/belt/scanner_floating_text_manager.h"
#include "game/factory/belt/scenery.h"
#include "game/factory/camera/dynamic_camera_limits.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/camera/next_site_in_view.h"
#include "game/factory/camera/scene_raycaster.h"
#include "game/factory/formatters/pralo_format_helper.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/generators/pralo_idle_user_manager.h"
#include "game/factory/generators/pralo_resource_generator_manager.h"
#include "game/factory/helpers/pralo_floating_text.h"
#include "game/factory/helpers/small_behaviours.h"
#include "game/factory/interface/pralo_info_bubble_manager.h"
#include "game/factory/interface/pralo_panels_manager.h"
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "game/factory/items/items_prerequisites_manager.h"
#include "game/factory/items/pralo_item_transaction.h"
#include "game/factory/machines/conveyor_belt_machine.h"
#include "game/factory/machines/conveyor_belt_machine_slot.h"
#include "game/factory/machines/pralo_follow_bone.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/factory/pools/materials_manager.h"
#include "game/factory/pools/pools.h"
#include "game/factory/progression/pralo_soft_reset_manager.h"
#include "game/factory/progression/pralo_tasks_manager.h"
#include "game/factory/progression/pralo_tutorials_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/rows/generator_purchase_amount_handler.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "game/factory/rows/pralo_generator_slot_grid_item.h"
#include "game/factory/rows/pralo_generators_dialog.h"
#include "game/factory/rows/stay_by_the_belt.h"
#include "game/factory/startup/pralo_loading_screen_manager.h"
#include "game/factory/startup/startup_steps.h"
#include "game/factory/station_dialog/station_dialog.h"
#include "game/factory/station_dialog/station_open_button.h"
#include "game/prelude.h"

// To add a factory type, include its header above and put its name in the list for its topic. To
// remove or rename one, change both places, or the template arguments no longer compile.
void RegisterFactoryTypes() {
    // Plain data goes in this call, which also takes a string and the module. The component calls
    // below take no arguments, so a type moved between the two kinds needs more than a move of its
    // name.
    Types::RegisterRecords<GeneratorAutomatePrereq, PibbleUpgradeCost, PraloItemTransaction,
                           GeneratorSlotList>("", GameModule);

    // One line per topic.
    Types::RegisterComponents<ConveyorBelt, FumboStore, StorePackage, ScannerFloatingTextManager>();
    // Types such as StationPlace and SnapToGrid have no header of their own name in the includes.
    // They arrive through a header that holds several types, so an include that seems to match
    // nothing in the lists may still be needed.
    Types::RegisterComponents<BeltLayout, StationPlace, SnapToGrid, StandingGroup, FollowsBeltEnd>();
    Types::RegisterComponents<ConveyorBeltMachine, ConveyorBeltMachineSlot, PraloFollowBone>();
    Types::RegisterComponents<MainCamera, DynamicCameraLimits, SceneRaycaster, SceneClickableElement,
                              NextSiteInView>();
    Types::RegisterComponents<PraloCompanyLogoManager, PraloLoadingScreenManager, InstallationManager,
                              GameplayContentManager>();
    Types::RegisterComponents<PraloPlayerManager, PraloFormatHelper, ItemsPrerequisitesManager,
                              PibblesManager>();
    Types::RegisterComponents<PraloGeneratorManager, PraloIdleUserManager, PraloResourceGeneratorManager>();
    Types::RegisterComponents<ProgressionManager, PraloSoftResetManager, PraloTasksManager,
                              PraloTutorialsManager>();
    Types::RegisterComponents<GameplayPool, PoolUI, TutorialsPool, TutorialsPoolInstance, MaterialsManager>();
    Types::RegisterComponents<PraloPanelsManager, PraloInfoBubbleManager, TutorialUIContentManager>();
    Types::RegisterComponents<PraloGeneratorsDialog, PraloGeneratorGridItem, PraloGeneratorSlotGridItem,
                              GeneratorPurchaseAmountHandler, StayByTheBelt>();
    // StationOpenButton derives from Component, which is why it belongs in this kind of call and
    // not among the records.
    Types::RegisterComponents<StationDialog, StationOpenButton>();
    // These share no topic, so a small component that fits none of the lists above can go here.
    Types::RegisterComponents<Fumbo, PraloFloatingText, ParticleTweenLife, CopyPlayerId, DontDestroy>();
}
