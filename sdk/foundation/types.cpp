/*
 * Hands the foundation's component and prerequisite types to the Types registry, in one function
 * that takes no input and keeps no state. The types travel as template arguments, so no object of
 * theirs is made here. Components and records go through different calls, and only the records
 * come with strings.
 */
#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/analytics/fps_counter.h"
#include "sdk/foundation/authentication/authentication_manager.h"
#include "sdk/foundation/backend/asset_key_manager.h"
#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/configuration/default_installer.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/helpers/error_report_manager.h"
#include "sdk/foundation/leagues/league_manager.h"
#include "sdk/foundation/player/player_loaders.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/player/time_travel.h"
#include "sdk/foundation/pool/object_pool.h"
#include "sdk/foundation/prerequisites/prerequisites.h"
#include "sdk/foundation/progress/progress_manager.h"
#include "sdk/foundation/rate_us/rate_us_manager.h"
#include "sdk/foundation/scenes/company_logo_manager.h"
#include "sdk/foundation/scenes/loading_screen_manager.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/foundation/title/title_manager.h"

namespace TalwickSdk {

void RegisterFoundationTypes() {
    Types::RegisterComponents<DependencyManager, SdkManager, DefaultInstaller, ErrorReportManager>();
    Types::RegisterComponents<AnalyticsManager, FpsCounter>();
    // No include above bears the name of SocialManager. Its declaration comes in through another
    // header, so dropping an include that looks unused can break this line.
    Types::RegisterComponents<BackendManager, AssetKeyManager, AuthenticationManager, SocialManager>();
    Types::RegisterComponents<RateUsManager, ProgressManager, LeagueManager>();
    // The two loaders are separate types because they belong to different points of the startup:
    // one before configuration is read, the other after the backend step.
    Types::RegisterComponents<TitleManager, LocalTitleDataLoader, ServerTitleDataLoader>();
    Types::RegisterComponents<PlayerManager, LocalPlayerLoader, ServerPlayerLoader, PlayerItemsLoader>();
    Types::RegisterComponents<TimeTravelButton, TimeTravelLabel>();
    Types::RegisterComponents<FormatHelper, ObjectPool>();
    Types::RegisterComponents<LoadingScreenManager, CompanyLogoManager>();
    // Both strings apply to the whole list, so a record that needs other ones needs a call of its
    // own.
    Types::RegisterRecords<IdleLevelPrereq, CounterPrereq, CurrencyPrereq, FlagPrereq, GameModePrereq,
                           LastSceneLoadedPrereq, StartTimerPrereq, TimerPrereq, TimePrereq,
                           SubscriptionPrereq, TutorialFinishedPrereq>("TalwickSdk.", "TalwickSdk");
}

}  // namespace TalwickSdk
