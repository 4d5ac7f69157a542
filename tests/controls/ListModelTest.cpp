#include "controls/ListModel.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace tq::controls {
namespace {

QStringList names(const ListModel& rows) {
    QStringList out;
    for (int i = 0; i < rows.rowCountOf(); ++i)
        out << rows.cell(i, 0);
    return out;
}

// Names are sorted without regard to case in every locale: in the C locale (a fresh machine's
// default) as in en_US. Accented letters take the place the locale gives them. Rows sorted in a
// batch and rows added one by one to a sorted list land in the same order.
TEST(ListModel, SortsWithoutRegardToCaseInEveryLocale) {
    const QStringList unsorted{"NOEXT",     "Spaces in name.pdf",
                               "UPPER.TXT", "added-outside.txt",
                               "naïve.txt", "é.md",
                               "b.txt",     "Zeta"};
    const struct {
        QLocale locale;
        QStringList ascending;
    } cases[] = {
        {QLocale::c(),
         {"added-outside.txt", "b.txt", "naïve.txt", "NOEXT", "Spaces in name.pdf", "UPPER.TXT",
          "Zeta", "é.md"}},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {"added-outside.txt", "b.txt", "é.md", "naïve.txt", "NOEXT", "Spaces in name.pdf",
          "UPPER.TXT", "Zeta"}},
    };
    const QLocale saved;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        ListModel rows;
        rows.addColumn({QStringLiteral("nam"), QStringLiteral("Name:"), 2100});
        rows.beginBatch();
        for (const QString& name : unsorted)
            rows.addRow({QStringLiteral("C:\\") + name, {name}});
        rows.setSorted(true);
        rows.endBatch();
        EXPECT_EQ(names(rows), c.ascending);

        rows.setSortOrder(Qt::DescendingOrder);
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(names(rows), descending);

        ListModel oneByOne;
        oneByOne.addColumn({QStringLiteral("nam"), QStringLiteral("Name:"), 2100});
        oneByOne.setSorted(true);
        for (const QString& name : unsorted)
            oneByOne.addRow({QStringLiteral("C:\\") + name, {name}});
        EXPECT_EQ(names(oneByOne), c.ascending);
    }
    QLocale::setDefault(saved);
}

// A column that sorts by value puts the rows in the order of their values, whatever their texts
// say; a row without a value comes first, rows of equal values keep their order both ways.
// Rows sorted in a batch and rows added one by one to a sorted list land alike.
TEST(ListModel, ValueColumnsSortByTheirValues) {
    const struct {
        const char* name;
        const char* text;
        std::vector<int64_t> values;
    } unsorted[] = {
        {"nine", "9", {0, 9}},    {"forty", "40", {0, 40}},
        {"none", "", {}},         {"large", "3,000,000", {0, 3000000}},
        {"first", "29", {0, 29}}, {"second", "29", {0, 29}},
    };
    const auto filled = [&](ListModel& rows, bool batch) {
        rows.addColumn({QStringLiteral("nam"), QStringLiteral("Name:"), 2100});
        rows.addColumn({QStringLiteral("siz"), QStringLiteral("Size:"), 1160,
                        ColumnAlignment::Right, ColumnOrder::Value});
        if (batch)
            rows.beginBatch();
        else
            rows.sortBy(1, Qt::AscendingOrder);
        for (const auto& r : unsorted)
            rows.addRow(
                {QString(), {QLatin1String(r.name), QLatin1String(r.text)}, false, r.values});
        if (batch) {
            rows.sortBy(1, Qt::AscendingOrder);
            rows.endBatch();
        }
    };
    const QStringList ascending{"none", "nine", "first", "second", "forty", "large"};
    ListModel batch, oneByOne;
    filled(batch, true);
    filled(oneByOne, false);
    EXPECT_EQ(names(batch), ascending);
    EXPECT_EQ(names(oneByOne), ascending);
    batch.setSortOrder(Qt::DescendingOrder);
    EXPECT_EQ(names(batch), QStringList({"large", "forty", "first", "second", "nine", "none"}));
}

} // namespace
} // namespace tq::controls
