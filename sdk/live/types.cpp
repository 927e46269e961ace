/*
 * Registers the component and record types of the live features with the Types registry, in one
 * function that names them as template arguments. Everything goes in as a component except the
 * four shop timers, which are records and take two strings as well.
 */
#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/live/calendar/calendar_dialog.h"
#include "sdk/live/calendar/calendar_grid_items.h"
#include "sdk/live/calendar/calendar_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/live/mail/mail_manager.h"
#include "sdk/live/notifications/local_notifications_manager.h"
#include "sdk/live/shop/sandbox_store_sheet.h"
#include "sdk/live/shop/shop_grid_item.h"
#include "sdk/live/shop/shop_manager.h"
#include "sdk/live/shop/shop_placement.h"
#include "sdk/live/shop/shop_sections.h"
#include "sdk/live/shop/shop_timers.h"

namespace TalwickSdk {

// A type missing from these lists is not registered here, and the compiler does not point it out,
// so a new one has to be added by hand.
void RegisterLiveTypes() {
    Types::RegisterComponents<LimitedTimeEventsManager>();
    Types::RegisterComponents<LocalNotificationsManager, PushNotificationsManager>();
    Types::RegisterRecords<ShopTimer, DaytimeShopTimer, PurchaseItemShopTimer, PurchaseSectionShopTimer>(
        "TalwickSdk.Backend.", "TalwickSdk");
    Types::RegisterComponents<ShopManager, ShopPlacement, ShopDialog, ShopGridItem, SandboxStoreSheet>();
    Types::RegisterComponents<ShopSection, CarouselShopSection, FeaturedSection, MultipleShopSection,
                              ShopDotButton>();
    Types::RegisterComponents<CalendarManager, CalendarButton, CalendarDialog, CalendarCourseGridItem,
                              CalendarRewardGridItem>();
    Types::RegisterComponents<MailManager>();
}

}  // namespace TalwickSdk
