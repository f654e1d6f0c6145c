/*
 * Wraps OpenSSL for hashes, AES-256-CBC and random bytes, and converts bytes to and from hex and
 * Base64 by hand. The public hash functions choose an algorithm and hand over to digest for memory
 * or digestFile for files; both AES directions run through aes. Failures that a caller can meet,
 * such as a missing file, a key of the wrong size or malformed text, come back as a Result with an
 * ErrorKind. OpenSSL contexts and the open file are held by unique_ptr, so early returns release
 * them.
 */
#include "engine/util/Crypto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine::crypto {

namespace {

// One deleter for both context types: the overload is picked by the pointer that the unique_ptr
// holds.
struct CtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

Bytes digest(const EVP_MD* md, ByteView data)
{
    Bytes out(static_cast<size_t>(EVP_MD_get_size(md)));
    unsigned int n = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &n, md, nullptr);
    out.resize(n);
    return out;
}

Result<std::string> digestFile(const EVP_MD* md, const std::filesystem::path& file)
{
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) {
        // errno is read before the message is built, since the string work could overwrite it.
        ErrorKind kind = errno == ENOENT ? ErrorKind::NotFound : ErrorKind::Io;
        return makeError(kind, "cannot open " + file.string());
    }
    std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1)
        return makeError(ErrorKind::Internal, "digest unavailable");
    std::uint8_t buf[64 * 1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) EVP_DigestUpdate(ctx.get(), buf, n);
    // fread returns 0 both at the end of the file and on a read error. Without this test an
    // interrupted read would yield the hash of only the first part of the file.
    if (std::ferror(f.get())) return makeError(ErrorKind::Io, "cannot read " + file.string());
    Bytes out(static_cast<size_t>(EVP_MD_get_size(md)));
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx.get(), out.data(), &len);
    out.resize(len);
    return toHex(out);
}

Result<Bytes> aes(bool encrypt, ByteView input, ByteView key, ByteView iv)
{
    // OpenSSL receives the key and IV as bare pointers without a length and reads 32 and 16 bytes
    // from them, so the sizes must be checked before the context is set up.
    if (key.size() != AES_KEY_SIZE) return makeError(ErrorKind::InvalidArgument, "AES-256 needs a 32-byte key");
    if (iv.size() != AES_BLOCK_SIZE) return makeError(ErrorKind::InvalidArgument, "AES-CBC needs a 16-byte IV");
    if (!encrypt && (input.empty() || input.size() % AES_BLOCK_SIZE != 0))
        return makeError(ErrorKind::Parse, "cipher text is not whole AES blocks");
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return makeError(ErrorKind::Internal, "AES unavailable");
    // Padding adds 1 to 16 bytes, so one extra block is enough. Encrypting 20 bytes reserves 36:
    // the update writes 16, the final call writes the padded 16, and the result is cut to 32. An
    // input of exactly 16 bytes also grows to 32, because a full block of padding is added.
    Bytes out(input.size() + AES_BLOCK_SIZE);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, input.data(), static_cast<int>(input.size())) != 1)
        return makeError(ErrorKind::Internal, "AES failed");
    // When decrypting, the update holds back the last block; this call checks its padding and
    // writes what remains after the update's n bytes.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
        return makeError(ErrorKind::Parse, "AES decryption failed: wrong key or corrupt data");
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

// Maps a Base64 character to its 6-bit value, or -1 for anything else, '=' included. base64Decode
// relies on that to reject padding in the wrong place.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

Bytes md5(ByteView data) { return digest(EVP_md5(), data); }
Bytes sha256(ByteView data) { return digest(EVP_sha256(), data); }
std::string md5Hex(std::string_view text) { return toHex(md5(asBytes(text))); }
std::string md5Hex(ByteView data) { return toHex(md5(data)); }
std::string sha256Hex(std::string_view text) { return toHex(sha256(asBytes(text))); }
std::string sha256Hex(ByteView data) { return toHex(sha256(data)); }
Result<std::string> md5HexOfFile(const std::filesystem::path& file) { return digestFile(EVP_md5(), file); }
Result<std::string> sha256HexOfFile(const std::filesystem::path& file) { return digestFile(EVP_sha256(), file); }

std::string toHex(ByteView data)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        // High half first: 0xAF gives "af".
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

