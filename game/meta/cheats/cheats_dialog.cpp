/*
 * Opens the developer panel and carries out its commands on the game's managers. OpenCheatsDialog
 * watches the input and asks for the panel, Populate fills it before it shows, and OnEnable
 * records it in s_Shown and refreshes the player and the times. The level commands share
 * levelSelected_, which IncLevel and DecLevel move and CompleteLevel uses. The commands act
 * directly on the player's real progress, and two of them, SkipAllTutorials and LoadGame, end the
 * session.
 */
#include "game/meta/cheats/cheats_dialog.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/frame_rate.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/factory/player/current_mode.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/cheats/cheat_grants.h"
#include "game/meta/reveal/pralo_reveal_panel.h"
#include "game/meta/reveal/reward_utils.h"
#include "game/meta/task_bar/task_bar.h"
#include "game/meta/top_hud/top_hud.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"
#include "sdk/economy/generators/generator_manager.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/constants.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/tasks/tasks_manager.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace {

constexpr int PanelsManagerId = 2;
constexpr float SwipeLength = 500;
constexpr int MostUnits = 998;
constexpr const char* AllPibbles = "All";
constexpr std::string_view ProgressExtension = ".json";

// The position in this list is also the position in the table of modes in SwitchFPSCounter. Both
// need the same length, since the index wraps by this one and at() throws beyond the end of the
// other.
constexpr std::array FpsOptions{"FPS\nDisabled", "FPS\nBackground", "FPS\nMode 1", "FPS\nMode 2",
                                "FPS\nMode 3"};
// SwitchFPSLimit steps through these in order. The label shows any value that is not positive as
// the device's own rate.
constexpr std::array FpsLimits{-1, 30, 60, 200};

int CurrentLevel() {
    return ProgressionManager::Instance()->GetCurrentProgressionLevelNumber();
}

void BuyEveryStationUpTo(int units) {
    const auto stations = GeneratorManager::Instance();
    for (const auto& station : stations->GetGenerators()) {
        // Tops up and never sells. With a target of 998, a station with 300 units gets 698 more,
        // and one with 998 or more is left alone. With a target of 1, only stations without a unit
        // get one.
        const int missing = units - stations->GetGeneratorAmount(station->Name);
        if (missing > 0) stations->PurchaseGenerator(station->Name, missing, /*ignoreCost=*/true);
    }
}

void SkipKnownTutorials(std::initializer_list<const char*> ids) {
    for (const char* id : ids) {
        // An id that the current configuration lacks is passed over, so the lists of ids may name
        // more tutorials than exist.
        if (TutorialsManager::Instance()->GetTutorial(id) != nullptr)
            TutorialsManager::Instance()->SkipTutorial(id);
    }
}

std::shared_ptr<ITaskModel> ConfiguredTask(int id) {
    const TaskList& tasks = TasksManager::Instance()->TasksModel().Tasks;
    // The projection works on the list's pointers because std::invoke follows them to the member.
    // The result is null for an id without a configured task, and callers have to check for that.
    const auto found = std::ranges::find(tasks, id, &ITaskModel::TaskId);
    return found == tasks.end() ? nullptr : *found;
}

TransactionResultModel PayFor(const ITaskModel& task) {
    // A task without a reward gives an empty result, so callers can use the result without a
    // check.
    return task.Reward ? task.Reward->ApplyTransaction("", true) : TransactionResultModel();
}

/// Collects all of the quota but one.
void CollectTasksOf(const ProgressionModel& level) {
    int alreadyCollected = ProgressionManager::Instance()->GetTasksCompletedInThisLevel();
    // With a quota of 5 and 8 tasks this is 4, which leaves one for CompleteAllTasks to pay and
    // show. With a quota of 0 it is -1 and the loop does not run.
    const int count = std::min(level.MinAmountTasksNeeded - 1, static_cast<int>(level.TaskIds.size()));
    for (int index = 0; index < count; ++index) {
        const auto task = ConfiguredTask(level.TaskIds[index]);
        if (!task) continue;
        // While the count of collected tasks lasts, a task missing from the bar is taken to be one
        // of them and is not paid again. With 4 tasks to go through and 2 already collected, the
        // two inactive ones are passed over and the other two are paid.
        if (alreadyCollected > 0 && !TaskBar::Instance()->IsTaskActive(task->TaskId)) {
            --alreadyCollected;
            continue;
        }
        PayFor(*task);
        TaskBar::Instance()->TaskCollected(task);
        CurrentMode::IncrementCounter("TasksCompleted");
    }
}

/// Under the name of the class that calls it.
void LogInGreen(const std::string& text, LogHelper::Caller caller = LogHelper::Caller::current()) {
    LogHelper::Log("<color=green>" + text + "</color>", caller);
}

}  // namespace

