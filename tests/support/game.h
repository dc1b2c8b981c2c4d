// The fixture that plays the real host, frame by frame, and says what a script would see.
#pragma once

#include <string>
#include <string_view>

#include "script/script_value.h"
#include "script/server.h"
#include "support/engine.h"

namespace kv {

// The game lives in `folder`, its data in `folder`/data. Write its files first: it boots at the
// first Run or Eval, or with Boot().
class Game : public Engine {
 protected:
  static constexpr std::string_view kEmptyMain = "function main() return {} end";
  // A canvas with the global `object` on it, 60 by 60 around the middle: on a screen of 100 by 100
  // it covers the pixels 20 to 80, both ways.
  static constexpr std::string_view kCanvasObject = R"(
      local canvas = Engine.SceneObject('canvas')
      canvas:AddComponent(Engine.Canvas)
      object = Engine.SceneObject('object')
      object.transform:SetParent(canvas.transform, false)
      object:AddComponent(Engine.CanvasRenderer)
      object.transform.sizeDelta = Engine.Vector2(60, 60))";

  // Opens the game and loads its start scene, without running a frame.
  void Open(std::string_view mainScript = kEmptyMain);
  // The same for a game whose files are all written already.
  void OpenAsWritten();
  // The same, and steps until the main script has run.
  void Boot(std::string_view mainScript = kEmptyMain);
  // Loads the start scene again, and steps until the new main script has run.
  void Restart();

  script::Server& Server();

  // A script error is logged, and so fails the test.
  void Run(std::string_view code);
  template <class T>
  T Eval(std::string_view expression) {
    return Compile("return " + std::string(expression)).Call<T>().value_or(T{});
  }
  // The message of the error that the code raises; empty when it raises none.
  std::string ErrorOf(std::string_view code);

 private:
  ScriptFunction Compile(std::string_view code);
  void AwaitMainScript();

  bool opened_ = false;
};

}  // namespace kv
