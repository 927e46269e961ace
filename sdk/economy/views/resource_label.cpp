/*
 * Writes a resource's formatted balance into the Text on the same object. Enabling starts the
 * label at once if the resources are loaded; otherwise CheckLoader starts it when their loader
 * finishes. From then on balance changes reach UpdateLabel, which skips those of other resources.
 */
#include "sdk/economy/views/resource_label.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/startup/dependency_manager.h"

namespace TalwickSdk {

void ResourceLabel::Describe(Fields& fields) {
    fields("ResourceKey", ResourceKey);
    fields("NumberFormatterName", NumberFormatterName);
    fields("ShowCurrencyIcon", ShowCurrencyIcon);
}

void ResourceLabel::OnEnable() {
    WhileEnabled(DependencyManager::OnSomethingFinished, &ResourceLabel::CheckLoader);
    if (const auto resources = ResourceManager::Instance(); resources && resources->IsLoaded) Initialize();
}

void ResourceLabel::CheckLoader(const std::string& loader) {
    if (const auto resources = ResourceManager::Instance(); resources && resources->Id == loader)
        Initialize();
}

// Can run on more than one enable, so the text is refreshed first and the subscription is made
// only if none is active; a second one would write each change twice.
void ResourceLabel::Initialize() {
    UpdateLabel(ResourceKey, 0);
    if (balanceChanges_.IsActive()) return;
    balanceChanges_ = WhileAlive(ResourceManager::OnResourceBalanceChanged, &ResourceLabel::UpdateLabel);
}

// The reported amount is not used: the balance is read anew from the manager, which is why
// Initialize can pass 0.
void ResourceLabel::UpdateLabel(const std::string& resourceName, double /*amount*/) {
    if (resourceName != ResourceKey) return;

    const double balance = ResourceManager::Instance()->GetResourceAmount(ResourceKey);
    const std::string number = FormatHelper::Instance()->FormatNumber(balance, NumberFormatterName);
    Ref(Owner().Get<Text>())
        ->SetText(ShowCurrencyIcon ? fmt::format(R"(<sprite name="{}">{})", ResourceKey, number) : number);
}

}  // namespace TalwickSdk
