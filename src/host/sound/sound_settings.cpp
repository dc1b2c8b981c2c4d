/*
 * Describes the fields of two components that have no behaviour of their own, so what the values
 * lead to is up to whoever reads them.
 */
#include "host/sound/sound_settings.h"

#include "engine/base/describe.h"

namespace kv {

// The two flags are independent: nothing here stops both from being true or both false.
const Type KvButtonAudio::kType = Describe<KvButtonAudio>("KvButtonAudio")
                                      .Field<&KvButtonAudio::UseDefault>("UseDefault")
                                      .Field<&KvButtonAudio::UseNotDefault>("UseNotDefault")
                                      .Field<&KvButtonAudio::notDefaultEvent>("notDefaultEvent");

// Nothing here ties param to paramvalue, so their lengths may differ.
const Type FMODParamList::kType = Describe<FMODParamList>("UserFMOD.FMODParamList")
                                      .Field<&FMODParamList::paramvalue>("paramvalue")
                                      .Field<&FMODParamList::FMODEventpath>("FMODEventpath")
                                      .Field<&FMODParamList::meshIndex>("meshIndex")
                                      .Field<&FMODParamList::mesh>("mesh")
                                      .Field<&FMODParamList::param>("param");

}  // namespace kv
