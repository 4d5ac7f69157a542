// Re-sorting a file list of 100,000 rows, as a column-header click does: by the names and by
// the sizes (their bytes, as a folder's rows give them), in the model alone and in a shown list
// painted afterwards (1,000 rows in the quick mode).
#include "filelist/ListSorting.h"
#include "controls/ListView.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>

#include <string_view>

namespace {

const int RowCount = tq::bench::sized(100000, 1000);

// Names and sizes of the kind a large folder holds: mixed case, shared prefixes, grouped sizes.
void fill(tq::controls::ListModel& rows) {
    static const char* const words[] = {"Report", "photo", "IMG", "backup", "notes", "Draft",
                                        "data",   "log",   "Invoice", "scan"};
    static const char* const exts[] = {"txt", "jpg", "PDF", "doc", "zip", "log", "png", "csv"};
    const QLocale locale;
    QRandomGenerator random(20261215);
    rows.clearColumns();
    for (const char* key : {"nam", "xtn", "siz", "typ", "dat", "tim", "atr"})
        rows.addColumn({QLatin1String(key), QLatin1String(key), 1000,
                        tq::controls::ColumnAlignment::Left,
                        key == std::string_view("siz") ? tq::controls::ColumnOrder::Value
                                                       : tq::controls::ColumnOrder::Text});
    rows.beginBatch();
    rows.clearRows();
    for (int i = 0; i < RowCount; ++i) {
        const QString ext = QLatin1String(exts[random.bounded(8)]);
        const QString name = QLatin1String(words[random.bounded(10)]) + u'_' +
                             QString::number(random.bounded(1000000)) + u'.' + ext;
        tq::controls::ListRow row;
        row.key = QStringLiteral("C:\\Data\\") + name;
        const qlonglong size = random.bounded(1 << 30);
        row.values = {0, 0, size};
        row.cells << name << ext.toLower() << locale.toString(size)
                  << ext.toUpper() + QStringLiteral(" File") << QStringLiteral("12/15/26")
                  << QStringLiteral("2:30:05 PM") << QStringLiteral(".....a");
        rows.addRow(std::move(row));
    }
    rows.endBatch();
}

// The peer tool sorts the same names: they are written where compare.sh can find them.
void writeNames(const tq::controls::ListModel& rows) {
    const QByteArray work = qgetenv("TQ_BENCH_WORK");
    if (work.isEmpty())
        return;
    QFile out(QString::fromLocal8Bit(work) + QStringLiteral("/sort_names.txt"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QByteArray text;
    for (int i = 0; i < rows.rowCountOf(); ++i)
        text += rows.cell(i, 0).toUtf8() + '\n';
    out.write(text);
}

void BM_SortModel(benchmark::State& state) {
    const int column = static_cast<int>(state.range(0));
    tq::controls::ListModel rows;
    fill(rows);
    writeNames(rows);
    bool ascending = true;
    for (auto _ : state) {
        ascending = !ascending;
        rows.sortBy(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    state.counters["rows"] = rows.rowCountOf();
}
BENCHMARK(BM_SortModel)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the user waits for: the header click's sort and the list painted once.
void BM_HeaderClickInShownList(benchmark::State& state) {
    const int column = static_cast<int>(state.range(0));
    tq::controls::ListView list;
    list.resize(900, 700);
    fill(list.items());
    list.show();
    list.viewport()->grab();
    tq::ListSorting sorting(list.items(), {});
    for (auto _ : state) {
        sorting.columnClicked(column);
        list.viewport()->grab();
    }
}
BENCHMARK(BM_HeaderClickInShownList)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

TQ_BENCH_MAIN()
