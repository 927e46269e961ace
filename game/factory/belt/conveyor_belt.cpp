/*
 * Runs a level's belt over cells, station places and store stops that must be filled in before
 * Initialize. Initialize puts a machine on each station, sets how far the belt reaches and then
 * listens: a purchase can lengthen the belt and move the scanner and store, and a pushed product
 * joins products_. Each update moves those products towards their next cell. On arrival a product
 * enters the store at the end, goes into a slot that accepts it, or stays on the belt and is sold
 * if the scanner stands there. lastActiveBellSlotIndex_ is the belt's current end and ScannerIndex
 * the cell of the sale.
 */
#include "game/factory/belt/conveyor_belt.h"

#include <algorithm>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/factory/belt/fumbo_store.h"
#include "game/factory/belt/scanner_floating_text_manager.h"
#include "game/factory/belt/scenery.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/generators/pralo_resource_generator_manager.h"
#include "game/factory/helpers/behaviour_extension.h"
#include "game/factory/machines/conveyor_belt_machine.h"
#include "game/factory/machines/conveyor_belt_machine_slot.h"
#include "game/factory/player/current_mode.h"
#include "game/factory/pools/pools.h"
#include "game/factory/progression/progression_keys.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/startup/pralo_loading_screen_manager.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/foundation/startup/dependency_manager.h"

namespace {

constexpr float ArrivalDistance = 0.01F;
/// A tread's scroll speed for each unit of the belt's.
constexpr float ShortScrollFactor = 3.77F;
constexpr float LongScrollFactor = 2.5F;
/// A level with a renovation opens on the house, and the floor must not flash up before it.
constexpr int FramesToOpenRenovation = 4;
/// The floor is drawn once under the loading screen, so that its pictures are made before it shows.
constexpr int FramesToPrepareTheFloor = 2;

// Lands exactly on the goal when the step reaches it, which also avoids dividing by a distance of
// 0. From 4 away, a step of 1 goes a quarter of the way.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step ? to : Lerp(from, to, step / distance);
}

const ProgressionModel& CurrentLevel() {
    const ProgressionModel* level = ProgressionManager::Instance()->GetCurrentProgressionModel();
    if (level == nullptr) throw ContentError("ConveyorBelt :: The current level has no progression row");
    return *level;
}

}  // namespace

// Takes the position by value, so that a caller may pass that of the very object which goes back
// to the pool here.
void ConveyorBelt::Product::ShowAs(const std::string& objectName, Vec2 position) {
    ReturnObject();
    GameObject& object = TakeFromPool(objectName, ConveyorBelt::Instance()->Owner());
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalDepth(PRODUCT_Z_POSITION);
    SceneObject = &object;
    SpriteRenderer = object.GetInChildren<Engine::SpriteRenderer>();
}

// Does nothing more when called twice. The empty SceneObject is also the sign by which OnUpdate
// skips a product cleared during its pass.
void ConveyorBelt::Product::ReturnObject() {
    if (SceneObject) GameplayPool::Pool()->PoolObject(SceneObject);
    SceneObject = nullptr;
    SpriteRenderer = nullptr;
}

void ConveyorBelt::ConveyorBeltMachineSlotData::Describe(Fields& fields) {
    fields("BeltIndex", BeltIndex);
    fields("SlotTransform", SlotTransform);
}

void ConveyorBelt::ConveyorBeltMachineData::Describe(Fields& fields) {
    fields("OriginReferencePosition", OriginReferencePosition);
    fields("MachinePosition", MachinePosition);
    fields("PibblePosition", PibblePosition);
    fields("SlotsPlatformPosition", SlotsPlatformPosition);
    fields("Slots", Slots);
}

void ConveyorBelt::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Scanner", Scanner);
    fields("ScannerSkeleton", ScannerSkeleton);
}

GameObject& ConveyorBelt::TakeFromPool(const std::string& name, GameObject& parent) {
    GameObject* object = GameplayPool::Pool()->GetObjectForType(name, &parent);
    if (object == nullptr) throw ContentError("The gameplay pool has no \"" + name + "\"");
    // A pooled object may still have the transform of its last use, so it is reset, and before the
    // object is activated.
    object->GetTransform().SetLocalPosition({});
    object->GetTransform().SetLocalScale(1);
    object->GetTransform().SetLocalDepth(0);
    object->SetActive(true);
    return *object;
}