void OpenCheatsDialog::OnUpdate() {
    // The keys are read as held, not as pressed, so without this check a held key would ask for
    // the panel again on each frame.
    if (CheatsDialog::Open()) return;
    const bool asked = Input::IsKeyHeld(Key::Backslash) || Input::IsKeyHeld(Key::BackQuote) ||
                       gesture_.GestureDestected(SwipeLength);
    if (!asked || SdkManager::Instance()->Configuration.Environment == "prod") return;
    // Populate is passed as a callback because the panel's object is only at hand once the panels'
    // side has it.
    PanelsEvents::ShowPanel("CheatsDialog", PanelBehavior::KeepInStack,
                            WithPanel<CheatsDialog>([](CheatsDialog& dialog) { dialog.Populate(); }), {},
                            PanelsManagerId);
}

bool CheatsDialog::Open() {
    // s_Shown is not cleared when the panel closes, so the second test is what tells a closed
    // panel from an open one.
    return s_Shown && s_Shown->IsActiveAndEnabled();
}

void CheatsDialog::Describe(Fields& fields) {
    fields("PlayerLabel", PlayerLabel);
    fields("TimeTravelLabel", TimeTravelLabel);
    fields("ServerDayTime", ServerDayTime);
    fields("FPSButtonText", FPSButtonText);
    fields("FPSLimitButtonText", FPSLimitButtonText);
    fields("LevelSelectionLabel", LevelSelectionLabel);
    fields("SavePopup", SavePopup);
    fields("LoadPopup", LoadPopup);
    fields("PibblesDialog", PibblesDialog);
    fields("SaveGameCustomNameInputField", SaveGameCustomNameInputField);
    fields("LoadGameDropdown", LoadGameDropdown);
    fields("PibblesDropdown", PibblesDropdown);
    fields.Operation("UnlockAllGenerators", this, &CheatsDialog::UnlockAllGenerators);
    fields.Operation("MaxAllGenerators", this, &CheatsDialog::MaxAllGenerators);
    fields.Operation("IncLevel", this, &CheatsDialog::IncLevel);
    fields.Operation("DecLevel", this, &CheatsDialog::DecLevel);
    fields.Operation("CompleteLevel", this, &CheatsDialog::CompleteLevel);
    fields.Operation("CompleteAllTasks", this, &CheatsDialog::CompleteAllTasks);
    fields.Operation("CompleteTask", this, &CheatsDialog::CompleteTask);
    fields.Operation("SkipAllTutorials", this, &CheatsDialog::SkipAllTutorials);
    fields.Operation("SkipLvl1", this, &CheatsDialog::SkipLvl1);
    fields.Operation("SkipLvl2", this, &CheatsDialog::SkipLvl2);
    fields.Operation("SwitchFPSCounter", this, &CheatsDialog::SwitchFPSCounter);
    fields.Operation("SwitchFPSLimit", this, &CheatsDialog::SwitchFPSLimit);
    fields.Operation("OpenSavePopup", this, &CheatsDialog::OpenSavePopup);
    fields.Operation("SaveGame", this, &CheatsDialog::SaveGame);
    fields.Operation("OpenLoadPopup", this, &CheatsDialog::OpenLoadPopup);
    fields.Operation("LoadGame", this, &CheatsDialog::LoadGame);
    fields.Operation("ClosePopups", this, &CheatsDialog::ClosePopups);
    fields.Operation("EnablePibblesDialog", this, &CheatsDialog::EnablePibblesDialog);
    fields.Operation("GrantPibbles", this, &CheatsDialog::GrantPibbles);
}

void CheatsDialog::Populate() {
    // Each opening starts again from the player's level, so a selection left from last time cannot
    // cause a jump.
    levelSelected_ = CurrentLevel();
    ShowLevel();
    if (!fpsCounter_) fpsCounter_ = Scenes::FindFirst<PerformanceOverlay>();
    // False applies the current option without moving to the next, which brings the overlay and
    // the button's text into line.
    SwitchFPSCounter(false);
    ShowFPSLimit();
    // The list of Pibbles is built on the first opening only, and later ones keep it along with
    // the player's choice.
    if (!PibblesDropdown->Options().empty()) return;

    std::vector<std::string> names{AllPibbles};
    for (const auto& item : ItemsManager::Instance()->GetAllItemsOfClass("Pibble"))
        names.push_back(item->ItemName);
    PibblesDropdown->SetOptions(std::move(names));
}

void CheatsDialog::OnEnable() {
    s_Shown = this;
    // A player who has never signed in has no id, and no empty line is left for one.
    const std::string& playerId = PlayerManager::Instance()->GetPlayerId();
    PlayerLabel->Owner().SetActive(!playerId.empty());
    PlayerLabel->SetText(playerId);
    ShowTimes();
    // A time travel made while the panel is open changes both lines, so they are written again
    // then.
    WhileEnabled(PlayerManager::OnTimeTravelApplied, &CheatsDialog::ShowTimes);
}

