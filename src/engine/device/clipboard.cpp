#include "engine/device/clipboard.h"

#include <SDL.h>

#include <mutex>

namespace kv {
namespace {

std::mutex mutex;
std::string ownText;  // while SDL has no video driver

}  // namespace

std::string Clipboard::GetText() {
  const std::lock_guard lock(mutex);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return ownText;
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void Clipboard::SetText(std::string_view text) {
  const std::lock_guard lock(mutex);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    ownText = text;
  } else {
    SDL_SetClipboardText(std::string(text).c_str());
  }
}

}  // namespace kv
