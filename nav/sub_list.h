#pragma once
// The sub-list and super-sub-list pop-ups over the index.

namespace nav {}  // namespace nav
