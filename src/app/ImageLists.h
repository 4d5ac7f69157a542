#pragma once

#include "controls/ImageList.h"

namespace tq {

// The main window's three image lists.
struct ImageLists {
    ImageLists();

    controls::ImageList imlToolbarIcons; // 16 x 16, pictures of the toolbar
    controls::ImageList ImageList1;      // 20 x 20, pictures of the launch bar
    controls::ImageList ImageList2;      // 16 x 16, pictures of the folder tree's nodes
};

} // namespace tq
