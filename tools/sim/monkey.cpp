#include "tools/sim/monkey.h"
#include <ostream>
namespace vandrosk::sim {
int monkeyMode(const std::vector<std::string>&, std::ostream&) {
    return 0;
}
}  // namespace vandrosk::sim
