/*
 * Pays for shop items through the sandbox store, over a disk in memory that can die or refuse
 * writes. A purchase goes from Buy to the store, comes back as a charge once approved, is saved
 * with the player and is confirmed after that. A charge left unconfirmed reaches the next shop
 * that loads, and the tests check that it is granted once however the run was cut short.
 * KillAndReopen keeps only what had already reached the disk.
 */
#include <algorithm>

#include "sdk/foundation/prerequisites/prerequisites.h"
#include "shop_test.h"

using namespace TalwickSdk;
using Platform::SandboxStore;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// After so many changes the game is as good as dead: the next write is torn, and nothing more arrives.
class MortalFiles : public Platform::MemoryFileSystem {
public:
    // Unset means no limit. With 2, two changes get through and the third is the fatal one.
    std::optional<int> ChangesLeft;
    bool Dead = false;
    /// Writes to files that begin so fail.
    std::string Broken;

    void Write(const std::string& name, std::string_view bytes) override {
        // Thrown before the count, so a refused write uses up none of ChangesLeft.
        if (!Broken.empty() && name.starts_with(Broken)) throw Platform::FileError("the disk is full");
        // Dead is tested first, and Survives may set it within the same line: the fatal write
        // leaves half of its bytes, later ones leave nothing.
        if (!Dead) MemoryFileSystem::Write(name, Survives() ? bytes : bytes.substr(0, bytes.size() / 2));
    }
    void Rename(const std::string& from, const std::string& to) override {
        if (Survives()) MemoryFileSystem::Rename(from, to);
    }
    void Remove(const std::string& name) override {
        if (Survives()) MemoryFileSystem::Remove(name);
    }

private:
    bool Survives() {
        // The count may go on below zero, but nothing in this class revives the disk;
        // KillAndReopen does that.
        if (ChangesLeft && (*ChangesLeft)-- <= 0) Dead = true;
        return !Dead;
    }
};

class StoreTest : public ShopTest {
protected:
    // Set before a test can start the SDK. The fixture holds the same disk through every restart.
    StoreTest() { Files = disk_; }

    void Pay(const std::string& id) {
        Buy(id);
        Sandbox().Approve();
        Frames(2);
    }

    void KillAndReopen() {
        // Dead before the restart, so that nothing saved on the way out reaches the disk. Without
        // the reset below, the used-up count would kill the first change after reopening.
        disk_->Dead = true;
        Restart();
        disk_->Dead = false;
        disk_->ChangesLeft.reset();
        Open();
    }

    // True also when there are no charges at all.
    static bool AllConfirmed() {
        return std::ranges::all_of(Sandbox().Charges(), &SandboxStore::Charge::Confirmed);
    }

    std::shared_ptr<MortalFiles> disk_ = std::make_shared<MortalFiles>();
};

TEST_F(StoreTest, APaidPurchaseIsGrantedCountedAndConfirmed) {
    Open();
    EXPECT_EQ(Shop().GetLocalizedPrice("p"), "$1.99");
    Pay("pack");
    EXPECT_EQ(outcome_, "success");
    EXPECT_THAT(Analytics().Purchases, ElementsAre("test"));
    EXPECT_EQ(Analytics().Properties["IsSpender"], "Yes");
    EXPECT_TRUE(AllConfirmed());

    KillAndReopen();
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Player().GetCounter("RealMoneySpent", "MainGame"), 199);
    EXPECT_TRUE(Player().GetFlag("IsSpender", "MainGame"));
}

TEST_F(StoreTest, KilledAtAnyWriteAPurchaseIsGrantedOnceIfItWasChargedAndElseNot) {
    Open();
    int lostBeforeTheCharge = 0;
    int attempts = 0;
    // Attempt n lets n changes through and dies at the next, so the fatal point moves through the
    // purchase until one attempt reaches its end. Charges and gems add up over the attempts.
    for (bool killed = true; killed; ++attempts) {
        SCOPED_TRACE(attempts);
        const auto chargesBefore = Sandbox().Charges().size();
        disk_->ChangesLeft = attempts;
        Pay("pack");
        // Read before KillAndReopen, which clears it.
        killed = disk_->Dead;
        KillAndReopen();
        lostBeforeTheCharge += Sandbox().Charges().size() == chargesBefore ? 1 : 0;
        ASSERT_EQ(Gems(), 100 * std::ssize(Sandbox().Charges()));
        ASSERT_TRUE(AllConfirmed());
    }
    EXPECT_GT(lostBeforeTheCharge, 0);
    // The last attempt survived, so more than three charged attempts mean that at least three died
    // after their charge.
    EXPECT_GT(attempts - lostBeforeTheCharge, 3) << "the save and the confirmation were cut short too";
}

