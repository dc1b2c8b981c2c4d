// What the rendering components share. RenderGlobals holds the ids of the shader properties that
// they set, the table of lower-detail shaders with their distances, and a few constants;
// RenderUtils a keyword check and the conversions of a channel between linear and gamma.
#pragma once

#include <array>
#include <string>

#include "engine/assets/material.h"
#include "engine/assets/shader_properties.h"
#include "engine/base/string_map.h"

namespace kv {

class RenderGlobals {
 public:
  // The shader of the material's lower-detail variant when the table names one: none when there is
  // no shader of that name. Otherwise the material's own shader.
  static Handle<Shader> GetLODShader(const Material& m);

  static inline const StringMap<std::string> shaderLOD = {
      {"KvGeneral/Standard Environment", "KvGeneral LOD/Standard Environment LOD"},
      {"KvGeneral/Standard Environment 2-Side", "KvGeneral LOD/Standard Environment LOD 2-Side"},
      {"KvGeneral/Standard Vegetation", "KvGeneral LOD/Standard Vegetation LOD"},
      {"KvGeneral/Standard Vegetation 2-Side", "KvGeneral LOD/Standard Vegetation LOD 2-Side"},
      {"KvGeneral/Standard Terrain3", "KvGeneral LOD/Standard Terrain3 LOD"},
  };
  static constexpr std::array<float, 18> defaultLODDistance = {
      0.2F, 0.05F, 0.2F,  0.02F, 0.25F, 0.08F, 0.3F,   0.11F, 0.4F,
      0.1F, 0.2F,  0.12F, 0.3F,  0.05F, 0.8F,  0.001F, 0.2F,  0.001F};

  static constexpr float GRASS_CULL_DISTANCE = 20;
  static constexpr float VIRTUAL_LIGHT_SCALE = 1.0F;
  static constexpr float VIRTUAL_LIGHT_ENV_SCALE = 1.2F;

  static inline const int _AlphaBoost = PropertyId("_AlphaBoost");
  static inline const int _Alpha = PropertyId("_Alpha");
  static inline const int _ReflectionTint = PropertyId("_ReflectionTint");
  static inline const int _ReflectionTex = PropertyId("_ReflectionTex");
  static inline const int _MainTex = PropertyId("_MainTex");
  static inline const int _LightMap_Light = PropertyId("_LightMap_Light");
  static inline const int _LightMap_Dir = PropertyId("_LightMap_Dir");
  static inline const int _LightMap_ST = PropertyId("_LightMap_ST");
  static inline const int _Culling = PropertyId("_Culling");
  static inline const int _LightmapDecodeColor = PropertyId("_LightmapDecodeColor");
  static inline const int _MainLightColor = PropertyId("_MainLightColor");
  static inline const int _MainLightDirection = PropertyId("_MainLightDirection");
  static inline const int _RimLightDirection = PropertyId("_RimLightDirection");
  static inline const int _RimLightIntensity = PropertyId("_RimLightIntensity");
  static inline const int _RimLightColor = PropertyId("_RimColor");  // not "_RimLightColor"
  static inline const int _RimLightRange = PropertyId("_RimLightRange");
  static inline const int _VMainLightColor = PropertyId("_VMainLightColor");
  static inline const int _VMainLightDirection = PropertyId("_VMainLightDirection");
  static inline const int _VSubLightColor = PropertyId("_VSubLightColor");
  static inline const int _VSubLightDirection = PropertyId("_VSubLightDirection");
  static inline const int _VSkyLight = PropertyId("_VSkyLight");
  static inline const int _VEquatorLight = PropertyId("_VEquatorLight");
  static inline const int _VGroundLight = PropertyId("_VGroundLight");
  static inline const int _HeightFogParams = PropertyId("_HeightFogParams");
  static inline const int _HeightFogColor = PropertyId("_HeightFogColor");
  static inline const int _HeightFogWaveAmp = PropertyId("_HeightFogWaveAmp");
  static inline const int _HeightFogWaveFreq = PropertyId("_HeightFogWaveFreq");
  static inline const int _HeightFogWaveSpeed = PropertyId("_HeightFogWaveSpeed");
  static inline const int _FogEnd = PropertyId("_FogEnd");
  static inline const int _GlobalMatCap = PropertyId("_GlobalMatCap");
  static inline const int _GMatCap0 = PropertyId("_GMatCap0");
  static inline const int _GMatCap1 = PropertyId("_GMatCap1");
  static inline const int _GMatCap2 = PropertyId("_GMatCap2");
  static inline const int _GMatCap3 = PropertyId("_GMatCap3");
  static inline const int _GMatCap4 = PropertyId("_GMatCap4");
  static inline const int _GlobalDissolveTex = PropertyId("_GlobalDissolveTex");
  static inline const int _Tint = PropertyId("_Tint");
  static inline const int _Exposure = PropertyId("_Exposure");
  static inline const int _Rotation = PropertyId("_Rotation");
  static inline const int _LightMapIntensity = PropertyId("_LightMapIntensity");
};

// Colour and keyword utilities for authoring tools.
class RenderUtils {
 public:
  // Whether one of the keywords enabled on the material is exactly this one.
  static bool IsKeyWordActive(const Material& ma, std::string_view keyword);
  static float LinearToGamma(float input);
  static float GammaToLinear(float input);
};

}  // namespace kv
