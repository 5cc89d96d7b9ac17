/*
 * Keeps one program-wide pair of client pointers, copied in and not owned.
 */
#include "content/services/ServiceClients.h"

namespace content {

namespace {
ServiceClients boundClients;
}

void UseServiceClients(ServiceClients clients) { boundClients = clients; }
const ServiceClients& BoundServiceClients() { return boundClients; }

}  // namespace content
