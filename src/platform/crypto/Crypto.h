// The few cryptographic primitives the game's stores need, over OpenSSL's EVP interface:
// PBKDF2-HMAC-SHA1, AES-256-CBC with PKCS7 padding, MD5 and Base64.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

class Crypto {
public:
    // `length` bytes of PBKDF2 output with HMAC-SHA1; the password enters as its bytes.
    static Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt,
                                int iterations, size_t length);

    // AES-256-CBC with PKCS7 padding. `key` must be 32 bytes and `iv` 16; anything else, or
    // a cipher text that does not decrypt to a correctly padded plain text, gives nullopt.
    static std::optional<Bytes> AesCbcEncrypt(std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv,
                                              std::span<const uint8_t> plain);
    static std::optional<Bytes> AesCbcDecrypt(std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv,
                                              std::span<const uint8_t> cipher);

    // MD5 of the bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view data);

    // Standard Base64 with padding. Decoding accepts only well-formed text (whitespace
    // between groups is ignored); anything else gives nullopt.
    static std::string Base64Encode(std::span<const uint8_t> data);
    static std::optional<Bytes> Base64Decode(std::string_view text);

    static std::span<const uint8_t> AsBytes(std::string_view s) {
        return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
    }
};

}  // namespace engine
