/*
 * Encrypts and decrypts text through OpenSSL's EVP interface and reports failures as a named error
 * in the Result. The overloads that take a password and IV as text decode them from Base64 and
 * hand the bytes to the span overloads, which check the arguments before RunCipher does the work
 * for both directions. EncryptAES and DecryptAES add a Base64 step for the cipher text around that
 * same path. Nothing is kept between calls.
 */
#include "foundation/prefs/file_player_prefs_crypto.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/io/base64.h"

using Crypto = FilePlayerPrefs::Crypto;

namespace {

// Lets the unique_ptr release the OpenSSL context on every return path of RunCipher, the early
// failures included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

template <class T>
Crypto::Result<T> Failure(std::string error) {
    // The empty value is what makes the Result test false; the error text only says why.
    return {std::nullopt, std::move(error)};
}

// Names the argument that is not usable as a key or IV; empty when both are.
std::string CheckKeyAndIv(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    // OpenSSL receives bare pointers without lengths, so a short key or IV would be read past its
    // end; the sizes must be checked before RunCipher. When both are wrong, "Key" is reported.
    if (key.size() != Crypto::kKeySize) return "Key";
    if (iv.size() != Crypto::kIvSize) return "IV";
    return {};
}

// Runs the cipher over the whole input; nullopt when OpenSSL reports a failure (for decryption,
// bad padding: a wrong key or damaged input).
template <class Output>
std::optional<Output> RunCipher(bool encrypt, std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                                std::span<const std::uint8_t> iv) {
    const Context context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    // The last argument picks the direction, 1 to encrypt and 0 to decrypt; padding stays at
    // OpenSSL's default, which is on.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Leaves room for one extra block, since padding adds 1 to 16 bytes: 32 bytes of text become
    // 48. The IV size serves here because it equals the AES block size.
    Output output(input.size() + Crypto::kIvSize, {});
    int written = 0;
    if (EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int finalWritten = 0;
    // Writes the last block behind what the update produced. For 20 bytes of text the update
    // writes 16 and this step another 16; when decrypting those 32 bytes, the update holds back
    // the last block and this step yields the remaining 4.
    if (EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(output.data()) + written, &finalWritten) !=
        1) {
        return std::nullopt;
    }
    // Cuts the buffer to the bytes really produced, so decrypting 32 bytes to a 20-byte text
    // shrinks it from 48 to 20.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

// Only a view of the same memory, so the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Text that is not Base64 decodes to nothing, which the length check then names.
Crypto::Bytes DecodeOrEmpty(std::string_view text) { return engine::Base64::Decode(text).value_or(Crypto::Bytes{}); }

}  // namespace

Crypto::Result<Crypto::Bytes> Crypto::EncryptStringToBytes(std::string_view plainText,
                                                           std::span<const std::uint8_t> key,
                                                           std::span<const std::uint8_t> iv) {
    // Empty text is refused here although the cipher could pad it, so a caller cannot store an
    // empty string this way.
    if (plainText.empty()) return Failure<Bytes>("plainText");
    if (std::string error = CheckKeyAndIv(key, iv); !error.empty()) return Failure<Bytes>(std::move(error));
    std::optional<Bytes> cipherText = RunCipher<Bytes>(true, AsBytes(plainText), key, iv);
    if (!cipherText) return Failure<Bytes>("cipher");
    return {std::move(cipherText), {}};
}

Crypto::Result<std::string> Crypto::DecryptStringFromBytes(std::span<const std::uint8_t> cipherText,
                                                           std::span<const std::uint8_t> key,
                                                           std::span<const std::uint8_t> iv) {
    if (cipherText.empty()) return Failure<std::string>("cipherText");
    if (std::string error = CheckKeyAndIv(key, iv); !error.empty()) return Failure<std::string>(std::move(error));
    std::optional<std::string> plainText = RunCipher<std::string>(false, cipherText, key, iv);
    if (!plainText) return Failure<std::string>("cipher");
    return {std::move(plainText), {}};
}

Crypto::Result<Crypto::Bytes> Crypto::EncryptToBytes(std::string_view plainText, std::string_view password,
                                                     std::string_view iv) {
    // The decoded key and IV are temporaries that live until the call returns, which is as long as
    // the spans over them are used.
    return EncryptStringToBytes(plainText, DecodeOrEmpty(password), DecodeOrEmpty(iv));
}

Crypto::Result<std::string> Crypto::DecryptFromBytes(std::span<const std::uint8_t> cipherText,
                                                     std::string_view password, std::string_view iv) {
    return DecryptStringFromBytes(cipherText, DecodeOrEmpty(password), DecodeOrEmpty(iv));
}

Crypto::Result<std::string> Crypto::EncryptAES(std::string_view plainText, std::string_view password,
                                               std::string_view iv) {
    Result<Bytes> cipherText = EncryptToBytes(plainText, password, iv);
    // The two Result types differ, so the error is carried over into a new one.
    if (!cipherText) return Failure<std::string>(std::move(cipherText.error));
    return {engine::Base64::Encode(*cipherText.value), {}};
}

Crypto::Result<std::string> Crypto::DecryptAES(std::string_view encryptedText, std::string_view password,
                                               std::string_view iv) {
    const std::optional<Bytes> cipherText = engine::Base64::Decode(encryptedText);
    // Text that is not Base64 gets the same error name as an empty cipher text.
    if (!cipherText) return Failure<std::string>("cipherText");
    return DecryptFromBytes(*cipherText, password, iv);
}
