// A progress file under "Savefiles/", which a developer exports and the next start loads in place of the
// player.
#include "platform/storage/preferences.h"
#include "player_run.h"

PRALO_QUIET_FUZZ_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto files = std::make_shared<Platform::MemoryFileSystem>();
    {
        FuzzRun run(files);
        files->Write("Savefiles/fuzz.json", AsText(data, size));
        Platform::Preferences::SetString("PROGRESS_FILE_TO_LOAD", "fuzz");
        Platform::Preferences::Save();
    }
    const std::string first = LoadAndSavePlayer(files);
    // The file is used once; what it left in the player's own file loads alike.
    Expect(LoadAndSavePlayer(files) == first);
    return 0;
}
