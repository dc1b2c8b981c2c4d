/*
 * Text goes to SDL's clipboard while the window is open and otherwise to a string of this process;
 * one mutex guards both, and nothing is carried over from one to the other.
 */
#include "engine/device/clipboard.h"

#include <SDL.h>

#include <memory>
#include <mutex>

#include "engine/base/error.h"
#include "engine/device/window.h"

namespace kv {
namespace {

std::mutex mutex;

std::string& OwnClipboard() {
  // Never destroyed, so threads still running while the process exits can use it.
  static auto& text = *new std::string;
  return text;
}

}  // namespace

std::string Clipboard::GetText() {
  const std::lock_guard lock(mutex);
  if (!Window::IsOpen()) return OwnClipboard();
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? std::string(text.get()) : std::string();
}

void Clipboard::SetText(std::string_view text) {
  const std::lock_guard lock(mutex);
  if (!Window::IsOpen()) {
    OwnClipboard() = text;
    return;
  }
  // The copy supplies the terminating zero, which a string_view need not have.
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    throw Error(ErrorKind::Io, "the clipboard refused the text: {}", SDL_GetError());
  }
}

}  // namespace kv
