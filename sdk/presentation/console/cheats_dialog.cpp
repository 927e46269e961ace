/*
 * Holds two parts of the cheat console. CheatsDialog fills its dropdowns from the managers that
 * exist, and its operations read the chosen entry or typed amount back and apply it. An optional
 * CheatsExtension adds currencies of its own and is told about skipped tutorials and time warps.
 * LogPanel folds and unfolds, and while open it refreshes the log text in a routine.
 */
#include "sdk/presentation/console/cheats_dialog.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_area.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/production/resource_generation_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/presentation/console/cheats_manager.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace TalwickSdk {

namespace {

// The dropdown lists these in the same order, and ApplyTimeScale uses the selected position as an
// index here.
constexpr std::array TimeScales{0.25F, 0.5F, 1.0F, 2.0F, 4.0F, 8.0F, 16.0F, 32.0F};

// Text that isn't a whole number counts as 0, which the callers turn away with their test for at
// least 1. Spaces around the number are dropped first, so " 25 " gives 25.
int AmountIn(const TextInput& input) {
    return ParseNumber<int>(Trim(input.GetText())).value_or(0);
}

// Going through std::invoke lets `name` be a member pointer, as for the tutorials, or a lambda, as
// for the time scales.
template <class Range, class F>
std::vector<std::string> NamesOf(const Range& range, F name) {
    std::vector<std::string> names;
    for (const auto& entry : range) names.push_back(std::invoke(name, entry));
    return names;
}

}  // namespace

void CheatsDialog::Describe(Fields& fields) {
    fields("CheatsExtension", CheatsExtension);
    fields("ReloadSceneOnSkip", ReloadSceneOnSkip);
    fields("TutorialsDropdowns", TutorialsDropdowns);
    fields("ResourcesDropdowns", ResourcesDropdowns);
    fields("ResourcesInputField", ResourcesInputField);
    fields("TimewarpInputField", TimewarpInputField);
    fields("ItemsDropdowns", ItemsDropdowns);
    fields("ItemsInputField", ItemsInputField);
    fields("TimeScalesDropdown", TimeScalesDropdown);
    fields.Operation("SkipAllTutorials", this, &CheatsDialog::SkipAllTutorials);
    fields.Operation("SkipTutorial", this, &CheatsDialog::SkipTutorial);
    fields.Operation("GiveResources", this, &CheatsDialog::GiveResources);
    fields.Operation("GiveItems", this, &CheatsDialog::GiveItems);
    fields.Operation("ApplyTimewarp", this, &CheatsDialog::ApplyTimewarp);
    fields.Operation("ApplyTimeScale", this, &CheatsDialog::ApplyTimeScale);
    fields.Operation("ResetTimeScale", this, &CheatsDialog::ResetTimeScale);
    fields.Operation("CloseCheats", this, &CheatsDialog::CloseCheats);
}

// A dropdown whose manager is absent is left as it is. The extension's GetResources is called
// before its Initialize, so it must be able to answer without it.
void CheatsDialog::Initialize() {
    if (const auto tutorials = TutorialsManager::Instance()) {
        TutorialsDropdowns->SetOptions(NamesOf(tutorials->Tutorials, &TutorialHandler::TutorialId));
    }
    std::vector<std::string> currencies =
        CheatsExtension ? CheatsExtension->GetResources() : std::vector<std::string>();
    // Offered first, and even when there is no extension.
    currencies.insert(currencies.begin(), "hard");
    ResourcesDropdowns->SetOptions(std::move(currencies));
    if (const auto items = ItemsManager::Instance()) {
        ItemsDropdowns->SetOptions(NamesOf(items->GetAllItems(), &BaseItemModel::ItemName));
    }
    TimeScalesDropdown->SetOptions(
        NamesOf(TimeScales, [](float scale) { return TextFormat::Single(scale); }));
    if (CheatsExtension) CheatsExtension->Initialize();
}

// The extension hears of each tutorial through Skip and then once of the whole. That last call and
// the reload happen even without a TutorialsManager.
void CheatsDialog::SkipAllTutorials() {
    if (const auto tutorials = TutorialsManager::Instance()) {
        for (const TutorialHandler& tutorial : tutorials->Tutorials) Skip(tutorial);
    }
    if (CheatsExtension) CheatsExtension->SkipAllTutorials();
    ReloadIfAsked();
}