TEST_F(StoreTest, APurchaseThatCannotBeSavedStaysOpenAndIsNotChargedAgain) {
    Open();
    disk_->Broken = "player";
    Pay("pack");
    ExpectError("Failed to save");
    EXPECT_FALSE(AllConfirmed());

    disk_->Broken.clear();
    // The new purchase is refused as a duplicate, while the charge left open is granted and
    // confirmed.
    Pay("pack");
    ExpectError("DuplicateTransaction");
    EXPECT_EQ(Sandbox().Charges().size(), 1);
    EXPECT_TRUE(AllConfirmed());
    EXPECT_EQ(Gems(), 100);
}

TEST_F(StoreTest, AGrantThatFailsIsAFailureAndWaitsForAShopThatCanMakeIt) {
    Open();
    Buy("pack");
    // The item vanishes between the order and the approval, so there is a charge that cannot be
    // granted.
    ItemsManager::Instance()->Items.clear();
    Sandbox().Approve();
    Frames(2);
    EXPECT_THAT(outcome_, HasSubstr("does not exist"));
    ExpectError("does not exist");
    EXPECT_FALSE(AllConfirmed());

    KillAndReopen();
    EXPECT_EQ(Gems(), 100);
}

TEST_F(StoreTest, TheItemThatTheStoreReportsIsGrantedWhateverWasBoughtMeanwhile) {
    Open();
    Buy("pack");
    // This one costs nothing and is granted at once, while the pack still waits for approval.
    Buy("three");
    Sandbox().Approve();
    Frames(2);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Cakes(), 1);
}

TEST_F(StoreTest, APurchaseThatArrivesBetweenTwoScenesReachesTheNextShop) {
    Open();
    Buy("pack");
    Shop().Owner().DestroyNow();
    Sandbox().Approve();
    Frames(2);
    EXPECT_EQ(Gems(), 0);
    // No shop was there to hear the approval; the charge waited for this one.
    Load<ShopManager>();
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(AllConfirmed());
}

TEST_F(StoreTest, ACancelledOrInvalidPurchaseFailsAndGrantsNothing) {
    Open();
    Buy("pack");
    Sandbox().Cancel();
    Frames(2);
    EXPECT_EQ(outcome_, "UserCancelled");

    Pay("twin");
    EXPECT_EQ(outcome_, "ProductUnavailable") << "its SKU belongs to the first item that has it";
    ExpectError("not a valid product");
    EXPECT_EQ(Gems() + Cakes(), 0);
}

TEST_F(StoreTest, WithoutAStoreRealMoneyItemsAreNeitherOfferedNorFree) {
    Open(false);
    EXPECT_THAT(OnSale("paid"), IsEmpty());
    EXPECT_THAT(OnSale("shelf"), ElementsAre("slice"));
    Buy("pack");
    EXPECT_THAT(outcome_, HasSubstr("not connected"));
    ExpectError("not connected");
    EXPECT_EQ(Gems(), 0);
}

TEST_F(StoreTest, ASubscriptionPaysWhileItIsHeldAndOneOfAGroupReplacesAnother) {
    SubscriptionPrereq member;
    member.ItemName = "club";
    member.Subscribed = true;
    Open();
    EXPECT_THAT(Shop().GetSubscriptionRewards(), IsEmpty());
    EXPECT_FALSE(member.Check());

    Pay("silver");
    EXPECT_EQ(Gems(), 7);
    EXPECT_TRUE(member.Check());
    EXPECT_THAT(OnSale("paid"), ElementsAre("pack", "twin", "gold"));
    Pay("silver");
    EXPECT_EQ(Sandbox().Charges().size(), 1);
    Pay("gold");
    EXPECT_THAT(OnSale("paid"), ElementsAre("pack", "twin", "silver"));

    // The waits add up: an hour later it is still the first day, a day after that 7 more are paid,
    // and another 30 days on the subscription has lapsed.
    for (const auto& [secondsLater, gems] : {std::pair{3600, 7}, {86'400, 14}, {30 * 86'400, 14}}) {
        Restart(secondsLater);
        Open();
        Shop().GetSubscriptionRewards();
        EXPECT_EQ(Gems(), gems);
    }
    EXPECT_FALSE(member.Check());
}

}  // namespace
