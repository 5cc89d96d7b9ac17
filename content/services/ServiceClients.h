// The ad network and game-services clients the program runs with, handed to
// the start-up scene's singletons. The program owns the clients; none bound
// (a test, `--ads off`): no ad shows and no score goes anywhere.
#pragma once

namespace game {
class AdNetworkClient;
class GameServicesClient;
}  // namespace game

namespace content {

struct ServiceClients {
    game::AdNetworkClient* ads = nullptr;
    game::GameServicesClient* games = nullptr;
};

void UseServiceClients(ServiceClients clients);
const ServiceClients& BoundServiceClients();

}  // namespace content
