// The markup of texts on screen: tags for size, colour and sprites around UTF-8 letters.
#include "engine/render/markup.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup = AsText(data, size);
    for (const Engine::MarkedLetter& letter : Engine::ParseMarkup(markup, 24)) {
        // Every letter points into the markup it came from.
        Expect(letter.Source.empty() ||
               (letter.Source.data() >= markup.data() &&
                letter.Source.data() + letter.Source.size() <= markup.data() + markup.size()));
    }
    // Escaped, any text shows as it is: one letter for each that it holds, and no sprite.
    const std::string escaped = Engine::EscapeMarkup(markup);
    for (const Engine::MarkedLetter& letter : Engine::ParseMarkup(escaped, 24)) Expect(letter.Letter != 0);
    return 0;
}
