// Reads lines, comma-separated records and "key = value" lists from a text that it owns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace TalwickSdk {

class ByteReader {
public:
    explicit ByteReader(std::string bytes) : buffer_(std::move(bytes)) {}
    /// None when the file cannot be read.
    static std::optional<ByteReader> Open(const std::string& path);

    bool canRead() const { return offset_ < buffer_.size(); }

    /// A carriage return and a line feed each end a line. `skipEmptyLines` first skips every control
    /// character. The line is good for as long as the reader is.
    std::optional<std::string_view> ReadLine(bool skipEmptyLines = true);
    /// The cells of the next record. In quotes, commas and line breaks are text and "" is one quote.
    std::optional<std::vector<std::string>> ReadCSV();
    std::unordered_map<std::string, std::string> ReadDictionary();

private:
    std::string buffer_;
    std::size_t offset_ = 0;
};

}  // namespace TalwickSdk
