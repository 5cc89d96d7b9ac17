// The soak: the autopilot plays every playable level in turn, round and round,
// for a given time of the wall clock, in one process, going through the hangar
// before each (see SoakPlayer.h); one line per level and,
// every minute, one line with the resident memory. Meant for sanitizer builds
// and long runs, where a leak or a stuck level shows.
#pragma once

#include "engine/runtime/Runtime.h"

namespace app {

// Plays for `seconds`, sampling memory every `sampleEvery` seconds. 0 when every
// level played to its end; 1 when one could not start or never ended.
int Soak(engine::Runtime& runtime, double seconds, double sampleEvery = 60);

}  // namespace app
