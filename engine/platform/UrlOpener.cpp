/*
 * Holds a non-owning pointer; unbind an opener before it is destroyed.
 */
#include "engine/platform/UrlOpener.h"

namespace engine {

namespace {
UrlOpener* boundOpener = nullptr;
}

void UrlOpener::Bind(UrlOpener* opener) { boundOpener = opener; }

UrlOpener* UrlOpener::Bound() { return boundOpener; }

}  // namespace engine
