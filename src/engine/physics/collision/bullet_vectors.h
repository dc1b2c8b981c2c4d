// Vectors to and from Bullet.
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/base/math.h"

namespace kv {

inline btVector3 ToBullet(glm::dvec3 v) { return {v.x, v.y, v.z}; }
inline glm::dvec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace kv
