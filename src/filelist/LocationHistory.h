#pragma once

#include "common/Location.h"

#include <QList>

#include <optional>

namespace tq {

// The places the file list has shown, in the order visited, with the one shown now: what the
// toolbar's "back" and "forward" move through. Places are compared by their paths, without
// regard to case.
class LocationHistory {
public:
    // The list now shows `place`: after a move back, it drops the places ahead. Showing the
    // place shown already (a refresh) changes nothing.
    void visit(const Location& place);

    bool canGoBack() const { return m_at > 0; }
    bool canGoForward() const { return m_at + 1 < m_places.size(); }
    // The place one step back or forward, made the current one; nullopt at the ends.
    std::optional<Location> goBack();
    std::optional<Location> goForward();
    // Undoes the last goBack or goForward (its place could not be shown).
    void undoMove(int step) { m_at -= step; }

private:
    QList<Location> m_places;
    qsizetype m_at = -1;
};

} // namespace tq
