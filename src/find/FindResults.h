#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace tq::find {

// One result row: the file's name (the row's text), then its sub-items.
struct ResultRow {
    QString name;
    QString folder; // "In Folder"
    QString size;
    QString type;
    QString date;
};

// The Find dialog's result list: five columns keyed "name", "infolder", "size", "type", "date";
// every row added goes to the top, so the list shows the files last found first. Not sorted.
// A row's key is its folder text, a backslash (unless the folder ends in one) and its name.
class FindResults : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FindResults(QObject* parent = nullptr);

    static const QStringList& columnKeys();

    // Adds rows in the order they were found: the last of them ends up first.
    void addFound(std::vector<ResultRow> rows);
    void clear();

    int count() const { return static_cast<int>(m_rows.size()); }
    // Rows by their place in the list (0 = top).
    const ResultRow& row(int place) const { return m_rows[m_rows.size() - 1 - place]; }
    QString key(int place) const;
    QString cell(int place, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ResultRow> m_rows; // in the order found; shown from the back
};

} // namespace tq::find
