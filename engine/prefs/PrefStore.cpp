/*
 * Holds the bound store without owning it; using preferences while none is bound aborts the
 * program.
 */
#include "engine/prefs/PrefStore.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
PrefStore* bound = nullptr;
}

void Prefs::Bind(PrefStore* store) { bound = store; }

PrefStore& Prefs::Store() {
    if (!bound) {
        std::fprintf(stderr, "engine: no preference store is bound\n");
        std::abort();
    }
    return *bound;
}

}  // namespace engine
