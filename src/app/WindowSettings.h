#pragma once

#include <QHash>
#include <QString>

namespace tq {

namespace platform {
class Settings;
}

enum class WindowShow { Normal, Maximized, Minimized };

// A window's outer bounds on the screen, in twips.
struct WindowBounds {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const WindowBounds&) const = default;
};

// How the main window opens: at stored bounds, maximized, at its design placement (centred,
// 11880 x 6615 twips), or, with no placement stored yet, at a size that suits the screen.
struct StartPlacement {
    enum class Kind { Bounds, Maximized, Design, FirstStart };
    Kind kind = Kind::Bounds;
    WindowBounds bounds; // for Kind::Bounds
};

// The main window's per-user settings: application "Tamsel Quillon", section "Settings", keys
// "MainLeft", "MainTop", "MainWidth", "MainHeight", "Maximized", "Directory", "ViewMode", and
// the list's column widths set by hand.
// Numbers are written in plain decimal.
class WindowSettings {
public:
    static constexpr double DesignWidth = 11880;
    static constexpr double DesignHeight = 6615;

    explicit WindowSettings(platform::Settings& store) : m_store(store) {}

    // "Directory", or `fallback` when it is absent.
    QString directory(const QString& fallback) const;

    // "Maximized" 0 (or absent): the four bounds (defaults 1000, 1000, 6500, 6500), or the
    // first start's placement when none of the four is stored; 1: maximized; any other
    // number: the design placement. A value that does not read as a number counts as absent.
    StartPlacement startPlacement() const;

    // Saves the window (on closing with saving on, and at once on request): a normal window
    // writes its bounds then "Maximized" = "0"; a maximized one "Maximized" = "1" only, so the
    // stored bounds stay those of the last normal window; a minimized one no placement. Then
    // "Directory" and "ViewMode". A write the store refuses throws its platform::Failure and
    // ends the save there.
    void save(WindowShow show, const WindowBounds& bounds, const QString& currentFolder,
              int viewStyle);

    // Column widths the user set by hand in a view of the file list ("Folder", "Archive"), in
    // twips by column key, under the view's name followed by "ColumnWidths" (for example
    // "FolderColumnWidths" = "siz=1500,dat=1400"). Parts that do not read as a key and a
    // positive width are left out; an absent key gives none.
    QHash<QString, double> columnWidths(const QString& view) const;
    // Writes them; nothing at all when there are none, so a store without them stays as it was.
    void saveColumnWidths(const QString& view, const QHash<QString, double>& widths);

private:
    double number(const char* key, double defaultValue) const;
    bool stored(const char* key) const;
    void write(const char* key, const QString& value);
    void writeBounds(const WindowBounds& bounds);

    platform::Settings& m_store;
};

} // namespace tq
