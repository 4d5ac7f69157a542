/*
 * A folder watcher driven by hand: handlers run only when a test calls change(), synchronously on
 * the calling thread. The caller owns each watch, while the fake keeps a plain pointer to it under
 * a number; destroying the watch removes that entry, so the fake must outlive its watches.
 */
#include "support/FakeFolderWatcher.h"

#include <vector>

namespace tq::test {

namespace {

// Makes spellings of one folder compare equal: "c:\docs\" and "C:\Docs" both give "C:\DOCS".
QString keyOf(const QString& folder) {
    QString key = folder.toUpper();
    while (key.endsWith(u'\\'))
        key.chop(1);
    return key;
}

} // namespace

struct FakeFolderWatcher::Watch : platform::FolderWatch {
    Watch(FakeFolderWatcher& owner, int order, QString folder, std::function<void()> changed)
        : owner(owner), order(order), folder(std::move(folder)), changed(std::move(changed)) {}
    ~Watch() override { owner.m_watches.erase(order); }
    FakeFolderWatcher& owner;
    int order;
    QString folder;
    std::function<void()> changed;
};

std::unique_ptr<platform::FolderWatch> FakeFolderWatcher::watch(const QString& folder,
                                                                std::function<void()> changed) {
    auto watch = std::make_unique<Watch>(*this, m_next++, folder, std::move(changed));
    m_watches.emplace(watch->order, watch.get());
    return watch;
}

void FakeFolderWatcher::change(const QString& folder) {
    // Numbers are collected first because a handler that ends a watch changes the map being
    // walked. A watch added by a handler is not told of this change.
    std::vector<int> due;
    for (const auto& [order, watch] : m_watches)
        if (keyOf(watch->folder) == keyOf(folder))
            due.push_back(order);
    // A handler may end watches, its own included: only those still there are told.
    for (const int order : due)
        if (const auto it = m_watches.find(order); it != m_watches.end())
            it->second->changed();
}

QStringList FakeFolderWatcher::watched() const {
    QStringList folders;
    for (const auto& [order, watch] : m_watches)
        folders << watch->folder;
    return folders;
}

} // namespace tq::test
