#include "sdk/live/notifications/notification_serializer.h"

#include <array>
#include <stdexcept>

#include "engine/core/math.h"
#include "platform/storage/storage.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/live/notifications/notifications_platform.h"

namespace TalwickSdk {

namespace {

/// Stored times count tenths of a microsecond from the year 1.
constexpr double TicksPerSecond = 1e7;
constexpr double SecondsBeforeUnixEpoch = 62'135'596'800;

constexpr std::array StoredTexts{&IGameNotification::LNId,     &IGameNotification::Title,
                                 &IGameNotification::Body,     &IGameNotification::Subtitle,
                                 &IGameNotification::Group,    &IGameNotification::LargeIcon,
                                 &IGameNotification::SmallIcon};

struct Writer {
    std::string Bytes;

    template <class T>
    void Number(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) Bytes += static_cast<char>(value >> (8 * i));
    }

    void Optional(std::optional<std::int32_t> value) {
        Number<char>(value ? 1 : 0);
        if (value) Number(*value);
    }

    /// The length goes first, seven bits to a byte.
    void Text(const std::string& text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Bytes += static_cast<char>(length | 0x80);
        Bytes += static_cast<char>(length);
        Bytes += text;
    }
};

/// Throws std::out_of_range at the end of the bytes, so no count or length is trusted beyond them.
struct Reader {
    std::string_view Rest;

    std::string_view Take(std::size_t count) {
        const std::string_view taken = Rest.substr(0, count);
        Rest = Rest.substr(count);
        return taken;
    }

    template <class T>
    T Number() {
        std::uint64_t value = 0;
        for (int shift = 0; const char byte : Take(sizeof(T))) {
            value |= std::uint64_t{static_cast<unsigned char>(byte)} << std::exchange(shift, shift + 8);
        }
        return static_cast<T>(value);
    }

    std::optional<std::int32_t> Optional() {
        return Number<std::uint8_t>() != 0 ? std::optional(Number<std::int32_t>()) : std::nullopt;
    }

    std::string_view Text() {
        std::size_t length = 0;
        for (int shift = 0; shift < 32; shift += 7) {
            const std::size_t byte = Number<std::uint8_t>();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) return Take(length);
        }
        throw std::out_of_range("a length without an end");
    }
};

void Write(Writer& writer, const IGameNotification& notification) {
    writer.Optional(notification.Id);
    for (const auto text : StoredTexts) writer.Text(notification.*text);
    writer.Optional(notification.BadgeNumber);
    const double seconds = notification.DeliveryTime.time_since_epoch().count() + SecondsBeforeUnixEpoch;
    writer.Number(Truncate<std::int64_t>(seconds * TicksPerSecond));
}

void Read(Reader& reader, IGameNotification& notification) {
    notification.Id = reader.Optional();
    for (const auto text : StoredTexts) notification.*text = reader.Text();
    notification.BadgeNumber = reader.Optional();
    const double seconds = static_cast<double>(reader.Number<std::int64_t>()) / TicksPerSecond;
    notification.DeliveryTime = DateTime(DateTime::duration(seconds - SecondsBeforeUnixEpoch));
}

}  // namespace

void DefaultSerializer::Serialize(const PendingNotificationList& notifications) {
    Writer writer;
    writer.Number(Version);
    writer.Number(static_cast<std::int32_t>(notifications.size()));
    for (const auto& pending : notifications) Write(writer, *pending->Notification);
    if (const auto written = Platform::Storage::WriteFile(filename_, writer.Bytes); !written) {
        LogHelper::LogWarning(written.Error);
    }
}

std::vector<GameNotification> DefaultSerializer::Deserialize(const IGameNotificationsPlatform& platform) {
    const std::string bytes = Platform::Storage::ReadFile(filename_).value_or("");
    try {
        Reader reader{bytes};
        reader.Take(sizeof(Version));
        std::vector<GameNotification> notifications;
        for (auto count = reader.Number<std::int32_t>(); count > 0; --count) {
            Read(reader, *notifications.emplace_back(platform.CreateNotification()));
        }
        return notifications;
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace TalwickSdk
