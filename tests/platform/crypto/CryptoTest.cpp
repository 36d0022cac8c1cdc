// The cipher primitives, cross-checked against the openssl command line on fixed vectors.
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

#include "support/RunCommand.h"

using engine::Bytes;
using engine::Crypto;
using testing_support::RunCommand;
using testing_support::Trim;

namespace {

// Derives a key and IV from a passphrase, encrypts, encodes and hashes with Crypto, and runs the
// same steps through the openssl tool, so each result is checked against an independent
// implementation. Binary values cross to the command line as lowercase hex, and the tool's output
// is trimmed before the text is compared. The later tests cover the refusals: damaged ciphertext,
// wrong sizes and malformed Base64 must give an empty result.
std::string Hex(const Bytes& b) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (uint8_t v : b) {
        s += kHex[v >> 4];
        s += kHex[v & 15];
    }
    return s;
}

// Despite the name, the result is still hex text and not bytes: colons are dropped and letters
// lowered, so "3A:91" becomes "3a91", the form Hex produces.
std::string Unhex(std::string colonHex) {
    std::string s;
    for (char c : colonHex)
        if (c != ':') s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const Bytes kSalt = {0x3a, 0x91, 0x0c, 0x5e, 0xd2, 0x47, 0xb8, 0x16};

TEST(CryptoTest, AgreesWithTheOpensslCommandLine) {
    const std::string pass = "c4a8f1d0e63b47e9a05f2c18d7b96e3a";
    // One derivation supplies both secrets: 48 bytes are the 32 of an AES-256 key followed by the
    // 16 of a CBC IV.
    const Bytes derived = Crypto::Pbkdf2HmacSha1(pass, kSalt, 1000, 48);
    ASSERT_EQ(derived.size(), 48u);
    const std::string cli =
        Unhex(Trim(RunCommand("openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:" + pass +
                              " -kdfopt hexsalt:" + Hex(kSalt) + " -kdfopt iter:1000 PBKDF2")));
    EXPECT_EQ(Hex(derived), cli);

    const Bytes key(derived.begin(), derived.begin() + 32);
    const Bytes iv(derived.begin() + 32, derived.end());
    // 47 bytes: not a whole number of blocks, so the padding is exercised.
    const std::string plain = "{\"level\":12,\"gold\":340,\"name\":\"Player 1234\"}..";
    const auto cipher = Crypto::AesCbcEncrypt(key, iv, Crypto::AsBytes(plain));
    ASSERT_TRUE(cipher);
    // Padding fills up the third 16-byte block, hence 48.
    EXPECT_EQ(cipher->size(), 48u);
    // Single quotes keep the shell from touching the double quotes in the text, which must itself
    // contain no single quote. The -A flag keeps the Base64 on one line.
    const std::string cliCipher =
        Trim(RunCommand("printf '%s' '" + plain + "' | openssl enc -aes-256-cbc -K " + Hex(key) +
                        " -iv " + Hex(iv) + " -base64 -A"));
    EXPECT_EQ(Crypto::Base64Encode(*cipher), cliCipher);

    // Decrypting the tool's ciphertext, not our own, shows that the two work together in this
    // direction as well.
    const auto back = Crypto::AesCbcDecrypt(key, iv, *Crypto::Base64Decode(cliCipher));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), plain);

    // With -r the digest comes first and a file name follows, so only the first 32 characters are
    // compared.
    const std::string md5 = Trim(RunCommand("printf '%s' '" + plain + "' | openssl dgst -md5 -r"));
    EXPECT_EQ(Crypto::Md5Hex(plain), md5.substr(0, 32));
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(CryptoTest, DecryptRefusesDamagedInput) {
    const Bytes key(32, 7), iv(16, 9);
    auto cipher = *Crypto::AesCbcEncrypt(key, iv, Crypto::AsBytes("sixteen byte msg"));
    // A message of exactly one block gains a whole block of padding, so 16 bytes become 32.
    ASSERT_EQ(cipher.size(), 32u);
    // Three sizes are refused in turn: 31 bytes is not a whole number of blocks, empty input has
    // no block to hold padding, and a 31-byte key is no AES key.
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, iv, Bytes(cipher.begin(), cipher.begin() + 31)));
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, iv, Bytes{}));
    EXPECT_FALSE(Crypto::AesCbcDecrypt(Bytes(31, 7), iv, cipher));
    // Flipping bits of the last block breaks the padding (almost always; this vector does).
    cipher.back() ^= 0x5a;
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, iv, cipher));
}

TEST(CryptoTest, Base64RoundTripsAndRejectsMalformedText) {
    for (const std::string s : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        const std::string enc = Crypto::Base64Encode(Crypto::AsBytes(s));
        const std::string cli = Trim(RunCommand("printf '%s' '" + s + "' | openssl base64 -A"));
        EXPECT_EQ(enc, cli) << s;
        const auto dec = Crypto::Base64Decode(enc);
        ASSERT_TRUE(dec) << s;
        EXPECT_EQ(std::string(dec->begin(), dec->end()), s);
    }
    // Among these are a missing pad character ("Zm9"), data after padding ("Zg=v"), two encoded
    // texts run together ("Zg==Zg=="), and bytes outside the alphabet.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Zg=v", "Z===", "Zg==Zg==", "====", "\xff\xfe==AA"})
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
    // A line break is tolerated, so wrapped Base64 still decodes.
    EXPECT_TRUE(Crypto::Base64Decode("Zm9v\nYmFy"));
}

}  // namespace
