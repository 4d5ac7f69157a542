#pragma once

#include <QString>

namespace tq {

// The program's version as the build names it ("2.0.0"): what --version and the About box show.
QString programVersion();

} // namespace tq
