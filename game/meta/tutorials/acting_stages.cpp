/*
 * Carries out tutorial steps that act on the game without waiting for the player, apart from the
 * currency reveal. A stage's settings are exposed through Describe, StageShown applies them
 * through the game's managers, and HandleStageCompletion follows once the act is done. The label
 * at the end is a plain component that reads the active tasks and changes nothing in them.
 */
#include "game/meta/tutorials/acting_stages.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "game/factory/pools/pools.h"
#include "game/factory/rows/generator_purchase_amount_handler.h"
#include "game/meta/reveal/reward_utils.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/foundation/tasks/tasks_manager.h"
#include "sdk/presentation/localization/localization.h"

namespace {

// The switch has no default, so a value outside the enum falls through to the throw instead of
// returning an empty pool.
Ref<ObjectPool> PoolOf(TutorialInstantiateAssetStage::PoolType type) {
    using enum TutorialInstantiateAssetStage::PoolType;
    switch (type) {
        case UI:
            return PoolUI::Pool();
        case GAMEPLAY:
            return GameplayPool::Pool();
        case TUTORIAL:
            return TutorialsPoolInstance::Instance()->TutorialsPool;
    }
    throw std::out_of_range("There is no such pool");
}

}  // namespace

void TutorialAutoUnlockSlotStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("GeneratorName", GeneratorName);
}

void TutorialAutoUnlockSlotStage::StageShown() {
    PraloGeneratorManager::Instance()->UnlockGeneratorSlot(GeneratorName);
    HandleStageCompletion();
}

void TutorialClearBeltStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("IncludeSlots", IncludeSlots);
}

void TutorialClearBeltStage::StageShown() {
    ConveyorBelt::Instance()->ClearActiveBelt(IncludeSlots);
    HandleStageCompletion();
}

void TutorialGrantCurrencyWithRevealStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("CurrencyKey", CurrencyKey);
    fields("Amount", Amount);
    fields("Mode", Mode);
}

void TutorialGrantCurrencyWithRevealStage::StageShown() {
    int amount = Amount;
    // Turns the wanted minimum into the missing part: with a minimum of 50 and a balance of 30, 20
    // are granted; with a balance of 60 the result is -10.
    if (Mode == GrantMode::ENSURE_MINIMUM) {
        amount -=
            PlayerManager::Instance()->GetCurrencyBalance(CurrencyKey, GameModeManager::CurrentGameMode());
    }
    // Nothing to grant means no panel, and without a panel no callback would complete the stage.
    if (amount <= 0) return HandleStageCompletion();

    // The currency is paid before the panel opens, so the reveal only presents what the player
    // already has. The stage's own name goes with the transaction.
    const TransactionResultModel granted =
        CurrencyTransaction(CurrencyKey, amount).ApplyTransaction(model_->Name, true);
    RewardUtils::ShowRevealPanel(granted, Guarded([this] { HandleStageCompletion(); }),
                                 PanelBehavior::ClearStack);
}

void TutorialGrantResourcesStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("ResourceKey", ResourceKey);
    fields("Amount", Amount);
    fields("Mode", Mode);
}

void TutorialGrantResourcesStage::StageShown() {
    const auto resources = ResourceManager::Instance();
    // GRANT adds the full amount each time it runs. Otherwise only the gap is filled: with 100
    // wanted and 40 held, 60 are added; with 120 held, nothing is, and the stage still completes.
    if (Mode == GrantMode::GRANT) {
        resources->ModifyResource(ResourceKey, Amount, true);
    } else if (const double missing = Amount - resources->GetResourceAmount(ResourceKey); missing > 0) {
        resources->ModifyResource(ResourceKey, missing, true);
    }
    HandleStageCompletion();
}

void TutorialInstantiateAssetStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("AssetName", AssetName);
    fields("Pool", Pool);
}

