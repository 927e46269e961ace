// Places a player who has no league in one of the cloud's "leagues". The step does not wait for that, and the
// choice lasts for the run: neither the player's data nor the league's count is written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class ITransaction;

struct LeagueTierReward {
    float MinPercentage = 0;
    float MaxPercentage = 0;
    std::shared_ptr<ITransaction> Reward;

    void Describe(Fields& fields);
};

struct LeagueTierModel {
    static constexpr int Unlimited = -1;

    int Tier = 0;
    int MaxPlayers = Unlimited;
    std::vector<LeagueTierReward> Rewards;

    void Describe(Fields& fields);
};

/// The title data's "leagues".
struct LeagueModel {
    std::vector<LeagueTierModel> Tiers;
    int Duration = 0;

    void Describe(Fields& fields);
};

/// The player's "League".
struct PlayerLeagueModel {
    std::string LeagueId;
    int LastPosition = -1;
    int LeagueTier = 0;
    int LastLeagueTier = 0;

    void Describe(Fields& fields);
};

class ILeagueService {
public:
    virtual ~ILeagueService() = default;

    virtual void InitLeagues() = 0;
    /// None while the player is in no league.
    virtual const std::optional<PlayerLeagueModel>& PlayerLeague() const = 0;
};

class FirebaseFirestoreLeagueService : public ILeagueService, public Object {
public:
    void InitLeagues() override;
    const std::optional<PlayerLeagueModel>& PlayerLeague() const override { return playerLeagueModel_; }
    /// The document of the league that was joined in this run; null before.
    const Json& GetLeague() const { return league_; }

private:
    void SetInitialLeague();
    void JoinEmptiest(Json::Array leagues, bool capped);

    std::optional<PlayerLeagueModel> playerLeagueModel_;
    Json league_;
};

class LeagueManager : public LoadableSingleton<LeagueManager> {
public:
    void StartLoading() override;
    ILeagueService& LeagueService();

private:
    std::unique_ptr<ILeagueService> leagueService_;
};

}  // namespace TalwickSdk
