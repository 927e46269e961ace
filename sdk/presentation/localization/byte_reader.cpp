/*
 * Walks once through an owned text, handing out lines and building records and key-value lists
 * from them. All reads share one offset, so each call carries on where the last one stopped,
 * whichever kind it was. ReadCSV feeds lines to a cutter until no quoted cell is open.
 */
#include "sdk/presentation/localization/byte_reader.h"

#include <fstream>
#include <iterator>

#include "engine/core/strings.h"

namespace TalwickSdk {

namespace {

std::string WithLineBreaks(std::string_view text) {
    return Engine::ReplaceAll(text, "\\n", "\n");
}

/// Cuts the cells out of a record whose lines arrive one by one.
class RecordCutter {
public:
    std::vector<std::string> Cells;

    /// False while a quoted cell is still open.
    bool Feed(std::string_view line) {
        // ReadLine dropped the line break, which inside quotes belongs to the cell.
        if (quoted_) text_ += '\n';
        text_ += WithLineBreaks(line);
        for (; at_ < text_.size(); ++at_) {
            if (text_[at_] == ',' && !quoted_) {
                Cells.emplace_back(Pending());
                start_ = at_ + 1;
            } else if (text_[at_] == '"') {
                TakeQuote();
            }
        }
        // What follows the last comma has no comma of its own to end it. If nothing follows, no
        // cell is added: "a,b," gives two.
        if (!quoted_ && start_ < text_.size()) Cells.push_back(text_.substr(start_));
        return !quoted_;
    }

private:
    std::string_view Pending() const { return std::string_view(text_).substr(start_, at_ - start_); }

    void TakeQuote() {
        // At the last character this reads the string's terminating null, which matches neither
        // case below.
        const char next = text_[at_ + 1];
        if (quoted_ && next == '"') {
            ++at_;
            return;
        }
        if (quoted_) {
            Cells.push_back(Engine::ReplaceAll(Pending(), "\"\"", "\""));
            // The comma after a closing quote is passed over, or it would add an empty cell.
            if (next == ',') ++at_;
        }
        quoted_ = !quoted_;
        start_ = at_ + 1;
    }

    std::string text_;
    // Positions rather than views, since text_ may move as lines are appended.
    std::size_t start_ = 0;
    std::size_t at_ = 0;
    bool quoted_ = false;
};

}  // namespace

std::optional<ByteReader> ByteReader::Open(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return ByteReader(std::string(std::istreambuf_iterator<char>(file), {}));
}

std::optional<std::string_view> ByteReader::ReadLine(bool skipEmptyLines) {
    while (skipEmptyLines && canRead() && static_cast<unsigned char>(buffer_[offset_]) < ' ') ++offset_;
    if (!canRead()) return std::nullopt;

    const std::string_view rest = std::string_view(buffer_).substr(offset_);
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    // Steps over the line's end as well. After a last line without one, the offset is one past the
    // size, which canRead() also takes as the end.
    offset_ += line.size() + 1;
    return line;
}

std::optional<std::vector<std::string>> ByteReader::ReadCSV() {
    RecordCutter record;
    // Only the first line skips blanks; later ones lie inside a quoted cell, where a blank line is
    // text.
    for (auto line = ReadLine(true); line; line = ReadLine(false)) {
        if (record.Feed(*line)) return std::move(record.Cells);
    }
    return std::nullopt;
}

std::unordered_map<std::string, std::string> ByteReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> entries;
    while (const auto line = ReadLine()) {
        const std::size_t equals = line->find('=');
        // Only the first equals sign divides, so "a = b=c" gives "b=c" for "a". If a key repeats,
        // the last entry stays.
        const bool hasBothSides = equals != std::string_view::npos && equals > 0 && equals + 1 < line->size();
        if (line->starts_with("//") || !hasBothSides) continue;
        entries[std::string(Engine::Trim(line->substr(0, equals)))] =
            WithLineBreaks(Engine::Trim(line->substr(equals + 1)));
    }
    return entries;
}

}  // namespace TalwickSdk
