#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tq {

// The places the file list has shown, in the order visited, with the one shown now: what the
// toolbar's "back" and "forward" move through. Places are the program's paths (a folder with
// its trailing backslash, or an archive's path), compared without regard to case.
class LocationHistory {
public:
    // The list now shows `place`: after a move back, it drops the places ahead. Showing the
    // place shown already (a refresh) changes nothing.
    void visit(const QString& place);

    bool canGoBack() const { return m_at > 0; }
    bool canGoForward() const { return m_at + 1 < m_places.size(); }
    // The place one step back or forward, made the current one; nullopt at the ends.
    std::optional<QString> goBack();
    std::optional<QString> goForward();
    // Undoes the last goBack or goForward (its place could not be shown).
    void undoMove(int step) { m_at -= step; }

private:
    QStringList m_places;
    qsizetype m_at = -1;
};

} // namespace tq
