#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/prefs/file_player_prefs.h"

// AES-256 in CBC mode with PKCS#7 padding. Key and IV are given either as bytes (32 and 16)
// or as their Base64 text.
class FilePlayerPrefs::Crypto {
public:
    template <class T>
    struct Result {
        std::optional<T> value;
        // On failure, the bad argument ("plainText", "cipherText", "Key", "IV"), or "cipher" when
        // the cipher itself failed (a wrong key or damaged cipher text).
        std::string error;

        explicit operator bool() const { return value.has_value(); }
    };
    using Bytes = std::vector<std::uint8_t>;

    static Result<Bytes> EncryptToBytes(std::string_view plainText, std::string_view password, std::string_view iv);
    static Result<std::string> DecryptFromBytes(std::span<const std::uint8_t> cipherText, std::string_view password,
                                                std::string_view iv);

    static Result<Bytes> EncryptStringToBytes(std::string_view plainText, std::span<const std::uint8_t> key,
                                              std::span<const std::uint8_t> iv);
    static Result<std::string> DecryptStringFromBytes(std::span<const std::uint8_t> cipherText,
                                                      std::span<const std::uint8_t> key,
                                                      std::span<const std::uint8_t> iv);

    // The same cipher with the cipher text as Base64 text.
    static Result<std::string> EncryptAES(std::string_view plainText, std::string_view password, std::string_view iv);
    static Result<std::string> DecryptAES(std::string_view encryptedText, std::string_view password,
                                          std::string_view iv);

    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;
};
