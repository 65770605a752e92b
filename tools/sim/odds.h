// The odds of the game checked: every rolled table drawn many times through the real handlers,
// the counts set beside the chances that the game's own tables give, with a chi-square test.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vandrosk::sim {

// `vandrosk-sim odds`: returns the exit status (1 when a table is off).
int oddsMode(const std::vector<std::string>& args, std::ostream& out);

}  // namespace vandrosk::sim
