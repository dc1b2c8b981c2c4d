/*
 * Holds the one service that Instance hands out; installing another destroys it, so references
 * from Instance must not be kept across Install.
 */
#include "engine/device/im/im_api.h"

#include <utility>

#include "engine/device/im/in_process_im.h"

namespace kv {
namespace {

std::unique_ptr<IMAPI>& Installed() {
  static std::unique_ptr<IMAPI> api;
  return api;
}

}  // namespace

IMAPI& IMAPI::Instance() {
  // Also reached after Install(nullptr), which thus brings back a fresh in-process service.
  if (!Installed()) Installed() = std::make_unique<InProcessIm>();
  return *Installed();
}

void IMAPI::Install(std::unique_ptr<IMAPI> api) { Installed() = std::move(api); }

}  // namespace kv
