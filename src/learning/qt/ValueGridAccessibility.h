// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace learning::qt {

// Lets screen readers read the value grid as a table of sixteen cells, each named by
// ValueGrid::CellText. Installed once per process; later calls do nothing.
void InstallValueGridAccessibility();

}  // namespace learning::qt