void TutorialInstantiateAssetStage::StageShown() {
    // A pool that returns no object does not hold up the tutorial; the stage completes without it.
    if (GameObject* instance = PoolOf(Pool)->GetObjectForType(AssetName, nullptr)) instance->SetActive(true);
    HandleStageCompletion();
}

void TutorialLockContentStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("ContentKey", ContentKey);
}

void TutorialLockContentStage::StageShown() {
    // Sets a state rather than flipping it, so locking the same key twice leaves it locked.
    TutorialUIContentManager::Instance()->SetContentActive(ContentKey, false);
    HandleStageCompletion();
}

void TutorialUnlockContentStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("ContentKey", ContentKey);
}

void TutorialUnlockContentStage::StageShown() {
    TutorialUIContentManager::Instance()->SetContentActive(ContentKey, true);
    HandleStageCompletion();
}

void TutorialSetPurchaseAmountStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("Amount", Amount);
}

void TutorialSetPurchaseAmountStage::StageShown() {
    const auto purchase = GeneratorPurchaseAmountHandler::Instance();
    const int wanted = Amount == PurchaseAmount::ONE ? 1 : GeneratorPurchaseAmountHandler::MAX_RANK;
    // The amount is changed by a toggle, so it must be compared first: toggling when it is already
    // right would switch away from it. One toggle is expected to lead from 1 to MAX_RANK or back.
    if (purchase->GetPurchaseAmount() != wanted) purchase->ToggleAmount();
    HandleStageCompletion();
}

void TutorialSetTaskAmountStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("TaskId", TaskId);
    fields("Amount", Amount);
}

void TutorialSetTaskAmountStage::StageShown() {
    const TaskList& active = TasksManager::Instance()->ActiveTasks();
    // The search compares the TaskId of the entries. A task that is not active, because it was
    // collected for example, is not found.
    if (const auto found = std::ranges::find(active, TaskId, &ITaskModel::TaskId); found != active.end()) {
        // A reference to the live task, so the write below takes effect at once. With an objective
        // of 10 and an Amount of -1 the target is 9: a player at 4 is raised to 9, and one at 10
        // stays there.
        ITaskModel& task = **found;
        // A lesson begun again after a restart must not take back what the player has done since.
        task.Amount = std::max(task.Amount, Amount >= 0 ? Amount : task.Objective + Amount);
        // Amount was written directly, so the change has to be announced here for listeners to
        // learn of it.
        TasksManager::OnTaskAmountChanged.Raise(TaskId);
    } else {
        // A missing task is only logged; the stage completes all the same, so the tutorial goes
        // on.
        Log::Info("TutorialSetTaskAmountStage :: Active task '{} not found. Amount not set!", TaskId);
    }
    HandleStageCompletion();
}

void TutorialTaskLeftLabel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("TaskId", TaskId);
    fields("Key", Key);
    fields("LastKey", LastKey);
}

// The text is worked out on enabling and whenever the localization changes, not as the task
// advances.
void TutorialTaskLeftLabel::OnEnable() {
    Localize();
    WhileEnabled(Localization::onLocalize, &TutorialTaskLeftLabel::Localize);
}

void TutorialTaskLeftLabel::Localize() const {
    Text* label = Owner().Get<Text>();
    const TaskList& active = TasksManager::Instance()->ActiveTasks();
    const auto found = std::ranges::find(active, TaskId, &ITaskModel::TaskId);
    // The old text stays if there is no Text, no such active task or no localization data yet. In
    // the last case onLocalize gives another chance.
    if (label == nullptr || found == active.end() || !Localization::HasData()) return;
    // Rounds up, so a part of a step still counts as one: 5 less 2.5 leaves 3. A result of 1 or
    // below takes LastKey, which also covers a task that is already full.
    const auto left = static_cast<long long>(std::ceil((*found)->Objective - (*found)->Amount));
    label->SetText(left > 1 ? Localization::Format(Key, left) : Localization::Get(LastKey));
}
