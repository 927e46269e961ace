#pragma once

#include <string>
#include <string_view>

namespace TalwickSdk {

/// Pins the web endpoint to one public key. Make it on the main thread; it then validates on any.
class TalwickCertificateModel {
public:
    /// DER in upper-case hexadecimal, from the setting "Backend.PinnedPublicKey".
    std::string PUB_KEY;

    TalwickCertificateModel();

    /// Whether the DER certificate carries exactly that key, whoever signed it. With no key set, none does.
    bool ValidateCertificate(std::string_view certificate) const;
};

}  // namespace TalwickSdk
