// The table of texts: comma-separated, a column per language, or else "key = value" lines of one
// language. Then the reads and changes of language that the game makes.
#include "fuzz_run.h"
#include "sdk/presentation/localization/localization.h"

PRALO_QUIET_FUZZ_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Texts = TalwickSdk::Localization;
    FuzzRun run;
    const std::string bytes(AsText(data, size));
    if (Texts::LoadCSV(bytes)) {
        // A table that a later step loads merges into the selected one.
        if (!Texts::knownLanguages().empty()) Texts::SelectLanguage(Texts::knownLanguages().back());
        Texts::LoadCSV(bytes, /*merge=*/true);
    } else {
        Texts::SetFromText("English", bytes);
    }

    Texts::Set("German", "fuzz_key", "Text");
    const std::vector<std::string> languages = Texts::knownLanguages();
    for (const std::string& language : languages) {
        Texts::SelectLanguage(language);
        for (const auto& [key, texts] : Texts::dictionary()) (void)Texts::Format(key, 1, "two");
    }
    (void)Texts::Exists("fuzz_key");
    Texts::LoadAndSelect("");
    return 0;
}
