#pragma once

#include "controls/CommandMap.h"

#include <span>

namespace tq {

// The main window's menu tree: the menu bar's menus and the three context menus
// (`mnuRightClick`, `mnuRightClickFolder`, `mnuRB`).
std::span<const MenuEntry> mainMenuTree();
// The translation context of its captions.
inline constexpr char menuTreeContext[] = "MenuTree";

} // namespace tq
