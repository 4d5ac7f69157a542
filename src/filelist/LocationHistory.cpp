/*
 * Keeps visited places in a list with an index to the current one.
 */
#include "filelist/LocationHistory.h"

namespace tq {

void LocationHistory::visit(const Location& place) {
    if (m_at >= 0 && m_places.at(m_at).path().compare(place.path(), Qt::CaseInsensitive) == 0)
        return;
    // With m_at at 1 of four places, two stay and the new one becomes index 2.
    m_places.resize(m_at + 1);
    m_places.append(place);
    m_at = m_places.size() - 1;
}

std::optional<Location> LocationHistory::goBack() {
    if (!canGoBack())
        return std::nullopt;
    return m_places.at(--m_at);
}

std::optional<Location> LocationHistory::goForward() {
    if (!canGoForward())
        return std::nullopt;
    return m_places.at(++m_at);
}

} // namespace tq
