#include "nav/index_list.h"

namespace nav {

void CreateOrShowIndexPane(platform::Window) {}

}  // namespace nav
