/*
 * Loads the player's cloud document at start-up, listens for later changes to it, and writes the
 * local record back. A load and a later change both end in UpdatePlayer, which weighs the two
 * copies; a winning document passes through Adopt, which may reload the scene, to Replace, which
 * swaps the record. Saves are held back until a load has succeeded, because the listener created
 * then doubles as the sign that the server's copy was read. Requests with a timeout share an
 * Attempt with it, so that a late answer can be told from a timely one.
 */
#include "sdk/foundation/cloud_save/firestore_player_service.h"

#include "engine/core/dispatcher.h"
#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/helpers/wrapping.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/player/progress_file_helper.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"

namespace TalwickSdk {

namespace {
using LogHelper::FIREBASE_SERVICES_TAG;
using Platform::CloudResult;
using Platform::CloudSnapshot;

constexpr const char* Collection = "users";
constexpr const char* LoadOrigin = "InitPlayerData";
constexpr const char* SaveOrigin = "SyncPlayerData";
/// An honest device's clock, and our own estimate of the server's, may be this far ahead.
constexpr std::int64_t ClockLeewaySeconds = 120;

void Answer(const IPlayerService::Callback& callback, bool success) {
    if (callback) callback(success);
}

/// A record from the future was played on a clock that had been set ahead. Only the server's time proves it.
bool IsFromTheFuture(const PlayerModel& record) {
    // Offline there is no server time to judge by, so no record counts as from the future. With
    // the server at 1000, a LastSave of 1120 is still within the leeway and 1121 is not.
    return !BackendManager::Instance()->IsOffline &&
           WrappingAdd(TimeHelper::GetTimeInServer(), ClockLeewaySeconds) < record.LastSave;
}

bool ServerCopyWins(const FirestorePlayerModel& copy, const PlayerModel& local) {
    // With offline loading allowed and no order, equal times keep the local record: 500 against
    // 500 changes nothing. With offline loading forbidden the server's copy wins even over a newer
    // local one.
    return copy.IsForced() || IsFromTheFuture(local) || local.LastSave < copy.LastSave || !AllowOfflineLoad();
}

/// Tells one playthrough from another.
std::int64_t FirstLogin(const PlayerModel& record) {
    // A record without a main-game entry gives 0 instead of failing.
    const auto main = record.PlayerInfoModels.find(GameModeConstants::MAIN_GAME);
    return main == record.PlayerInfoModels.end() ? 0
                                                 : ValueOr(main->second.Timers, TimersConstants::FIRST_LOGIN);
}

void KeepAside(const PlayerModel& record, std::string_view kind) {
    ProgressFileHelper::SaveJsonAsFile(fmt::format("replaced_{}_{}", kind, record.LastSave),
                                       JsonHelper::SerializeObject(record, JsonOptions{}));
}
}  // namespace

void FirebaseFirestorePlayerService::InitializePlayer(Callback callback) {
    userId_ = PlayerManager::Instance()->GetPlayerId();
    playerIdSet_ = PlayerManager::OnPlayerIdSet.Subscribe(this, &FirebaseFirestorePlayerService::SetUserId);
    if (userId_.empty()) {
        LogHelper::LogSdk("InitializePlayer: _userId is null or empty", FIREBASE_SERVICES_TAG);
    } else {
        db_ = Platform::Cloud::Client();
    }
    // Without a player id or a cloud client, start-up either goes on with the local record or
    // raises the failure event; in the second case the callback is not called.
    if (!db_) {
        if (AllowOfflineLoad()) return Answer(callback, true);
        return BackendManager::OnBackendConnectionFailed.Raise(LoadOrigin);
    }

    LogHelper::LogSdk("Getting user document from Firestore", FIREBASE_SERVICES_TAG);
    // Forgets what an earlier load or save wrote, so that SkipsSave does not take the next record
    // for one already stored.
    lastSave_ = PlayerModel::NeverSaved;
    raisesUpdate_ = !callback;
    startUpScene_ = TalwickSceneManager::GetActiveScene();
    const auto attempt = std::make_shared<Attempt>();
    SetTimeOut(LoadOrigin, callback, attempt);
    const auto answered = [this, attempt, callback](const CloudResult& result,
                                                    const CloudSnapshot& snapshot) {
        // An answer after the timeout is dropped whole. No listener is then created by this load,
        // so a late document cannot replace a record already in play.
        if (!attempt->TimedOut) Loaded(result, snapshot, *attempt, callback);
    };
    db_->Documents().Get(Collection, userId_, Guarded(answered));
}

void FirebaseFirestorePlayerService::SetUserId(const std::string& userId) {
    // One announcement is enough: the subscription ends with the first id, which is taken only if
    // none was known. The client is not opened here, so saves stay held back until a load opens
    // it.
    playerIdSet_.Cancel();
    if (!userId_.empty()) return;
    LogHelper::LogSdk("Setting _userId from event", FIREBASE_SERVICES_TAG);
    userId_ = userId;
}

void FirebaseFirestorePlayerService::SetTimeOut(const std::string& origin, const Callback& callback,
                                                const std::shared_ptr<Attempt>& attempt) {
    const auto expired = [attempt, callback](bool success) {
        attempt->TimedOut = true;
        Answer(callback, success);
    };
    // A restarted timeout brings a new source. It must replace the one in the shared attempt, or
    // the answer would cancel the old source and leave the new timeout running.
    const auto refresh = [attempt](CancellationSource source) { attempt->Source = std::move(source); };
    const auto& limits =
        SdkManager::Instance()->Configuration.BackendConfiguration.FirebaseBackendConfiguration;
    BackendManager::Instance()->SetBackendTimeout(origin, limits.FirestoreTimeout, attempt->Source,
                                                  limits.FirestoreTimeoutWarningFraction, expired, refresh);
}

void FirebaseFirestorePlayerService::Loaded(const CloudResult& result, const CloudSnapshot& snapshot,
                                            const Attempt& attempt, const Callback& callback) {
    if (result.IsCompleted()) {
        // The listener is set before the document is applied, since from here on SkipsSave lets
        // saves through. That holds for a missing document too, which a save can then create.
        listener_ = db_->Documents().Listen(
            Collection, userId_, Guarded([this](const CloudSnapshot& later) { DocumentChanged(later); }));
        UpdatePlayer(snapshot);
    } else {
        if (!result.IsCanceled()) LogHelper::LogSdk("Get player data was faulted", FIREBASE_SERVICES_TAG);
        ReportCloudFailure(result, "Get player data was canceled.", "Firebase Firestore error: ");
        // Leaves the source uncancelled, so the timeout keeps running and decides how the load
        // ends. With offline loading allowed, a faulted load instead goes on below with the local
        // record and answers true.
        if (result.IsCanceled() || !AllowOfflineLoad()) return;
    }
    attempt.Source.Cancel();
    Answer(callback, true);
    if (result.IsCompleted()) BackendManager::OnBackendConnectionWorking.Raise(LoadOrigin);
}

void FirebaseFirestorePlayerService::UpdatePlayer(const CloudSnapshot& snapshot) {
    if (!snapshot.Document) {
        LogHelper::LogSdk(fmt::format("Document {} does not exist!", snapshot.Id), FIREBASE_SERVICES_TAG);
        // With offline loading allowed, a missing document leaves the local record in place.
        if (!AllowOfflineLoad()) Adopt({PlayerModel::Fresh(userId_, 0)});
        return;
    }
    const auto copy = FirestoreHelper::FromFirestore(*snapshot.Document);
    if (!copy) return ReportCloudProblem("The server's player data cannot be read");

    const PlayerModel& local = PlayerManager::Instance()->Player;
    // Suppose the local record wins with LastSave 900 over a copy with 700. If both have the same
    // first login, the copy is just an earlier state and is dropped; if the logins differ, it is
    // kept as "replaced_cloud_700".
    if (ServerCopyWins(*copy, local)) {
        if (!copy->ForceReset) ReportCloudProblem("loading server player info");
        Adopt(*copy);
    } else if (FirstLogin(*copy) != FirstLogin(local)) {
        // The player began again while the document was out of reach, and the next save overwrites it.
        KeepAside(*copy, "cloud");
    }
}

void FirebaseFirestorePlayerService::DocumentChanged(const CloudSnapshot& snapshot) {
    // A document that disappears during the run is ignored here, so a deletion does not start the
    // player afresh.
    if (!snapshot.Document || snapshot.FromCache) return;
    const auto copy = FirestoreHelper::FromFirestore(*snapshot.Document);
    // The listener also reports our own writes. After sending 500, a document with 500 is skipped,
    // but not if it carries an order, since the server can set one without changing LastSave. An
    // unreadable document goes on to UpdatePlayer, which reports it.
    const bool isOurOwnSave = copy && !copy->IsForced() && copy->LastSave == lastSent_;
    if (!isOurOwnSave) UpdatePlayer(snapshot);
}

void FirebaseFirestorePlayerService::Adopt(const FirestorePlayerModel& copy) {
    const std::string scene = TalwickSceneManager::GetActiveScene();
    // The scene of the load is still active, so the record can be swapped on the spot.
    if (scene == startUpScene_) return Replace(copy);

    // A running scene holds the old record's state and would write it into the new one. So the record is
    // swapped between two loads of that scene, before the new start-up reads it.
    sceneReloaded_.Cancel();
    // Holds its own copy of the document until the scene has loaded. If another document arrives
    // first, its subscription takes the place of this one, and the latest copy wins.
    sceneReloaded_ = SceneEvents::OnSceneLoaded.Subscribe(this, [this, copy] {
        sceneReloaded_.Cancel();
        Replace(copy);
        // For the labels, which filled themselves in as the scene came alive.
        PlayerManager::OnPlayerLoaded.Raise();
    });
    if (GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME)
        return TalwickSceneManager::LoadScene(scene);
    // The new record may have no part in the event.
    GameModeManager::ChangeToMainGame(scene);
}

void FirebaseFirestorePlayerService::Replace(const FirestorePlayerModel& copy) {
    PlayerManager& player = *PlayerManager::Instance();
    // A record that was never saved, or has the same LastSave as the copy, has nothing to keep.
    const bool holdsOtherProgress =
        player.Player.LastSave != PlayerModel::NeverSaved && player.Player.LastSave != copy.LastSave;
    if (holdsOtherProgress) KeepAside(player.Player, "local");

    // Takes only the record's own fields, so the orders do not enter the local record. A document
    // without an id gets the id it was loaded under.
    PlayerModel record{copy.PlayerId.empty() ? userId_ : copy.PlayerId, copy.LastSave, copy.PlayerInfoModels};
    player.SetPlayerModel(std::move(record), raisesUpdate_ && !copy.ForceReset);
    if (!copy.IsForced()) return;

    // An order stands until a save takes it back. Left for the next pause, a crash would have it obeyed
    // twice.
    lastSave_ = PlayerModel::NeverSaved;
    // The record may still carry the LastSave that was last written; without the reset above,
    // SkipsSave would refuse this save as unchanged and the order would stay in the document.
    Dispatcher().Post(Guarded([] { PlayerManager::Instance()->SavePlayerData(false); }));
}

bool FirebaseFirestorePlayerService::SkipsSave(const PlayerModel& model) const {
    const std::pair<bool, std::string_view> reasons[] = {
        {model.LastSave == lastSave_, "data didn't change"},
        {!db_, "database is null"},
        {userId_.empty(), "_userId is null"},
        {BackendManager::Instance() && BackendManager::Instance()->IsOffline, "session is offline"},
        // It may be newer than the record, or the only copy of a lost one.
        {db_ && !listener_, "the server's copy was not read"},
    };
    bool skips = false;
    // Goes through the whole list without stopping at the first hit, so the log names every reason
    // that holds.
    for (const auto& [holds, reason] : reasons) {
        if (!holds) continue;
        LogHelper::LogSdk(fmt::format("Not sending player data to Firestore because {}", reason),
                          FIREBASE_SERVICES_TAG);
        skips = true;
    }
    return skips;
}

void FirebaseFirestorePlayerService::SetPlayerData(const PlayerModel& model, bool withTimeout,
                                                   Callback callback) {
    // A skipped save answers true, so the caller does not take it for a failure.
    if (SkipsSave(model)) return Answer(callback, true);

    const auto attempt = std::make_shared<Attempt>();
    if (withTimeout) SetTimeOut(SaveOrigin, callback, attempt);
    LogHelper::LogSdk(TextFormat::Format("Sending player data to Firestore with timeout: {0}", withTimeout),
                      FIREBASE_SERVICES_TAG);
    // The same id goes out with the start and the completion event. A save that fails or times out
    // raises no completion.
    const std::int64_t id = TimeHelper::GetTimeInServer();
    PlayerManager::OnServerSaveStarted.Raise(id);

    // Set before the request goes out, because the listener may report the write before the answer
    // arrives.
    lastSent_ = model.LastSave;
    // LastSave is captured by value, since the model is only a reference and may have changed by
    // the time of the answer. It reaches lastSave_ only on success, so a failed save can be sent
    // again.
    const auto answered = [this, attempt, callback, id, written = model.LastSave](const CloudResult& result) {
        if (attempt->TimedOut) return;
        attempt->Source.Cancel();
        ReportCloudFailure(result, "Set firestore document was canceled.",
                           "Set firestore document encountered an error: ");
        if (!result.IsCompleted()) return Answer(callback, false);
        lastSave_ = written;
        Answer(callback, true);
        PlayerManager::OnServerSaveCompleted.Raise(id);
        BackendManager::OnBackendConnectionWorking.Raise(SaveOrigin);
    };
    db_->Documents().Set(Collection, userId_, FirestoreHelper::ToFirestore(model), Guarded(answered));
}

void FirebaseFirestorePlayerService::DeletePlayerData(std::function<void()> callback) {
    if (!callback) callback = [] {};
    if (!db_ || userId_.empty()) return callback();
    // The callback runs whether or not the deletion succeeded; the result is not passed on.
    db_->Documents().Delete(Collection, userId_, [callback](const CloudResult& /*result*/) { callback(); });
}

void FirebaseFirestorePlayerService::HandleAppQuit() {
    // Stops listening before the client is let go. With db_ null, SkipsSave refuses saves that
    // come later.
    listener_.reset();
    db_.reset();
    Platform::Cloud::Install(nullptr);
}

void FirebaseFirestorePlayerService::SetPlayerData(const OrderedMap<std::string, std::string>& /*data*/,
                                                   Callback callback) {
    Answer(callback, false);
}

void FirebaseFirestorePlayerService::ConsumeItems(const ItemCost& /*items*/, Callback callback) {
    LogHelper::LogSdk("Firebase service doesn't implement ConsumeItems", FIREBASE_SERVICES_TAG);
    Answer(callback, false);
}

void FirebaseFirestorePlayerService::UpdateItemsCustomData(const PlayerItems& /*items*/, Callback callback) {
    LogHelper::LogSdk("Firebase service doesn't implement UpdateItemsCustomData", FIREBASE_SERVICES_TAG);
    Answer(callback, false);
}

}  // namespace TalwickSdk
