// The rating prompt's panel on the main menu: RateMe with its title, message
// and three buttons (rate, later, no thanks).
#pragma once

namespace content {

void AddRatePrompt();

}  // namespace content
