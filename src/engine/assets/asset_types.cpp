// The descriptors of the asset classes that need no source file of their own.
#include "engine/assets/asset_request.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/base/describe.h"

namespace kv {

const Type Asset::kType = Describe<Asset>("Engine.Asset");
const Type AssetRequest::kType = Describe<AssetRequest>("Engine.AssetRequest");
const Type DataAsset::kType = Describe<DataAsset>("Engine.DataAsset");
const Type SceneAsset::kType = Describe<SceneAsset>("Engine.SceneAsset");
const Type Sprite::kType = Describe<Sprite>("Engine.Sprite");
const Type TextAsset::kType = Describe<TextAsset>("Engine.TextAsset");

}  // namespace kv
