#pragma once

#include <thread>

namespace tq::platform {

// Work the toolkit does the first time it is asked, done on a thread of its own while the
// window is built; each is started once the application object stands, and the thread is
// joined when the returned object goes.

// Connects to the session's bus. The toolkit's accessibility asks for that bus, and waits for
// it, at the first text a control is given; connected here meanwhile, it finds the connection
// made (or known to fail) and goes on.
std::jthread warmUpSessionBus();

// Loads the toolkit's image format plugins. The first picture the window reads (the menu bar's
// own, then the bars' and the tree's) makes the toolkit try every plugin on it, loading each
// library; loaded here meanwhile, that read finds them loaded.
std::jthread warmUpImageFormats();

} // namespace tq::platform
