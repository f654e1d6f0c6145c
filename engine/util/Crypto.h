#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/util/Bytes.h"
#include "engine/util/Result.h"

// Hashes, AES and Base64 over OpenSSL. Text arguments are hashed as their
// UTF-8 bytes; hex output is lower case.
namespace engine::crypto {

Bytes md5(ByteView data);
Bytes sha256(ByteView data);
std::string md5Hex(std::string_view text);
std::string md5Hex(ByteView data);
std::string sha256Hex(std::string_view text);
std::string sha256Hex(ByteView data);
// Hash of a file's bytes, read in blocks so large songs need no big buffer.
Result<std::string> md5HexOfFile(const std::filesystem::path& file);
Result<std::string> sha256HexOfFile(const std::filesystem::path& file);

std::string toHex(ByteView data);
// Lower or upper case hex, even length; InvalidArgument otherwise.
Result<Bytes> fromHex(std::string_view hex);

constexpr std::size_t AES_KEY_SIZE = 32;
constexpr std::size_t AES_BLOCK_SIZE = 16;

// AES-256 in CBC mode with PKCS7 padding. The key must be 32 bytes and the IV
// 16 (InvalidArgument otherwise). Decryption fails (ErrorKind::Parse) when the
// data is not whole blocks or the padding is wrong, which is what a wrong key
// or IV almost always gives; the padding is the only check, so about one wrong
// key in 256 still "succeeds" with garbage. Use a MAC where that matters.
Result<Bytes> aes256CbcEncrypt(ByteView plain, ByteView key, ByteView iv);
Result<Bytes> aes256CbcDecrypt(ByteView cipher, ByteView key, ByteView iv);

// Standard Base64 with padding.
std::string base64Encode(ByteView data);
// Accepts the text Convert.FromBase64String accepts: padding required, white
// space (space, tab, CR, LF) ignored anywhere. Anything else is Parse.
Result<Bytes> base64Decode(std::string_view text);

// Bytes from the operating system's secure generator (for keys, IVs, nonces;
// not for gameplay randomness, which must stay seeded and reproducible).
Result<Bytes> secureRandomBytes(std::size_t count);

}  // namespace engine::crypto
