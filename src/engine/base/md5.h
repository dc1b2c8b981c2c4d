// MD5 digests (RFC 1321), as 32 lower-case hexadecimal digits.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/bytes.h"

namespace kv {

std::string Md5Of(ByteSpan bytes);
std::string Md5OfFile(const std::filesystem::path& path);  // in constant memory

}  // namespace kv
