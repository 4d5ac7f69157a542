/*
 * Exposes the build's TQ_VERSION macro, which must be a string literal.
 */
#include "common/ProgramVersion.h"

namespace tq {

QString programVersion() {
    return QStringLiteral(TQ_VERSION);
}

} // namespace tq
