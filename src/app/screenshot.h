// Saves what the screen shows as a PNG file.
#pragma once

#include <filesystem>

namespace kv {

// A failure is logged in one line, and answers false.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace kv