void ConveyorBelt::OnStart() {
    const auto loader = DependencyManager::Instance();
    if (!loader || loader->ThingsToLoad.empty()) return Initialize();
    waitForLoader_ = WhileAlive(DependencyManager::OnEverythingLoaded, &ConveyorBelt::Initialize);
}

void ConveyorBelt::Initialize() {
    // A second call would add the machines and listeners again.
    if (initialized_) return;
    SetEnabled(true);
    HideLoadingScreen();
    waitForLoader_.Cancel();
    BeltSpeed = CurrentLevel().BeltSpeed;

    // The order matters: the length is worked out from the names that InstantiateMachines gives
    // the stations, and the store stands on the end that the length sets.
    InstantiateMachines();
    UpdateConveyorBeltLength();
    InstantiateFumboStore();

    WhileAlive(PraloResourceGeneratorManager::OnGeneratorSlotCollected, &ConveyorBelt::CycleCompleted);
    WhileAlive(ConveyorBeltMachineSlot::OnProductPushed, &ConveyorBelt::ProductPushed);
    WhileAlive(GeneratorManager::OnGeneratorFirstPurchase, &ConveyorBelt::StationBought);
    WhileAlive(PraloGeneratorManager::OnConveyorBeltGeneratorSlotUnlocked, &ConveyorBelt::SlotUnlocked);
    WhileAlive(ProgressionManager::OnAdvanceNextLevelStarted, [this] { SetEnabled(false); });
    initialized_ = true;
    OnBeltInitialized.Raise();
    if (const auto texts = ScannerFloatingTextManager::Instance()) texts->Initialize();
}

void ConveyorBelt::HideLoadingScreen() {
    const auto renovation = MetaTasksManager::Instance();
    const auto hide = [] {
        if (const auto screen = PraloLoadingScreenManager::Instance()) screen->ToggleBackground(false);
    };
    BehaviourExtension::DelayedCallInFrames(
        this, hide,
        renovation && renovation->IsMetaActive() ? FramesToOpenRenovation : FramesToPrepareTheFloor);
}

// Null for a name with no station here. The pointer goes into MachinesData, so it may not outlast
// a resize of that list.
ConveyorBelt::ConveyorBeltMachineData* ConveyorBelt::GetMachineData(const std::string& generator) {
    const auto place = std::ranges::find(MachinesData, generator, &ConveyorBeltMachineData::GeneratorName);
    return place != MachinesData.end() ? &*place : nullptr;
}

ConveyorBeltMachine* ConveyorBelt::GetMachineByName(const std::string& generator) {
    const ConveyorBeltMachineData* place = GetMachineData(generator);
    return place != nullptr ? place->Machine.Get() : nullptr;
}

int ConveyorBelt::GetMachineMaxSlots(const std::string& generator) {
    const ConveyorBeltMachineModel* row = PraloGeneratorManager::Instance()->GetMachineModel(generator);
    return row != nullptr ? row->SlotsCount : 0;
}

// Laying the level out.

void ConveyorBelt::InstantiateMachines() {
    const int level = ProgressionManager::Instance()->GetCurrentProgressionLevelNumber();
    std::vector<const ConveyorBeltMachineModel*> rows;
    for (const ConveyorBeltMachineModel& row : PraloGeneratorManager::Instance()->MachineModels) {
        if (row.Level == level) rows.push_back(&row);
    }
    if (rows.size() > MachinesData.size()) {
        throw ContentError(
            fmt::format("{} has {} places for {} stations", Owner().Name, MachinesData.size(), rows.size()));
    }
    // Places beyond the level's stations are dropped from the end: 6 places and 4 rows leave the
    // first 4. Their store stops stay in ShopConnectionIndexes.
    MachinesData.resize(rows.size());
    for (ConveyorBeltMachineData& place : MachinesData) {
        // Index is the station's order along the belt, so the level's first row goes to the lowest
        // station, the second to the next.
        const ConveyorBeltMachineModel& row = *rows.at(place.Index);
        place.GeneratorName = row.Generator;
        place.Machine =
            TakeFromPool(row.PrefabName, place.MachinePosition->Owner()).Get<ConveyorBeltMachine>();
        place.Machine->Populate(row, place);
    }
}

void ConveyorBelt::UpdateMachine(ConveyorBeltMachineData& place) {
    place.Machine->Populate(*PraloGeneratorManager::Instance()->GetMachineModel(place.GeneratorName), place);
}

