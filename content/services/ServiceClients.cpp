#include "content/services/ServiceClients.h"

namespace content {

namespace {
ServiceClients bound;
}

void UseServiceClients(ServiceClients clients) { bound = clients; }
const ServiceClients& BoundServiceClients() { return bound; }

}  // namespace content
