#include "zrq/core/utility/encryption_tool.h"

#include <openssl/evp.h>

#include <bit>
#include <stdexcept>

#include "zrq/core/settings.h"

namespace zrq {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr int ValueBytes = 4;

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw std::runtime_error(std::string("EncryptionTool: ") + problem);
    }
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    const int padding = text.ends_with('=') + text.ends_with("==");
    Require(size >= padding, "the text isn't Base64");
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace

struct EncryptionTool::Cipher {
    std::string Key = ZRQSettings::settings().encryption_key;
};

EncryptionTool::EncryptionTool() : provider(std::make_unique<Cipher>()) {
    Require(provider->Key.size() == KeyBytes, "the settings need an encryption_key of 32 characters");
}

EncryptionTool::~EncryptionTool() = default;

void EncryptionTool::Dispose() {
    provider.reset();
}

std::string EncryptionTool::Transform(std::string_view bytes, bool encrypt) const {
    Require(provider != nullptr, "it has been disposed of");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    Require(context && EVP_CipherInit(context.get(), EVP_aes_256_ecb(), In(provider->Key), nullptr, encrypt) &&
                EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), static_cast<int>(bytes.size())) &&
                EVP_CipherFinal(context.get(), Out(result) + body, &tail),
            "the text is damaged, or was made with another key");
    result.resize(body + tail);
    return result;
}

std::string EncryptionTool::EncryptString(std::string_view text) const {
    return ToBase64(Transform(text, true));
}

std::string EncryptionTool::DecryptString(std::string_view encrypted) const {
    return Transform(FromBase64(encrypted), false);
}

std::string EncryptionTool::EncryptInt(std::int32_t value) const {
    std::string bytes;
    for (int i = 0; i < ValueBytes; ++i) {
        bytes += static_cast<char>(value >> 8 * i);
    }
    return EncryptString(ToBase64(bytes));
}

std::int32_t EncryptionTool::DecryptInt(std::string_view encrypted) const {
    const std::string bytes = FromBase64(DecryptString(encrypted));
    Require(bytes.size() == ValueBytes, "the text holds no number");
    std::uint32_t value = 0;
    for (int i = 0; i < ValueBytes; ++i) {
        value |= std::uint32_t{In(bytes)[i]} << 8 * i;
    }
    return static_cast<std::int32_t>(value);
}

std::string EncryptionTool::EncryptFloat(float value) const {
    return EncryptInt(std::bit_cast<std::int32_t>(value));
}

float EncryptionTool::DecryptFloat(std::string_view encrypted) const {
    return std::bit_cast<float>(DecryptInt(encrypted));
}

}  // namespace zrq
