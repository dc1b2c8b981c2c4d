/*
 * Describes three settings components to the type system, pairing their public fields with names
 * in text. The classes hold data with defaults and override no callbacks, so nothing here runs per
 * frame.
 */
#include "host/ui/widget_settings.h"

#include "engine/base/describe.h"

namespace kv {

// The text names stand apart from the member pointers: renaming a member leaves its string as it
// was until that is changed too.
const Type KvUIButtonEffect::kType =
    Describe<KvUIButtonEffect>("KvUIButtonEffect")
        .Field<&KvUIButtonEffect::isScale>("isScale")
        .Field<&KvUIButtonEffect::isAlphaTest>("isAlphaTest")
        .Field<&KvUIButtonEffect::alphaThreshold>("alphaThreshold")
        .Field<&KvUIButtonEffect::enableDoubleClick>("enableDoubleClick")
        .Field<&KvUIButtonEffect::clickSpan>("clickSpan");

// Nothing ties the two flags together. Both may be true or both false, and the reader of them has
// to choose.
const Type KvToggleAudio::kType = Describe<KvToggleAudio>("KvToggleAudio")
                                      .Field<&KvToggleAudio::UseDefault>("UseDefault")
                                      .Field<&KvToggleAudio::UseNotDefault>("UseNotDefault")
                                      .Field<&KvToggleAudio::notDefaultEvent>("notDefaultEvent");

const Type KvWindowAudio::kType =
    Describe<KvWindowAudio>("KvWindowAudio")
        .Field<&KvWindowAudio::OpenUseDefault>("OpenUseDefault")
        .Field<&KvWindowAudio::CloseUseDefault>("CloseUseDefault")
        .Field<&KvWindowAudio::OpenUseNotDefault>("OpenUseNotDefault")
        .Field<&KvWindowAudio::NotOpenDefaultEvent>("NotOpenDefaultEvent")
        .Field<&KvWindowAudio::CloseUseNotDefault>("CloseUseNotDefault")
        .Field<&KvWindowAudio::NotCloseDefaultEvent>("NotCloseDefaultEvent");

}  // namespace kv
