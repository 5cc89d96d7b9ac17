/*
 * Refreshes the held noise value, keeping the clock's fraction so pitch holds.
 */
#include "engine/audio/synth/Oscillator.h"

#include <cmath>

namespace engine {

void Oscillator::NextNoiseValue() {
    noiseClock_ -= std::floor(noiseClock_);
    noiseValue_ = noise_.Range(-1.0f, 1.0f);
}

}  // namespace engine
