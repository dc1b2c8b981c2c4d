// Runs a screenshot over the frames that it needs: waits for a frame's end, reads the pixels back,
// then writes the JPEG and its downscaled copy, and calls the script back.
#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/texture.h"
#include "engine/base/rect.h"
#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"
#include "script/script_function.h"

namespace kv {

// A scene or a script places it; CaptureCamera.Capture runs on the one created last. Files go to
// the persistent data folder: the image under its name, and the copy as "temp.png", which holds
// JPEG bytes despite its name.
class CaptureTool : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static CaptureTool* Instance() { return m_instance.Get(); }

  // Stops the capture under way, which then never calls back. The rectangle is in pixels of the
  // screen or the camera's image, from the lower left corner. Throws for a name that leads out of
  // the data folder, and for a copy that would have no pixels.
  void StartCapture(Camera* camera, Handle<Texture2D> image, Rect rectangle, float scale,
                    int maxWidth, std::string imgPath, int compress, ScriptFunction callback);

  bool UseGPUScaleTexture = false;  // make the copy on the graphics card

 private:
  // One capture, from start to callback.
  struct Run {
    Handle<Camera> camera;
    Handle<Texture2D> image;
    Rect rectangle;
    float scale;
    int maxWidth;
    std::string imgPath;
    int compress;
    ScriptFunction callback;
    Bytes bytes;  // of the image file
    std::filesystem::path fullPath;
  };

  void OnCreate() override;

  Routine CaptureScreen(Run run);
  Routine CaptureWithCamera(Run run);
  Routine WriteAndCallBack(Run run);

  static void ReadInto(Texture2D& image, const RenderTexture* source, Rect rectangle);
  static void WriteImage(Run& run);
  void WriteCopy(const Run& run) const;
  static Handle<Texture2D> ScaleTexture(const Texture2D& source, int width, int height);
  static Handle<Texture2D> ScaleTextureInGPU(const Texture2D& source, int width, int height);

  static inline Handle<CaptureTool> m_instance;
};

}  // namespace kv
