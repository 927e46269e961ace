// The partitions in the "player" save file, which hold all of a player's progress. The file around them
// is whole, as a save of another version of the game would be.
#include "platform/storage/save_file.h"
#include "player_run.h"

PRALO_QUIET_FUZZ_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto files = std::make_shared<Platform::MemoryFileSystem>();
    {
        FuzzRun run(files);
        auto file = Platform::SaveFile::OpenEmpty("player");
        file.StoreText("Id", "fuzz");
        file.StoreInt("LastSave", 1'800'000'000);
        file.StoreText("PlayerInfoModels", std::string(AsText(data, size)));
        Expect(static_cast<bool>(file.Sync()));
    }
    // What one start reads and saves, the next one reads the same.
    const std::string first = LoadAndSavePlayer(files);
    Expect(LoadAndSavePlayer(files) == first);
    return 0;
}
