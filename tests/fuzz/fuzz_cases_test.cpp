// Feeds every kept case of the fuzz targets through their entry functions, in every test run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_entries.h"

namespace kv::fuzz {
namespace {

class KeptCases : public testing::TestWithParam<Entry> {};

TEST_P(KeptCases, EndInARefusalOrAResult) {
  const std::filesystem::path folder = std::filesystem::path(KV_FUZZ_CASES) / GetParam().name;
  int fed = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(file.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    SCOPED_TRACE(file.path().filename().string());
    GetParam().feed(bytes);
    ++fed;
  }
  EXPECT_GT(fed, 0) << "no cases in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptCases, testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::fuzz
