/*
 * Runs the GUI pass as an overlay: listeners of Pass() call Label, which adds to one shared
 * column, and the column is drawn once they have all run.
 */
#include "engine/ui/immediate/gui.h"

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/graphics/frame_drawing.h"
#include "engine/ui/immediate/label_column.h"

namespace kv {
namespace {

// True while the listeners run, which is how Label tells a call inside the pass from one outside.
bool insidePass = false;

LabelColumn& Column() {
  static LabelColumn column;
  return column;
}

void RunPass() {
  insidePass = true;
  Gui::Pass().Notify();
  insidePass = false;
  // Has to follow the listeners, as it ends the frame's list of labels.
  Column().Flush();
}

}  // namespace

const Type GUIStyle::kType = Describe<GUIStyle>("Engine.GUIStyle")
                                 .Field<&GUIStyle::fontSize>("fontSize")
                                 .Field<&GUIStyle::textColor>("textColor")
                                 .Field<&GUIStyle::margin>("margin");

// Both statics are set up by the first call alone, so RunPass joins the overlays just once.
Action& Gui::Pass() {
  // Joining at the first use puts the pass after the canvases, which join as the program starts.
  [[maybe_unused]] static const Action& overlays = FrameDrawing::overlays += RunPass;
  static Action pass;
  return pass;
}

void Gui::Label(std::string_view text, const GUIStyle& style) {
  if (!insidePass) throw Error(ErrorKind::InvalidOperation, "a label needs the GUI pass");
  Column().Add(text, style);
}

}  // namespace kv
