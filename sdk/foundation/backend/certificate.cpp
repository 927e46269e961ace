#include "sdk/foundation/backend/certificate.h"

#include <fmt/format.h>

#include "platform/device/settings.h"

namespace TalwickSdk {

namespace {
constexpr char BitStringTag = '\x03';
constexpr char SequenceTag = '\x30';
constexpr char VersionTag = '\xA0';

/// Takes the DER element off the front of `der` and gives its content. After anything malformed, or
/// another tag than `tag` (0 for any), both are empty.
std::string_view TakeElement(std::string_view& der, char tag = 0) {
    std::string_view rest = std::exchange(der, {});
    if (rest.size() < 2 || (tag != 0 && rest[0] != tag)) return {};
    std::size_t length = static_cast<unsigned char>(rest[1]);
    rest.remove_prefix(2);
    if (length >= 0x80) {
        const std::size_t bytes = length - 0x80;
        if (bytes == 0 || bytes > 3 || bytes > rest.size()) return {};
        length = 0;
        for (const char byte : rest.substr(0, bytes)) length = length << 8 | static_cast<unsigned char>(byte);
        rest.remove_prefix(bytes);
    }
    if (length > rest.size()) return {};
    der = rest.substr(length);
    return rest.substr(0, length);
}

/// The subject's key in an X.509 certificate; empty when that is malformed.
std::string_view PublicKey(std::string_view der) {
    std::string_view certificate = TakeElement(der, SequenceTag);
    std::string_view fields = TakeElement(certificate, SequenceTag);
    if (fields.starts_with(VersionTag)) TakeElement(fields);
    // The serial number, the signature's algorithm, the issuer, the validity and the subject.
    for (int skipped = 0; skipped < 5; ++skipped) TakeElement(fields);
    std::string_view keyInfo = TakeElement(fields, SequenceTag);
    TakeElement(keyInfo, SequenceTag);
    const std::string_view bits = TakeElement(keyInfo, BitStringTag);
    // A bit string opens with its count of unused bits.
    return bits.empty() ? bits : bits.substr(1);
}
}  // namespace

TalwickCertificateModel::TalwickCertificateModel()
    : PUB_KEY(Platform::Settings::Text("Backend.PinnedPublicKey")) {}

bool TalwickCertificateModel::ValidateCertificate(std::string_view certificate) const {
    std::string key;
    for (const char byte : PublicKey(certificate))
        key += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    return !key.empty() && key == PUB_KEY;
}

}  // namespace TalwickSdk
