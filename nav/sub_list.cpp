#include "nav/sub_list.h"