// The belt reaches far enough for the next station to unlock, or for the last one unlocked when
// none is left. It ends on a store stop, so there must be at least one stop, and they must be in
// rising order.
void ConveyorBelt::UpdateConveyorBeltLength() {
    const auto stations = PraloGeneratorManager::Instance();
    auto reference = stations->GetNextGeneratorToUnlock();
    if (!reference) reference = stations->GetLastGeneratorUnlocked();

    // The cap at the last stop keeps lower_bound from running off the list. With stops at 9, 17
    // and 25 and a need of 14, the belt ends at 17.
    const int needed =
        std::min(LastSlotCell(reference.get()) + SCANNER_BELT_OFFSET, ShopConnectionIndexes.back());
    lastActiveBellSlotIndex_ = *std::ranges::lower_bound(ShopConnectionIndexes, needed);
    for (int cell = 0; cell < std::ssize(BeltCells); ++cell) {
        BeltCells[cell].CellTransform->Owner().SetActive(cell <= lastActiveBellSlotIndex_);
    }
    const Vec2 end = CellPosition(lastActiveBellSlotIndex_);
    // Empty on the first call, from Initialize; InstantiateFumboStore then places the store
    // itself.
    if (fumboStore_) StandAt(fumboStore_->GetTransform(), end);
    UpdateScannerPosition();
    OnLengthChanged.Raise(end);
}

void ConveyorBelt::InstantiateFumboStore() {
    fumboStore_ = TakeFromPool("Store_" + CurrentLevel().World, Owner()).Get<FumboStore>();
    StandAt(fumboStore_->GetTransform(), CellPosition(lastActiveBellSlotIndex_));
    fumboStore_->Initialize(CurrentLevel().World);
}

void ConveyorBelt::UpdateScannerPosition() {
    const auto lastBought = PraloGeneratorManager::Instance()->GetLastGeneratorUnlocked();
    const int lastSlot =
        lastBought ? LastSlotCell(lastBought.get()) : MachinesData.at(0).Slots.back().BeltIndex;
    // At least one cell before the end, because Arrive gives a product at the end to the store
    // without selling it.
    SetScannerPosition(std::min(lastSlot + SCANNER_BELT_OFFSET, lastActiveBellSlotIndex_ - 1));
    // The speed changes at the scanner, so the treads must be set again when it moves.
    UpdateBeltSpeed();
}

void ConveyorBelt::SetScannerPosition(int cell) {
    ScannerIndex = cell;
    StandAt(*Scanner, CellPosition(cell));
    Scanner->SetLocalScale({BeltCells[cell].Orientation ? -1 : 1, 1});
}

void ConveyorBelt::UpdateBeltSpeed() {
    for (const Belt& piece : BeltRenderers) {
        const float factor = piece.Type == BeltRendererType::SHORT ? ShortScrollFactor : LongScrollFactor;
        piece.Renderer->SetScrollSpeed(SpeedAt(piece.Index) * factor);
        piece.Renderer->AlignScroll();
    }
}

float ConveyorBelt::SpeedAt(int cell) const {
    return cell < ScannerIndex ? BeltSpeed : BeltSpeed * SpeedUpAfterScanner;
}

Vec2 ConveyorBelt::CellPosition(int cell) const {
    return BeltCells.at(cell).CellTransform->Position();
}

// Gives -1 for no station, a name with no place here or a place without slots, and so asks for the
// shortest belt.
int ConveyorBelt::LastSlotCell(const GeneratorItemModel* station) {
    const ConveyorBeltMachineData* place = station != nullptr ? GetMachineData(station->Name) : nullptr;
    return place != nullptr && !place->Slots.empty() ? place->Slots.back().BeltIndex : -1;
}

// What the stations report.

void ConveyorBelt::StationBought(const std::string& generator) {
    ConveyorBeltMachineData* place = GetMachineData(generator);
    if (place == nullptr) return;
    UpdateMachine(*place);
    // Index equals the position in MachinesData, so Index + 1 is the next station up; the last one
    // has none.
    if (place != &MachinesData.back()) UpdateMachine(MachinesData[place->Index + 1]);
    UpdateConveyorBeltLength();
}

void ConveyorBelt::SlotUnlocked(const std::string& generator, int slot) {
    if (slot == 0) return;
    if (ConveyorBeltMachine* machine = GetMachineByName(generator)) return machine->UnlockSlot(slot);
    Log::Info("ConveyorBelt :: Unlock Slot :: No machine data for generator {}", generator);
}

void ConveyorBelt::CycleCompleted(const std::string& generator, int slot, double amount) {
    const ConveyorBeltMachine* machine = GetMachineByName(generator);
    ConveyorBeltMachineSlot* maker = machine != nullptr ? machine->GetSlot(slot) : nullptr;
    if (maker != nullptr) maker->Push(amount);
}

