/*
 * Decides which names a typed filter lets through. The pattern is trimmed, then split at ";", and
 * one matching part is enough. Nothing is kept between calls, so the pattern is split again for
 * each name.
 */
#include "common/ListFilter.h"

#include <QStringTokenizer>

namespace tq {

namespace {

bool sameLetter(QChar a, QChar b) {
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// A wildcard match by backtracking to the last "*": linear for the patterns people type, and
// without a regular expression, so a filter can be used on any thread.
bool wildcardMatches(QStringView pattern, QStringView name) {
    // `star` is the last "*" and `resume` the name position tried after it. For "*ab" on "aab",
    // the first "a" matches, "b" fails on the second, and matching restarts one character later
    // and succeeds.
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool passesEvery(QStringView pattern) {
    return pattern == u"*.*" || pattern == u"*";
}

} // namespace

bool ListFilter::passesEveryName() const {
    const QStringView all = QStringView(pattern).trimmed();
    if (all.isEmpty())
        return true;
    for (const QStringView part : QStringTokenizer(all, u';'))
        if (passesEvery(part.trimmed()))
            return true;
    return false;
}

bool ListFilter::matches(QStringView name) const {
    const QStringView all = QStringView(pattern).trimmed();
    if (all.isEmpty())
        return true;
    for (const QStringView part : QStringTokenizer(all, u';')) {
        const QStringView one = part.trimmed();
        // "*.*" is tested first because, as a wildcard, it would demand a dot. Empty parts match
        // nothing, so ";" alone passes no name.
        if (passesEvery(one) || (!one.isEmpty() && wildcardMatches(one, name)))
            return true;
    }
    return false;
}

} // namespace tq
