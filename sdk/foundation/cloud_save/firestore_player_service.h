// Mirrors the player's record to the document users/{player id}, and decides when that document takes the
// record's place. Whichever copy loses with progress of its own is kept as a progress file. The installer
// owns it, for the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "platform/cloud/cloud.h"
#include "sdk/foundation/backend/cancellation_source.h"
#include "sdk/foundation/cloud_save/firestore_player_model.h"
#include "sdk/foundation/player/player_service.h"

namespace TalwickSdk {

class FirebaseFirestorePlayerService : public IPlayerService, public Object {
public:
    void InitializePlayer(Callback callback) override;
    void SetPlayerData(const PlayerModel& model, bool withTimeout, Callback callback) override;
    void DeletePlayerData(std::function<void()> callback) override;
    void HandleAppQuit() override;

    /// These three are not provided: they answer false.
    void SetPlayerData(const OrderedMap<std::string, std::string>& data, Callback callback) override;
    void ConsumeItems(const ItemCost& items, Callback callback) override;
    void UpdateItemsCustomData(const PlayerItems& items, Callback callback) override;

private:
    /// A load or a save, in its race against its timeout.
    struct Attempt {
        CancellationSource Source;
        bool TimedOut = false;
    };

    static void SetTimeOut(const std::string& origin, const Callback& callback,
                           const std::shared_ptr<Attempt>& attempt);

    void SetUserId(const std::string& userId);
    void Loaded(const Platform::CloudResult& result, const Platform::CloudSnapshot& snapshot,
                const Attempt& attempt, const Callback& callback);
    void UpdatePlayer(const Platform::CloudSnapshot& snapshot);
    void DocumentChanged(const Platform::CloudSnapshot& snapshot);
    void Adopt(const FirestorePlayerModel& copy);
    void Replace(const FirestorePlayerModel& copy);
    bool SkipsSave(const PlayerModel& model) const;

    std::string userId_;
    /// Of the record that was last written, and of the one that was last sent.
    std::int64_t lastSave_ = PlayerModel::NeverSaved;
    std::int64_t lastSent_ = PlayerModel::NeverSaved;
    /// Null until a load with a player id starts.
    std::shared_ptr<Platform::CloudClient> db_;
    /// There is one from the moment that the document has been read.
    Platform::CloudDocuments::Listener listener_;
    bool raisesUpdate_ = false;
    /// The scene that was active during the load.
    std::string startUpScene_;
    Subscription playerIdSet_;
    Subscription sceneReloaded_;
};

}  // namespace TalwickSdk