void CheatsDialog::ShowTimes() const {
    const std::int64_t travelled =
        PlayerManager::Instance()->GetTimer(TimersConstants::TIME_TRAVEL, GameModeConstants::MAIN_GAME);
    TimeTravelLabel->SetText("Time Travel: " + FormatHelper::Instance()->FormatTimer(travelled));
    ServerDayTime->SetText("Server time: " + TimeHelper::FormatDate(TimeHelper::GetTimeInServerDateTime(),
                                                                    "yyyy-MM-dd HH:mm:ss"));
}

void CheatsDialog::UnlockAllGenerators() {
    BuyEveryStationUpTo(1);
}

void CheatsDialog::MaxAllGenerators() {
    BuyEveryStationUpTo(MostUnits);
}

void CheatsDialog::IncLevel() {
    // The selection stays between the player's level and the last one. DecLevel keeps the lower
    // bound.
    if (levelSelected_ < ProgressionManager::Instance()->GetLastLevel()) ++levelSelected_;
    ShowLevel();
}

void CheatsDialog::DecLevel() {
    if (levelSelected_ > CurrentLevel()) --levelSelected_;
    ShowLevel();
}

void CheatsDialog::ShowLevel() const {
    // An empty label means that no jump is selected. At level 4, a selection of 4 shows nothing
    // and a selection of 5 shows "5".
    LevelSelectionLabel->SetText(levelSelected_ > CurrentLevel() ? std::to_string(levelSelected_) : "");
}

void CheatsDialog::CompleteLevel() {
    const int level = CurrentLevel();
    // The target has to be set before the tasks are completed below, since that is what offers the
    // advance.
    if (levelSelected_ > level) ProgressionManager::Instance()->SetLevelToJump(levelSelected_);
    if (level == 0) SkipLvl1();
    // Skips only the tutorials of levels that are left behind. From level 0 with 1 selected, just
    // the first set goes; with 2 selected, both go; from level 1, just the second.
    if (level == 1 || (level == 0 && levelSelected_ > 1)) SkipLvl2();
    CompleteAllTasks();
}

void CheatsDialog::CompleteAllTasks() {
    const ProgressionModel* level = ProgressionManager::Instance()->GetCurrentProgressionModel();
    // Besides skipping levels without tasks, this makes the call to back() below valid.
    if (level == nullptr || level->TaskIds.empty()) return;
    for (GameObject* listener : TasksManager::Instance()->Owner().Children()) listener->DestroyNow();
    CollectTasksOf(*level);

    const auto last = ConfiguredTask(level->TaskIds.back());
    if (!last) return;
    // Only the last task's reward is shown. Those paid in CollectTasksOf are granted without a
    // panel, so the player sees one reveal and not a row of them.
    RewardUtils::ShowRevealPanel(PayFor(*last), {}, PanelBehavior::KeepInStack);
    // This only brings up the means to advance; the level itself does not change here.
    TopHud::Instance()->AdvanceLevelStub->SetActive(true);
}

void CheatsDialog::CompleteTask(int slotIndex) {
    TaskBar* bar = TaskBar::Instance();
    for (TaskGridItem* card : bar->TasksGridItems) {
        const auto task = card->TaskModel();
        // The slot is the card's place among its siblings in the scene, which need not match its
        // place in TasksGridItems. Cards without a task are skipped.
        if (!task || card->Owner().SiblingIndex() != slotIndex) continue;
        // Fills the task's progress and redraws the card. No reward is paid here, so the task is
        // still there to be collected.
        task->Amount = task->Objective;
        card->PopulateTaskGridItem(task, bar);
    }
}

void CheatsDialog::SkipAllTutorials() {
    const auto tutorials = TutorialsManager::Instance();
    for (const TutorialHandler& tutorial : tutorials->Tutorials) {
        tutorials->SkipTutorial(tutorial.TutorialId);
        LogHelper::Log("Tutorial skiped: " + tutorial.TutorialId);
    }
    Platform::Device::Quit();
}

void CheatsDialog::SkipLvl1() {
    SkipKnownTutorials({"01_FTUE", "01_FTUE_2", "01_FTUE_3", "04_Pibbles", "02_Storage", "05_Ads", "11_Shop",
                        "07_Decorations", "07_Decorations_2", "08_ManagerSkills", "09_TaskProgression",
                        "10_Offline", "12_LTE"});
    // Records the starter pack's popup as shown, both in its counter and with the server's present
    // time, as if the player had just seen it.
    CurrentMode::IncrementCounter(TextFormat::Format(CountersConstants::POPUP_SHOWN, "starter_pack"));
    PlayerManager::Instance()->SetTimer(TextFormat::Format(TimersConstants::POPUP_LAST_SHOWN, "starter_pack"),
                                        TimeHelper::GetTimeInServer(), GameModeManager::CurrentGameMode(),
                                        false);
}

