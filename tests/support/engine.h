// The fixture for engine tests: steps of 1/60 s, a scratch folder, and the log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/base/math.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kv {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An error in the log fails the test, unless the test took it with log.TakeErrors().
class Engine : public testing::Test {
 protected:
  void TearDown() override;

  static void Step(int frames = 1);
  static void Advance(std::chrono::duration<double> time);
  // Steps frames until the condition holds, for work that other threads do. Fails the test when
  // that takes unreasonably long.
  static void StepUntil(const std::function<bool()>& condition);

  TempFolder folder;
  LogCapture log;
};

// Matches a vector within the tolerance on every axis.
testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance = 1e-4F);

// A pose that moves by the vector.
Matrix4 Moved(Vector3 by);

}  // namespace kv

namespace glm {
void PrintTo(const vec3& v, std::ostream* out);
}
