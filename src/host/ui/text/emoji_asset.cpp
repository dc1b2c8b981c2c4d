#include "host/ui/text/emoji_asset.h"

#include <algorithm>
#include <cmath>

#include "engine/base/describe.h"

namespace kv {
namespace {

// Numbers come from chat lines, so the sums are taken wide enough not to overflow.
bool Holds(std::int64_t first, std::int64_t count, std::int64_t number) {
  return number >= first && number < first + count;
}

std::shared_ptr<EmojiInfo> At(const std::vector<std::shared_ptr<EmojiInfo>>& list,
                              std::int64_t place) {
  return place >= 0 && place < static_cast<std::int64_t>(list.size())
             ? list[static_cast<std::size_t>(place)]
             : nullptr;
}

}  // namespace

const Type EmojiInfo::kType = Describe<EmojiInfo>("EmojiInfo")
                                  .Field<&EmojiInfo::emojiIndex>("emojiIndex")
                                  .Field<&EmojiInfo::emojiType>("emojiType")
                                  .Field<&EmojiInfo::uv>("uv")
                                  .Field<&EmojiInfo::size>("size")
                                  .Field<&EmojiInfo::frameCount>("frameCount");

const Type EmojiAsset::kType = Describe<EmojiAsset>("EmojiAsset")
                                   .Field<&EmojiAsset::assetName>("assetName")
                                   .Field<&EmojiAsset::startIndex>("startIndex")
                                   .Field<&EmojiAsset::emojiCount>("emojiCount")
                                   .Field<&EmojiAsset::emojiTexture>("emojiTexture")
                                   .Field<&EmojiAsset::emojiInfoList>("emojiInfoList");

const Type EmojiAssetInfo::kType = Describe<EmojiAssetInfo>("EmojiAssetInfo")
                                       .Field<&EmojiAssetInfo::indexStart>("indexStart")
                                       .Field<&EmojiAssetInfo::emojiCount>("emojiCount")
                                       .Field<&EmojiAssetInfo::assetName>("assetName");

const Type EmojiProfiler::kType =
    Describe<EmojiProfiler>("EmojiProfiler")
        .Field<&EmojiProfiler::emojiAssetCount>("emojiAssetCount")
        .Field<&EmojiProfiler::allEmojiAssetInfos>("allEmojiAssetInfos");

Vector2 EmojiInfo::StripData() const {
  const auto frames = static_cast<float>(frameCount);
  return {frames, frameCount == 1 ? 1 : std::abs(uv[0].x - uv[2].x) * frames};
}

std::shared_ptr<EmojiInfo> EmojiAsset::GetEmojiInfo(int index) const {
  if (!Holds(startIndex, emojiCount, index)) return nullptr;
  return At(emojiInfoList, std::int64_t{index} - startIndex);
}

std::shared_ptr<EmojiInfo> EmojiAsset::GetLocalEmojiInfo(int index) const {
  return At(emojiInfoList, index);
}

void EmojiAsset::Release() {
  emojiTexture = nullptr;
  emojiMat = nullptr;
}

const EmojiAssetInfo* EmojiProfiler::GetEmojiAssetInfo(int index) const {
  const auto used = std::min<std::size_t>(std::max(emojiAssetCount, 0), allEmojiAssetInfos.size());
  for (std::size_t row = 0; row < used; ++row) {
    const EmojiAssetInfo& info = allEmojiAssetInfos[row];
    if (Holds(info.indexStart, info.emojiCount, index)) return &info;
  }
  return nullptr;
}

}  // namespace kv
