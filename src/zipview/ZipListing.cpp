#include "zipview/ZipListing.h"

#include "common/ErrorReporting.h"
#include "common/FileTypes.h"
#include "controls/ListView.h"
#include "platform/Files.h"
#include "zipview/ZipDirectoryReader.h"
#include "zipview/ZipEntryTable.h"
#include "zipview/ZipRows.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

namespace tq {

namespace {

const QString ArchiveView = QStringLiteral("Archive");

} // namespace

// What the worker read: the entries found, and the failures to report in order.
struct ZipListing::Reading {
    ZipEntryCollector entries;
    std::vector<std::exception_ptr> failures;
};

ZipListing::ZipListing(platform::Files& files, platform::Registry& registry, platform::Ui& ui,
                       jobs::Executor& executor, controls::ListView& list,
                       std::function<void(const QString&)> setCaption,
                       std::function<void(int)> lateShown)
    : m_files(files), m_registry(registry), m_ui(ui), m_executor(executor), m_list(list),
      m_setCaption(std::move(setCaption)), m_lateShown(std::move(lateShown)) {}

void ZipListing::LoadZip2(const QString& archive) {
    m_ticket.abandon(); // an archive still on its way is not wanted any more
    m_list.beginFill(ArchiveView);
    m_list.items().clearRows();
    m_list.clearColumns();
    using controls::ColumnAlignment;
    using controls::ColumnOrder;
    // Sizes and the ratio sort by their numbers, dates and times by the moments they show
    // (ZipRowBuilder gives each row its values).
    const auto left = ColumnAlignment::Left, right = ColumnAlignment::Right;
    m_list.addColumn(QStringLiteral("nam"), QCoreApplication::translate("ZipListing", "Name"),
                     1800);
    m_list.addColumn(QStringLiteral("ext"), QCoreApplication::translate("ZipListing", "Ext"), 500);
    m_list.addColumn(QStringLiteral("siz"), QCoreApplication::translate("ZipListing", "Size"), 1200,
                     right, ColumnOrder::Value);
    m_list.addColumn(QStringLiteral("typ"), QCoreApplication::translate("ZipListing", "Type"),
                     1000);
    m_list.addColumn(QStringLiteral("cmp"), QCoreApplication::translate("ZipListing", "Comp"), 1200,
                     right, ColumnOrder::Value);
    m_list.addColumn(QStringLiteral("rat"), QCoreApplication::translate("ZipListing", "Ratio"), 800,
                     left, ColumnOrder::Value);
    m_list.addColumn(QStringLiteral("dat"), QCoreApplication::translate("ZipListing", "Date"), 1000,
                     left, ColumnOrder::Value);
    m_list.addColumn(QStringLiteral("tim"), QCoreApplication::translate("ZipListing", "Time"), 1200,
                     left, ColumnOrder::Value);
    m_list.addColumn(QStringLiteral("mtd"), QCoreApplication::translate("ZipListing", "Method"),
                     1000);
    m_list.addColumn(QStringLiteral("enc"), QCoreApplication::translate("ZipListing", "Encoded"),
                     1000);
    m_list.addColumn(QStringLiteral("pth"), QCoreApplication::translate("ZipListing", "Path"),
                     2000);
    m_setCaption(archive + u'\\');

    auto reading = std::make_shared<Reading>();
    auto late = std::make_shared<bool>(false);
    jobs::Call read;
    read.volume = jobs::Executor::volumeOf(archive);
    read.work = [reading, files = &m_files, archive] {
        // A read that fails ends the walk; the entries found before it are still listed.
        std::unique_ptr<platform::ReadableFile> file;
        try {
            file = files->openRead(archive);
        } catch (...) {
            reading->failures.push_back(std::current_exception());
            return;
        }
        try {
            ZipDirectoryReader(*file).read(
                [&entries = reading->entries](const ZipEntryFacts& facts,
                                              std::span<const uint8_t> name) {
                    entries.add(facts, name);
                });
        } catch (...) {
            reading->failures.push_back(std::current_exception());
        }
    };
    read.done = [this, reading, late] {
        // A late answer finds the list showing something else when the user has moved on.
        if (*late && m_list.view() != ArchiveView)
            return;
        if (*late)
            m_list.beginFill(ArchiveView);
        show(*reading);
        if (*late && m_lateShown)
            m_lateShown(m_list.items().rowCountOf());
    };
    read.ticket = &m_ticket;
    if (!m_executor.run(m_calls, std::move(read))) {
        *late = true;
        m_list.endFill(); // the columns, without rows, until the archive answers
    }
}

void ZipListing::show(Reading& reading) {
    Steps step(m_ui, QStringLiteral("frmFileManager.LoadZip2"));
    for (const std::exception_ptr& failure : reading.failures)
        step([&] { std::rethrow_exception(failure); });
    // Type descriptions are looked up afresh for each listing, once per extension, as for
    // folders.
    ZipEntryTable table = reading.entries.take();
    QStringList types;
    types.reserve(table.exts.size());
    for (const QString& ext : table.exts) {
        QString type;
        step([&] { type = GetFileType(m_registry, m_ui, ext); });
        types << type;
    }
    m_list.items().setRows(std::make_shared<ZipRows>(std::move(table), std::move(types)));
    m_list.endFill();
}

} // namespace tq
