// The receiver of the publisher SDK's messages on iOS, which has nothing to do here.
#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace kv {

class KwIOSUtil : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Nothing sets it, so this logs an error and answers null.
  static KwIOSUtil* Instance();
  void HandleTessaraySdkCallback(std::string_view /*message*/) {}

 private:
  static inline Handle<KwIOSUtil> instance;
};

}  // namespace kv
