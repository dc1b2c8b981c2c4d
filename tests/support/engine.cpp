/*
 * Drives the frame loop in fixed steps and matches vectors for engine tests. Spans of time and
 * waits all come down to Step, and the teardown shuts the loop down before it reads the log, so an
 * error logged during the shutdown fails the test too.
 */
#include "support/engine.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>
#include <thread>

#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

MATCHER_P2(WithinOf, tolerance, expected, "") {
  return glm::all(glm::lessThanEqual(glm::abs(arg - expected), Vector3(tolerance)));
}

}  // namespace

void Engine::TearDown() {
  FrameLoop::ShutDown();
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

void Engine::Step(int frames) {
  for (int i = 0; i < frames; ++i) FrameLoop::Step(kFrameSeconds);
}

// Rounds to the nearest whole frame: 0.1 s gives 6 steps, and less than half a frame gives none.
void Engine::Advance(std::chrono::duration<double> time) {
  Step(static_cast<int>(std::lround(time.count() / kFrameSeconds)));
}

void Engine::StepUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "the condition never came true";
    Step();
    std::this_thread::yield();
  }
}

testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance) {
  return WithinOf(tolerance, expected);
}

Matrix4 Moved(Vector3 by) { return glm::translate(Matrix4(), by); }

}  // namespace kv

void glm::PrintTo(const vec3& v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
