// The saved copy of the title data, and the foundation's records that are read from it, "$type"
// families included.
#include "engine/scene/game_object.h"
#include "fuzz_run.h"
#include "platform/storage/save_file.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/leagues/league_manager.h"
#include "sdk/foundation/prerequisites/prerequisite.h"
#include "sdk/foundation/progress/progress_models.h"
#include "sdk/foundation/rate_us/rate_us_manager.h"
#include "sdk/foundation/tasks/task_model.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/types.h"

namespace {

using namespace TalwickSdk;

/// The title data as this run loaded it, after every record has been read from it.
Engine::OrderedMap<std::string, std::string> LoadTitleData(
    const std::shared_ptr<Platform::MemoryFileSystem>& files) {
    FuzzRun run(files);
    auto& title = Engine::GameObject::Create("Title").Add<TitleManager>();
    title.LoadLocalTitleData();

    (void)ConfigHelper::LoadConfig<TasksModel>("tasks");
    (void)ConfigHelper::LoadConfig<RateUsModel>("rate_us");
    (void)ConfigHelper::LoadConfig<LeagueModel>("leagues");
    (void)ConfigHelper::LoadConfig<std::vector<WorldModel>>("worlds");
    (void)ConfigHelper::LoadConfig<std::vector<Backend::LevelModel>>("world_levels");
    // Any value may stand where a family is expected.
    for (const auto& [key, value] : title.TitleData.Data) {
        (void)JsonHelper::DesarializeObject<PrerequisiteList>(value);
        (void)JsonHelper::DesarializeObject<std::vector<std::shared_ptr<ITaskModel>>>(value);
    }
    title.SaveLatestTitleData();
    return title.TitleData.Data;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Engine::Log::PrintFrom(Engine::LogType::Exception);
    RegisterSdkTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto files = std::make_shared<Platform::MemoryFileSystem>();
    {
        FuzzRun run(files);
        auto saved = Platform::SaveFile::OpenEmpty("titleData");
        saved.StoreText("Data", std::string(AsText(data, size)));
        Expect(static_cast<bool>(saved.Sync()));
    }
    // What one start saves, the next one reads the same.
    const auto first = LoadTitleData(files);
    Expect(LoadTitleData(files) == first);
    return 0;
}
