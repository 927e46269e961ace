#include "sdk/foundation/leagues/league_manager.h"

#include "engine/core/random.h"
#include "platform/cloud/cloud.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {

namespace {
constexpr const char* PlayersField = "Players";
constexpr float ChanceToJoinACappedLeague = 0.7F;
}  // namespace

void LeagueTierReward::Describe(Fields& fields) {
    fields("MinPercentage", MinPercentage);
    fields("MaxPercentage", MaxPercentage);
    fields("Reward", Reward);
}

void LeagueTierModel::Describe(Fields& fields) {
    fields("Tier", Tier);
    fields("MaxPlayers", MaxPlayers);
    fields("Rewards", Rewards);
}

void LeagueModel::Describe(Fields& fields) {
    fields("Tiers", Tiers);
    fields("Duration", Duration);
}

void PlayerLeagueModel::Describe(Fields& fields) {
    fields("LeagueId", LeagueId);
    fields("LastPosition", LastPosition);
    fields("LeagueTier", LeagueTier);
    fields("LastLeagueTier", LastLeagueTier);
}

void FirebaseFirestoreLeagueService::InitLeagues() {
    const std::string json =
        PlayerManager::Instance()->GetFromPlayerData("League", GameModeManager::CurrentGameMode());
    playerLeagueModel_ = JsonHelper::DesarializeObject<PlayerLeagueModel>(json);
    if (json.empty()) SetInitialLeague();
}

void FirebaseFirestoreLeagueService::SetInitialLeague() {
    const auto cloud = Platform::Cloud::Client();
    const auto config = ConfigHelper::LoadConfig<LeagueModel>("leagues");
    if (!cloud || !config || config->Tiers.empty()) return;

    const int cap = config->Tiers.front().MaxPlayers;
    const bool capped = cap != LeagueTierModel::Unlimited;
    std::optional<Platform::CloudDocuments::FieldBelow> filter;
    if (capped) filter = {PlayersField, cap};
    const auto answered = [this, capped](const Platform::CloudResult& result, const Json::Array& leagues) {
        if (result.IsCompleted()) JoinEmptiest(leagues, capped);
    };
    cloud->Documents().Query("leagues", filter, Guarded(answered));
}

void FirebaseFirestoreLeagueService::JoinEmptiest(Json::Array leagues, bool capped) {
    std::erase_if(leagues, [](const Json& league) { return !league[PlayersField].IsNumber(); });
    if (leagues.empty() || (capped && Random::Float(0, 1) >= ChanceToJoinACappedLeague)) return;
    league_ = *std::ranges::min_element(leagues, {},
                                        [](const Json& league) { return league[PlayersField].AsNumber(); });
    playerLeagueModel_ = {.LeagueId = league_["Id"].ToText(), .LastLeagueTier = -1};
}

void LeagueManager::StartLoading() {
    LeagueService().InitLeagues();
    FinishedLoading(true);
}

ILeagueService& LeagueManager::LeagueService() {
    if (!leagueService_) leagueService_ = std::make_unique<FirebaseFirestoreLeagueService>();
    return *leagueService_;
}

}  // namespace TalwickSdk