Result<Bytes> fromHex(std::string_view hex)
{
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2) return makeError(ErrorKind::InvalidArgument, "hex text of odd length");
    Bytes out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = value(hex[i]), lo = value(hex[i + 1]);
        // A pair is accepted only if both digits are valid: "4f" gives 4 << 4 | 15 = 79, while
        // "4g" fails the whole text. Empty text gives an empty result.
        if (hi < 0 || lo < 0) return makeError(ErrorKind::InvalidArgument, "not a hex digit");
        out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    return out;
}

Result<Bytes> aes256CbcEncrypt(ByteView plain, ByteView key, ByteView iv) { return aes(true, plain, key, iv); }
Result<Bytes> aes256CbcDecrypt(ByteView cipher, ByteView key, ByteView iv) { return aes(false, cipher, key, iv); }

std::string base64Encode(ByteView data)
{
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        std::uint32_t v = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    // One or two bytes are left over. The missing ones count as zero bits and are shown as '='.
    // The single byte 77 ("M") splits into 19 and 16, giving "TQ==".
    if (size_t rest = data.size() - i; rest > 0) {
        std::uint32_t v = data[i] << 16 | (rest > 1 ? data[i + 1] << 8 : 0);
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += rest > 1 ? table[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Result<Bytes> base64Decode(std::string_view text)
{
    // Spaces and line breaks are dropped; most texts have none and are read
    // where they are, without a copy.
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Declared outside the block because text may become a view into it and is read until the end
    // of the function.
    std::string clean;
    if (std::any_of(text.begin(), text.end(), space)) {
        clean.reserve(text.size());
        for (char c : text) {
            if (!space(c)) clean += c;
        }
        text = clean;
    }
    auto bad = [] { return makeError(ErrorKind::Parse, "not valid Base64"); };
    // Tested after the white space is gone, so line breaks do not count towards the length.
    if (text.size() % 4) return bad();
    // Only the last two characters are looked at. A '=' anywhere else reaches the value table and
    // fails there, as in "T===", where the one at index 1 is rejected.
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    // A table, not a chain of range tests per character: covers are tens of
    // kilobytes of text.
    static const auto values = [] {
        std::array<std::int8_t, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(base64Value(static_cast<char>(c)));
        return table;
    }();
    // The cast to unsigned char keeps bytes from 0x80 up from becoming negative indexes where char
    // is signed.
    auto value = [](char c) { return static_cast<int>(values[static_cast<unsigned char>(c)]); };
    Bytes out(text.size() / 4 * 3);
    std::uint8_t* to = out.data();
    const size_t whole = text.empty() ? 0 : text.size() - 4;  // every quad but the last
    for (size_t i = 0; i < whole; i += 4) {
        const int a = value(text[i]), b = value(text[i + 1]), c = value(text[i + 2]), d = value(text[i + 3]);
        // -1 has the sign bit set, so the combined value is negative as soon as one of the four is
        // invalid; a single test covers the quad.
        if ((a | b | c | d) < 0) return bad();
        const auto n = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
        *to++ = static_cast<std::uint8_t>(n >> 16);
        *to++ = static_cast<std::uint8_t>(n >> 8);
        *to++ = static_cast<std::uint8_t>(n);
    }
    // The last quad is decoded apart because it alone may hold padding. For "TQ==" the values are
    // 19, 16, 0, 0; with padding 2 only the top byte, 77, is written, and the final resize cuts
    // the buffer from 3 bytes to 1.
    if (!text.empty()) {
        int v[4];
        for (int k = 0; k < 4; ++k) {
            const char c = text[whole + static_cast<size_t>(k)];
            if (c == '=' && k >= 4 - static_cast<int>(padding)) {
                v[k] = 0;
                continue;
            }
            v[k] = value(c);
            if (v[k] < 0) return bad();
        }
        const auto n = static_cast<std::uint32_t>(v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3]);
        *to++ = static_cast<std::uint8_t>(n >> 16);
        if (padding < 2) *to++ = static_cast<std::uint8_t>(n >> 8);
        if (padding < 1) *to++ = static_cast<std::uint8_t>(n);
    }
    out.resize(static_cast<size_t>(to - out.data()));
    return out;
}

Result<Bytes> secureRandomBytes(std::size_t count)
{
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        return makeError(ErrorKind::Internal, "secure random generator failed");
    return out;
}

}  // namespace engine::crypto
