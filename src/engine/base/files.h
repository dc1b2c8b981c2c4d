// Reading and replacing whole files. Failures throw an Io error naming the file and the cause.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

std::string ReadFile(const std::filesystem::path& path);

// Writes beside the file and renames, so a failure leaves the old file whole. The folder must
// exist.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace kv
