#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zrq {

/// Turns values into Base64 text and back, with AES-256 under the project's `encryption_key`. The key ships with the
/// game and equal values give equal texts, so this keeps off the curious and is no place for secrets.
///
/// A bad key, a damaged text and a use after `Dispose` throw `std::runtime_error`.
class EncryptionTool {
public:
    EncryptionTool();
    ~EncryptionTool();

    std::string EncryptString(std::string_view text) const;
    std::string DecryptString(std::string_view encrypted) const;
    std::string EncryptInt(std::int32_t value) const;
    std::int32_t DecryptInt(std::string_view encrypted) const;
    std::string EncryptFloat(float value) const;
    float DecryptFloat(std::string_view encrypted) const;

    void Dispose();

private:
    struct Cipher;

    std::string Transform(std::string_view bytes, bool encrypt) const;

    std::unique_ptr<Cipher> provider;
};

}  // namespace zrq
