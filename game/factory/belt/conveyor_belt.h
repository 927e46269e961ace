// The belt of the current level. It places the machines, reaches as far as the next station to buy, carries
// the products and sells them at the scanner. It is part of the level's object and goes with the scene;
// pointers into MachinesData are good from OnBeltInitialized until then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine
namespace TalwickSdk {
struct GeneratorItemModel;
}
class ConveyorBeltMachine;
class ConveyorBeltMachineSlot;
class FumboStore;

class ConveyorBelt : public Singleton<ConveyorBelt> {
public:
    /// One pralo. It has one holder at a time: a slot from the pull to the end of the push, else the belt.
    struct Product {
        /// The Index of the machine that pushed it last; -1 once sold.
        int MachineOriginId = 0;
        /// The cell it reached last.
        int CurrentBeltIndex = 0;
        /// Its price: the outputs of all the stations that have worked on it.
        double Amount = 0;
        /// From the gameplay pool. After the sale it is the package.
        Ref<GameObject> SceneObject;
        Ref<Engine::SpriteRenderer> SpriteRenderer;
        /// The station that pushed it last.
        std::shared_ptr<GeneratorItemModel> Generator;
        bool CashedIn = false;

        /// Gives the present object back, and shows the pooled one of that name at `position`.
        void ShowAs(const std::string& objectName, Vec2 position);
        void ReturnObject();
    };
    using ProductPtr = std::shared_ptr<Product>;

    /// Where one slot stands.
    struct ConveyorBeltMachineSlotData {
        /// The cell that it takes products from and puts them on.
        int BeltIndex = 0;
        Ref<Transform> SlotTransform;
        /// Empty until the station is bought, and for a place beyond the station's number of slots.
        Ref<ConveyorBeltMachineSlot> Slot;

        void Describe(Fields& fields);
    };

    /// Where one station stands.
    struct ConveyorBeltMachineData {
        /// 0 is the base station.
        int Index = 0;
        std::string GeneratorName;
        /// The build platform stands here, and the station's row is placed from here.
        Ref<Transform> OriginReferencePosition;
        Ref<Transform> MachinePosition;
        Ref<Transform> PibblePosition;
        /// May be empty.
        Ref<Transform> SlotsPlatformPosition;
        /// Set when the machine is on the left.
        bool FlipSpriteRenderer = false;
        std::vector<ConveyorBeltMachineSlotData> Slots;
        Ref<ConveyorBeltMachine> Machine;

        void Describe(Fields& fields);
    };

    struct Cell {
        Ref<Transform> CellTransform;
        /// A scanner that stands here is mirrored.
        bool Orientation = false;
    };

    enum class BeltRendererType { LONG, SHORT };

    /// A stretch of moving tread.
    struct Belt {
        int Index = 0;
        Ref<Engine::SpriteRenderer> Renderer;
        BeltRendererType Type = BeltRendererType::LONG;
    };

    /// From one cell to the next.
    static constexpr Vec2 GridSize{1, 0.5F};
    static constexpr float PRODUCT_Z_POSITION = -1.5F;
    /// Cells from the last slot to the scanner.
    static constexpr int SCANNER_BELT_OFFSET = 2;
    /// From the scanner on, everything moves this many times as fast.
    static constexpr float SpeedUpAfterScanner = 2;

    /// With the position of the last active cell.
    static inline Event<Vec2> OnLengthChanged;
    static inline Event<> OnBeltInitialized;

    // The level's BeltLayout fills these four in.
    std::vector<Cell> BeltCells;
    std::vector<ConveyorBeltMachineData> MachinesData;
    /// The cells that the store can stand on, ascending. Never empty.
    std::vector<int> ShopConnectionIndexes;
    std::vector<Belt> BeltRenderers;

    /// World units a second.
    float BeltSpeed = 1;
    Ref<Transform> Scanner;
    Ref<SkeletonAnimation> ScannerSkeleton;
    int ScannerIndex = 0;

    void Describe(Fields& fields) override;

    /// An active object of the gameplay pool, standing on `parent`. Throws ContentError for an unknown name.
    static GameObject& TakeFromPool(const std::string& name, GameObject& parent);

    /// Runs by itself when the start-up steps are done.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    /// These two are null for a station that is not on this belt.
    ConveyorBeltMachineData* GetMachineData(const std::string& generator);
    ConveyorBeltMachine* GetMachineByName(const std::string& generator);
    static int GetMachineMaxSlots(const std::string& generator);
    int LastActiveCell() const { return lastActiveBellSlotIndex_; }
    /// Those on the belt, sold or not; not those in a slot.
    const std::vector<ProductPtr>& Products() const { return products_; }

    /// Throws away what is not sold yet.
    void ClearActiveBelt(bool includeSlots);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void InstantiateMachines();
    static void UpdateMachine(ConveyorBeltMachineData& place);
    void UpdateConveyorBeltLength();
    void InstantiateFumboStore();
    void UpdateScannerPosition();
    void SetScannerPosition(int cell);
    void UpdateBeltSpeed();
    void HideLoadingScreen();
    float SpeedAt(int cell) const;
    Vec2 CellPosition(int cell) const;
    /// -1 without a station, or a place for it.
    int LastSlotCell(const GeneratorItemModel* station);

    void StationBought(const std::string& generator);
    void SlotUnlocked(const std::string& generator, int slot);
    void CycleCompleted(const std::string& generator, int slot, double amount);
    void ProductPushed(const std::string& generator, int slot, const ProductPtr& product);

    void Move(const ProductPtr& product);
    void Arrive(const ProductPtr& product, int cell);
    bool OfferToSlot(const ProductPtr& product, int cell);
    void Sell(Product& product);
    void CountSale(const Product& product) const;

    std::vector<ProductPtr> products_;
    Ref<FumboStore> fumboStore_;
    int lastActiveBellSlotIndex_ = 0;
    bool initialized_ = false;
    Subscription waitForLoader_;
};
