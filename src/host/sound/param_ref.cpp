/*
 * Describes the fields of two plain data classes that hold no logic. The emitter's full header is
 * included here because it includes param_ref.h itself, which can therefore only declare the class
 * ahead.
 */
#include "host/sound/param_ref.h"

#include "engine/base/describe.h"
#include "host/sound/studio_event_emitter.h"

namespace kv {

const Type ParamRef::kType = Describe<ParamRef>("FMODStudio.ParamRef")
                                 .Field<&ParamRef::Name>("Name")
                                 .Field<&ParamRef::Value>("Value")
                                 .Field<&ParamRef::OriginalValue>("OriginalValue");

const Type EmitterRef::kType = Describe<EmitterRef>("FMODStudio.EmitterRef")
                                   .Field<&EmitterRef::Target>("Target")
                                   .Field<&EmitterRef::Params>("Params");

}  // namespace kv
