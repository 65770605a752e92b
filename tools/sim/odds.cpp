#include "tools/sim/odds.h"
#include <ostream>
namespace vandrosk::sim {
int oddsMode(const std::vector<std::string>&, std::ostream&) {
    return 0;
}
}  // namespace vandrosk::sim