// With nothing selected there is no reload either. An id that the manager doesn't know skips
// nothing, but the scene is still reloaded if the toggle is on.
void CheatsDialog::SkipTutorial() {
    const std::string id = TutorialsDropdowns->SelectedText();
    if (id.empty()) return;
    const auto tutorials = TutorialsManager::Instance();
    if (const TutorialHandler* tutorial = tutorials ? tutorials->GetTutorial(id) : nullptr) Skip(*tutorial);
    ReloadIfAsked();
}

// Uses the manager without a null check, so callers must have made sure that it exists. The
// extension is told afterwards, when the skip has been made.
void CheatsDialog::Skip(const TutorialHandler& tutorial) const {
    TutorialsManager::Instance()->SkipTutorial(tutorial.TutorialId);
    if (CheatsExtension) CheatsExtension->TutorialSkipped(tutorial);
}

/// The scene that is showing: the one before it may be the start-up's, which would not carry on from here.
void CheatsDialog::ReloadIfAsked() const {
    if (ReloadSceneOnSkip->IsOn()) TalwickSceneManager::LoadScene(TalwickSceneManager::GetActiveScene());
}

void CheatsDialog::GiveResources() {
    const int amount = AmountIn(*ResourcesInputField);
    if (amount >= 1)
        CurrencyTransaction(ResourcesDropdowns->SelectedText(), amount).ApplyTransaction("", true);
}

void CheatsDialog::GiveItems() {
    ItemTransaction grant;
    grant.ItemName = ItemsDropdowns->SelectedText();
    grant.Amount = AmountIn(*ItemsInputField);
    if (grant.Amount >= 1 && !grant.ItemName.empty()) grant.ApplyTransaction("", true);
}

// The extension is told only of a warp that was really applied; a duration below 1 or a missing
// manager ends the call before that.
void CheatsDialog::ApplyTimewarp() {
    const int duration = AmountIn(*TimewarpInputField);
    const auto production = ResourceGenerationManager::Instance();
    if (duration < 1 || !production) return;
    production->ApplyTimewarp(duration, /*displayPopup=*/true);
    if (CheatsExtension) CheatsExtension->ApplyTimeWarp(duration);
}

// Position 3, for example, sets a scale of 2. `at` throws for a position outside the array instead
// of reading past it.
void CheatsDialog::ApplyTimeScale() {
    Time::SetScale(TimeScales.at(TimeScalesDropdown->Value()));
}

void CheatsDialog::ResetTimeScale() {
    Time::SetScale(1);
}

void CheatsDialog::CloseCheats() {
    CheatsManager::Instance()->CloseConsole();
}

void LogPanel::Describe(Fields& fields) {
    fields("ConsoleLog", ConsoleLog);
    fields.Operation("OnToggleButtonClick", this, &LogPanel::OnToggleButtonClick);
}

// `open_` keeps its value while the panel is disabled, so a panel that was left open starts
// refreshing again, and a folded one starts nothing.
void LogPanel::OnEnable() {
    if (open_) StartRoutine(KeepUpToDate());
}

void LogPanel::OnToggleButtonClick() {
    constexpr float FoldedHeight = 80;
    open_ = !open_;
    GetRect()->SetOffsets(GetRect()->OffsetMin(), {0, open_ ? Canvas::Of(Owner())->Size().y : FoldedHeight});
    // Without this, unfolding again during the old routine's wait would leave two loops refreshing
    // the same text.
    StopRoutines();
    if (open_) StartRoutine(KeepUpToDate());
}

// Has no end of its own and runs until its routine is stopped. The panel may also sit outside a
// ScrollArea; then only the text is refreshed.
Routine LogPanel::KeepUpToDate() {
    // The newest lines are at the bottom: the view follows them unless it has been scrolled away.
    ScrollArea* view = ConsoleLog->Owner().GetInParents<ScrollArea>();
    for (bool first = true;; first = false) {
        // Has to be worked out before the new text is set, as longer text moves the bottom away.
        // With a MaxOffset of 300, a view at 299.5 is followed and one at 250 stays where the
        // reader left it. The first pass always goes to the bottom.
        const bool following = view != nullptr && (first || view->Offset().y >= view->MaxOffset().y - 1);
        ConsoleLog->SetText(CheatsManager::Instance()->Log());
        if (following) {
            // Once the layout has measured the new text.
            co_await NextFrame();
            view->SetOffset({0, view->MaxOffset().y});
        }
        co_await Seconds(5);
    }
}

}  // namespace TalwickSdk
