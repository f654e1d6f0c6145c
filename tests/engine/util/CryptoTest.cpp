/*
 * Pins digests, AES-256-CBC, base64 and random bytes to fixed answers and to the error kind that
 * each sort of bad input must give. Both AES tests share one constant key and IV, and no test
 * needs another to have run first. Calls that can fail return a wrapper: a test unwraps it when
 * success is expected and compares kind() when failure is.
 */
#include "engine/util/Crypto.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

namespace crypto = engine::crypto;

engine::Bytes hex(std::string_view text) { return crypto::fromHex(text).value(); }

// 32 bytes, the AES-256 key length. It is const, so a test that needs a damaged key alters a copy.
const engine::Bytes KEY = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const engine::Bytes IV = hex("000102030405060708090a0b0c0d0e0f");

TEST(CryptoHash, KnownAnswers)
{
    // A null digest means that hash is not checked for the row.
    struct Case {
        const char* text;
        const char* md5;
        const char* sha256;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // Text is hashed as its UTF-8 bytes.
        {"é", "66ddcd97cfdeabb2f6fb8a999b4bc76f", nullptr},
        {"Ünïcødé", nullptr, "bef14f670c8662d46408f1b4b6b7fa052ff7c149cae38de76459f305f847a2b8"},
    };
    for (const auto& c : cases) {
        if (c.md5) {
            EXPECT_EQ(crypto::md5Hex(c.text), c.md5) << c.text;
        }
        if (c.sha256) {
            EXPECT_EQ(crypto::sha256Hex(c.text), c.sha256) << c.text;
        }
    }
}

TEST(CryptoHash, FileHashStreamsTheWholeFile)
{
    orvex::testing::TempDir dir;
    // 307207 bytes is 7 past a multiple of the 64-byte hash block, so the end of the file is a
    // partial block. The factor 31 is odd, so the pattern runs through all 256 byte values before
    // it repeats.
    std::string big(300 * 1024 + 7, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31);
    orvex::testing::writeFile(dir / "song.ogg", big);
    EXPECT_EQ(crypto::md5HexOfFile(dir / "song.ogg").value(), crypto::md5Hex(big));
    EXPECT_EQ(crypto::sha256HexOfFile(dir / "song.ogg").value(), crypto::sha256Hex(big));
    EXPECT_EQ(crypto::md5HexOfFile(dir / "missing").kind(), engine::ErrorKind::NotFound);
}

TEST(CryptoAes, KnownAnswerAndRoundTrip)
{
    // First block is the published CBC-AES256 vector; the second is the PKCS7 pad block.
    auto cipher = crypto::aes256CbcEncrypt(hex("6bc1bee22e409f96e93d7e117393172a"), KEY, IV);
    ASSERT_TRUE(cipher.ok());
    EXPECT_EQ(crypto::toHex(*cipher), "f58c4c04d6e5f1ba779eabfb5f7bfbd6485a5c81519cf378fa36d42b8547edc0");
    // Five bytes of text are padded with eleven to fill one block, hence 32 hex digits.
    EXPECT_EQ(crypto::toHex(crypto::aes256CbcEncrypt(engine::asBytes("Orvex"), KEY, IV).value()),
              "df13255cbc2eb4ee80a1e519e3788f33");

    for (size_t size : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        engine::Bytes plain(size);
        for (size_t i = 0; i < size; ++i) plain[i] = static_cast<std::uint8_t>(i);
        auto enc = crypto::aes256CbcEncrypt(plain, KEY, IV);
        ASSERT_TRUE(enc.ok());
        // Padding is added even to a whole block: 15 bytes give 16, 16 give 32, and 1000 give
        // 1008.
        EXPECT_EQ(enc->size(), (size / 16 + 1) * 16);
        auto dec = crypto::aes256CbcDecrypt(*enc, KEY, IV);
        ASSERT_TRUE(dec.ok()) << size;
        EXPECT_EQ(*dec, plain);
    }
}

TEST(CryptoAes, BadKeysAndDataFailClearly)
{
    auto cipher = crypto::aes256CbcEncrypt(engine::asBytes("a secret score payload"), KEY, IV).value();
    engine::Bytes wrongKey = KEY;
    wrongKey[0] ^= 1;
    // A wrong key leaves bad padding in all but rare cases; this one is checked.
    EXPECT_EQ(crypto::aes256CbcDecrypt(cipher, wrongKey, IV).kind(), engine::ErrorKind::Parse);
    // The 22-byte text encrypts to 32 bytes, so 31 is no whole number of blocks. Empty input is
    // refused too, since even an empty plaintext encrypts to one block.
    engine::Bytes truncated(cipher.begin(), cipher.end() - 1);
    EXPECT_EQ(crypto::aes256CbcDecrypt(truncated, KEY, IV).kind(), engine::ErrorKind::Parse);
    EXPECT_EQ(crypto::aes256CbcDecrypt({}, KEY, IV).kind(), engine::ErrorKind::Parse);
    // Sixteen bytes would suit AES-128, but only the 256-bit length is accepted. Wrong lengths
    // report InvalidArgument, apart from the Parse kind used for bad data.
    engine::Bytes shortKey(16);
    EXPECT_EQ(crypto::aes256CbcEncrypt(cipher, shortKey, IV).kind(), engine::ErrorKind::InvalidArgument);
    engine::Bytes shortIv(15);
    EXPECT_EQ(crypto::aes256CbcDecrypt(cipher, KEY, shortIv).kind(), engine::ErrorKind::InvalidArgument);
}

TEST(CryptoBase64, EncodeDecodeTable)
{
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(crypto::base64Encode(engine::asBytes(c.plain)), c.encoded);
        auto back = crypto::base64Decode(c.encoded);
        ASSERT_TRUE(back.ok()) << c.encoded;
        EXPECT_EQ(engine::asText(*back), c.plain);
    }
    // Whitespace is skipped at both ends and between groups.
    EXPECT_EQ(engine::asText(crypto::base64Decode(" Zm9v\r\nYmFy ").value()), "foobar");
    engine::Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(crypto::base64Decode(crypto::base64Encode(all)).value(), all);
    // Only the first two have a wrong length. The rest are whole groups of four, so they must be
    // refused for misplaced padding or for a byte outside the alphabet, including bytes above
    // 0x7F, which are negative where char is signed.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!A==", "Zg==Zm9v", "=Zm9", "Zm=v", "\x80m9vZm9v", "Zm9v\xffm9v"})
        EXPECT_EQ(crypto::base64Decode(bad).kind(), engine::ErrorKind::Parse) << bad;
}

TEST(CryptoRandom, ProducesRequestedLengthAndVaries)
{
    auto a = crypto::secureRandomBytes(32);
    auto b = crypto::secureRandomBytes(32);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(crypto::secureRandomBytes(0)->empty());
}

}  // namespace
