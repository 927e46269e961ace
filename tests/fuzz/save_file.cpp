// A save file's bytes, as the game opens them. Half the inputs get a true checksum, so that the search
// reaches the entries behind it.
#include "platform/storage/save_file.h"

#include <array>

#include "fuzz_run.h"

namespace {

std::uint32_t Crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t byte = 0; byte < entries.size(); ++byte) {
            std::uint32_t crc = byte;
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1U) ^ ((crc & 1U) * 0xEDB88320U);
            entries[byte] = crc;
        }
        return entries;
    }();
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFU] ^ (crc >> 8U);
    return ~crc;
}

}  // namespace

PRALO_QUIET_FUZZ_LOG

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool sealed = (data[0] & 1U) != 0;
    std::string bytes(AsText(data + 1, size - 1));
    if (sealed) {
        const std::size_t headerEnd = bytes.find('\n');
        const std::string body = headerEnd == std::string::npos ? bytes : bytes.substr(headerEnd + 1);
        bytes = fmt::format("savefile 1 {:08x}\n", Crc32(body)) + body;
    }

    FuzzRun run;
    {
        auto previous = Platform::SaveFile::OpenEmpty("fuzz");
        // The second save makes the first one the previous copy.
        previous.StoreText("earlier", "kept");
        Expect(static_cast<bool>(previous.Sync()));
        previous.StoreText("later", "replaced");
        Expect(static_cast<bool>(previous.Sync()));
    }
    run.Files->Write("fuzz.sav", bytes);

    auto file = Platform::SaveFile::Open("fuzz");
    // A copy that cannot be read is set aside as it was, and the previous one stands in for it.
    if (run.Files->Exists("fuzz.sav")) {
        Expect(run.Files->Read("fuzz.sav") == bytes);
    } else {
        Expect(run.Files->Read("fuzz.sav.damaged-1") == bytes);
        Expect(file.LoadText("earlier") == "kept");
    }
    for (const char* key : {"earlier", "Id", "LastSave", "PlayerInfoModels", ""}) {
        if (file.HasKey(key)) (void)file.LoadInt(key, -1);
    }
    // Whatever was read, the next save must succeed and read back whole.
    file.StoreText("after", bytes);
    Expect(static_cast<bool>(file.Sync()));
    const auto reopened = Platform::SaveFile::Open("fuzz");
    Expect(reopened.LoadText("after") == bytes);
    return 0;
}
