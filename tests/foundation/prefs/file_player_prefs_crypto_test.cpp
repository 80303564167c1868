/*
 * Checks AES-256 in CBC mode as offered by FilePlayerPrefs::Crypto, through both the raw-byte call
 * and the calls that take key and IV as Base64 text. A published example fixes the cipher itself,
 * and round trips cover padding and the Base64 form. Failures come back in the result's `error`,
 * which names the bad argument or says "cipher" when decryption itself fails.
 */
#include "foundation/prefs/file_player_prefs_crypto.h"

#include <gtest/gtest.h>

#include "engine/io/base64.h"

namespace {

using Crypto = FilePlayerPrefs::Crypto;
using Bytes = Crypto::Bytes;

// Reads two digits per byte and needs an even count: a single digit left over would become a byte
// of its own, so "abc" gives 0xab, 0x0c. Characters that are not hex digits make std::stoi throw.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// The AES-256 CBC example of NIST SP 800-38A (F.2.5).
const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
// Has to stay below kKey and kIv: the constants of one source file are initialised from top to
// bottom.
const std::string kPassword = engine::Base64::Encode(kKey);
const std::string kIvText = engine::Base64::Encode(kIv);

TEST(Crypto, MatchesTheStandardCipherAndPadsAWholeBlock) {
    const Bytes block = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const auto cipherText = Crypto::EncryptStringToBytes(
        std::string_view(reinterpret_cast<const char*>(block.data()), block.size()), kKey, kIv);
    ASSERT_TRUE(cipherText);
    // A plain text of exactly one block still gets padding, which fills a second block: 16 bytes
    // become 32. Only the first 16 are compared, since the published example does not include this
    // padding and a CBC block does not depend on what follows it.
    ASSERT_EQ(cipherText.value->size(), 32u);
    EXPECT_EQ(Bytes(cipherText.value->begin(), cipherText.value->begin() + 16),
              FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
}

TEST(Crypto, RoundTripsWithCipherTextInWholeBlocks) {
    // The padding adds 1 to 16 bytes, so the cipher length is (n / 16 + 1) * 16 in whole numbers:
    // 15 gives 16, 16 gives 32, and 1000 gives 63 * 16 = 1008.
    const std::pair<std::size_t, std::size_t> lengths[] = {{1, 16}, {15, 16}, {16, 32}, {17, 32}, {1000, 1008}};
    for (const auto& [plainLength, cipherLength] : lengths) {
        const std::string plainText(plainLength, 'x');
        const auto cipherText = Crypto::EncryptToBytes(plainText, kPassword, kIvText);
        ASSERT_TRUE(cipherText);
        EXPECT_EQ(cipherText.value->size(), cipherLength);
        EXPECT_EQ(Crypto::DecryptFromBytes(*cipherText.value, kPassword, kIvText).value, plainText);
    }
    const auto text = Crypto::EncryptAES("{\"data\":{}}", kPassword, kIvText);
    ASSERT_TRUE(text);
    EXPECT_TRUE(engine::Base64::Decode(*text.value));
    EXPECT_EQ(Crypto::DecryptAES(*text.value, kPassword, kIvText).value, "{\"data\":{}}");
}

TEST(Crypto, BadArgumentsAreNamed) {
    const Bytes cipherText = *Crypto::EncryptToBytes("x", kPassword, kIvText).value;
    // Sixteen bytes are a valid AES key length in general, but here a key has to have 32.
    const std::string shortKey = engine::Base64::Encode(Bytes(16, 1));
    struct Case {
        const char* name;
        std::string error;
        const char* expected;
    };
    // Every call runs while the table is being built; the loop only compares. With all three
    // arguments empty, the plain text is the one reported, so it is checked before key and IV. The
    // long IV is the 32-byte key passed in the IV's place.
    const Case cases[] = {
        {"empty plain text", Crypto::EncryptToBytes("", kPassword, kIvText).error, "plainText"},
        {"empty plain text first", Crypto::EncryptToBytes("", "", "").error, "plainText"},
        {"empty cipher text", Crypto::DecryptFromBytes({}, kPassword, kIvText).error, "cipherText"},
        {"cipher text not Base64", Crypto::DecryptAES("***", kPassword, kIvText).error, "cipherText"},
        {"empty key", Crypto::EncryptToBytes("x", "", kIvText).error, "Key"},
        {"short key", Crypto::EncryptToBytes("x", shortKey, kIvText).error, "Key"},
        {"key not Base64", Crypto::DecryptFromBytes(cipherText, "k e y", kIvText).error, "Key"},
        {"empty IV", Crypto::EncryptToBytes("x", kPassword, "").error, "IV"},
        {"long IV", Crypto::DecryptFromBytes(cipherText, kPassword, kPassword).error, "IV"},
        {"raw key too short", Crypto::EncryptStringToBytes("x", Bytes(31), kIv).error, "Key"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error, c.expected) << c.name;
}

TEST(Crypto, AWrongKeyOrDamagedCipherTextFailsInsteadOfGivingGarbage) {
    const Bytes cipherText = *Crypto::EncryptToBytes("{\"data\":{\"a\":1}}", kPassword, kIvText).value;
    // Correct in length and encoding, so it passes the argument checks and fails only in
    // decryption, with "cipher" and not "Key".
    const std::string otherKey = engine::Base64::Encode(Bytes(32, 7));
    EXPECT_EQ(Crypto::DecryptFromBytes(cipherText, otherKey, kIvText).error, "cipher");
    // The JSON has 16 characters and so encrypts to 32 bytes; the 31 left here are no longer whole
    // blocks.
    const Bytes truncated(cipherText.begin(), cipherText.end() - 1);
    EXPECT_EQ(Crypto::DecryptFromBytes(truncated, kPassword, kIvText).error, "cipher");
}

}  // namespace