void CheatsDialog::SkipLvl2() {
    SkipKnownTutorials({"06_MapAppointments"});
}

void CheatsDialog::SwitchFPSCounter(bool increase) {
    using enum PerformanceOverlay::OperationMode;
    if (!fpsCounter_) return;
    if (increase) fpsOptionIndex_ = (fpsOptionIndex_ + 1) % static_cast<int>(FpsOptions.size());
    // The last three options share a mode and differ in the lines below: option 2 is plain, option
    // 3 adds memory and option 4 adds the device as well. The next step wraps to 0, which is off.
    fpsCounter_->Mode = std::array{Off, Background, Normal, Normal, Normal}.at(fpsOptionIndex_);
    fpsCounter_->ShowMemory = fpsOptionIndex_ >= 3;
    fpsCounter_->ShowDevice = fpsOptionIndex_ >= 4;
    FPSButtonText->SetText(FpsOptions.at(fpsOptionIndex_));
}

void CheatsDialog::SwitchFPSLimit() {
    // The index starts at 0, which stands for no limit, so the first press gives 30, then 60, 200
    // and back to -1.
    fpsLimitIndex_ = (fpsLimitIndex_ + 1) % static_cast<int>(FpsLimits.size());
    FrameRate::Current().Forced = FpsLimits.at(fpsLimitIndex_);
    ShowFPSLimit();
}

void CheatsDialog::ShowFPSLimit() const {
    // Reads the limit in force and not fpsLimitIndex_, so the text is right even if the limit was
    // set elsewhere.
    const int limit = FrameRate::Current().Forced;
    FPSLimitButtonText->SetText(limit > 0 ? fmt::format("FPS Limit\n{}", limit) : "FPS Limit\nDevice");
}

void CheatsDialog::OpenSavePopup() {
    SavePopup->SetActive(true);
}

void CheatsDialog::SaveGame() {
    std::string name = SaveGameCustomNameInputField->GetText();
    // A blank name, or one the storage cannot use, is replaced by the local time. Dots separate
    // the hours, minutes and seconds because a colon is not allowed in file names on every
    // platform.
    if (Trim(name).empty() || !Platform::Storage::IsValidFileName(name)) {
        const DateTime now = TimeHelper::FromUnixTime(Truncate<std::int64_t>(Time::Utc()));
        name = TimeHelper::FormatDate(TimeHelper::ToLocal(now), "yyyy.MM.dd HH.mm.ss");
    }
    // A failed save leaves no message, so the green line appears only for a file that was written.
    if (!PlayerManager::Instance()->GenerateProgressFile(name)) return;
    LogInGreen(fmt::format("Saved as '{}/Savefiles/{}.json'.", Platform::Storage::Location(), name));
}

void CheatsDialog::OpenLoadPopup() {
    // The list is read anew each time, so a save made a moment ago is in it.
    std::vector<std::string> names;
    for (const std::string& file : Platform::Storage::ListFiles("Savefiles")) {
        // Other files are left out, and the ending is cut off because the name is what loading
        // expects: "garden.json" is listed as "garden".
        if (file.ends_with(ProgressExtension))
            names.push_back(file.substr(0, file.size() - ProgressExtension.size()));
    }
    LoadGameDropdown->SetOptions(std::move(names));
    LoadPopup->SetActive(true);
}

void CheatsDialog::LoadGame() {
    const std::string name = LoadGameDropdown->SelectedText();
    // Nothing is selected when there are no saves, and then there is nothing to load.
    if (name.empty()) return;
    LogInGreen("Loading '" + name + "'!");
    PlayerManager::Instance()->LoadProgressFile(name);
}

void CheatsDialog::ClosePopups() {
    SavePopup->SetActive(false);
    LoadPopup->SetActive(false);
}

void CheatsDialog::EnablePibblesDialog(bool value) {
    PibblesDialog->SetActive(value);
}

void CheatsDialog::GrantPibbles(int amount) {
    const std::string selected = PibblesDropdown->SelectedText();
    for (const auto& item : ItemsManager::Instance()->GetAllItemsOfClass("Pibble")) {
        // "All" is an entry of the list and not an item, so it is compared apart from the names.
        // Each matching Pibble gets the full amount, not a share of it.
        if (selected == AllPibbles || selected == item->ItemName)
            CheatGrants::Item(item->ItemName, amount, "CheatsDialog");
    }
}