void ConveyorBelt::ProductPushed(const std::string& /*generator*/, int /*slot*/, const ProductPtr& product) {
    product->SceneObject->GetTransform().SetPosition(CellPosition(product->CurrentBeltIndex));
    products_.push_back(product);
}

// Carrying the products.

void ConveyorBelt::OnUpdate() {
    // Whoever hears of a sale may clear the belt, so the pass walks a copy and skips what has gone.
    const std::vector<ProductPtr> moving = products_;
    for (auto product = moving.rbegin(); product != moving.rend(); ++product) {
        if ((*product)->SceneObject) Move(*product);
    }
}

// Goes at most to the next cell, and what is left of a long step is dropped, so no slot or scanner
// is jumped over. The speed is that of the cell left behind: a product speeds up as it leaves the
// scanner.
void ConveyorBelt::Move(const ProductPtr& product) {
    const int target = std::min(product->CurrentBeltIndex + 1, lastActiveBellSlotIndex_);
    const Vec2 goal = CellPosition(target);
    Transform& transform = product->SceneObject->GetTransform();
    const Vec2 next =
        MoveTowards(transform.Position(), goal, SpeedAt(product->CurrentBeltIndex) * Time::Delta());
    transform.SetPosition(next);
    if (glm::distance(next, goal) < ArrivalDistance) Arrive(product, target);
}

// The end is tested first, so neither slot nor scanner acts there. CurrentBeltIndex changes only
// for a product that stays on the belt.
void ConveyorBelt::Arrive(const ProductPtr& product, int cell) {
    if (cell == lastActiveBellSlotIndex_) {
        fumboStore_->DoEnterStoreAnimation(*product);
        // The reference points into the copy that OnUpdate walks, so it outlives this erase.
        std::erase(products_, product);
    } else if (OfferToSlot(product, cell)) {
        std::erase(products_, product);
    } else {
        product->CurrentBeltIndex = cell;
        // The scanner can move up the belt after a purchase, and a product sold at cell 14 may
        // meet it again at 22; CashedIn stops a second sale.
        if (cell == ScannerIndex && !product->CashedIn) Sell(*product);
    }
}

bool ConveyorBelt::OfferToSlot(const ProductPtr& product, int cell) {
    for (const ConveyorBeltMachineData& place : MachinesData) {
        // Only the first station with a slot on this cell is asked. If it refuses, or has no slot
        // object yet, the product travels on.
        const auto found = std::ranges::find(place.Slots, cell, &ConveyorBeltMachineSlotData::BeltIndex);
        // A station has slot objects only once it is bought.
        if (found != place.Slots.end()) return found->Slot && found->Slot->Pull(product);
    }
    return false;
}

void ConveyorBelt::Sell(Product& product) {
    // Marked first, so that a listener who clears the belt leaves this one alone.
    product.CashedIn = true;
    PraloResourceGeneratorManager::Instance()->CashIn(*product.Generator, product.Amount);
    if (const auto texts = ScannerFloatingTextManager::Instance())
        texts->ShowFloatingText(product.Amount, false);
    CountSale(product);
    product.ShowAs("StorePackage", product.SceneObject->GetTransform().Position());
    product.MachineOriginId = -1;
}

// A product of the station unlocked last counts as finished, one of any other station as
// unfinished. A sale made while the belt is disabled, as it is once the next level starts, counts
// as neither.
void ConveyorBelt::CountSale(const Product& product) const {
    if (!IsEnabled()) return;
    const bool finished = product.Generator == PraloGeneratorManager::Instance()->GetLastGeneratorUnlocked();
    CurrentMode::IncrementCounter(finished ? ProgressionKeys::FinishedPralies
                                           : ProgressionKeys::UnfinishedPralies);
}

void ConveyorBelt::ClearActiveBelt(bool includeSlots) {
    for (const ProductPtr& product : products_) {
        // Returned as well as erased, since a pass of OnUpdate may still hold the product and
        // looks at SceneObject to skip it. Sold products stay and ride on to the store.
        if (!product->CashedIn) product->ReturnObject();
    }
    std::erase_if(products_, [](const ProductPtr& product) { return !product->CashedIn; });
    if (!includeSlots) return;
    for (const ConveyorBeltMachineData& place : MachinesData) {
        if (place.Machine) place.Machine->ClearSlots();
    }
}
