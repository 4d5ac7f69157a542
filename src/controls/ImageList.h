#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <QStyle>

#include <vector>

namespace tq::controls {

// A list of pictures of one size, reached by 1-based index or by key (compared without regard
// to case; images may have no key). Toolbars and trees take their pictures from here.
class ImageList {
public:
    explicit ImageList(QSize imageSize) : m_size(imageSize) {}

    QSize imageSize() const { return m_size; }
    int count() const { return static_cast<int>(m_images.size()); }

    // Appends an image; `key` may be empty.
    void add(const QString& key, const QIcon& icon);

    // The image at `index` (1-based), or a null icon when out of range.
    QIcon image(int index) const;
    // The image with `key`, or a null icon when no image has it.
    QIcon image(const QString& key) const;
    // 1-based index of `key`, 0 when absent.
    int indexOf(const QString& key) const;
    QString keyAt(int index) const;

private:
    struct Entry {
        QString key;
        QIcon icon;
    };
    QSize m_size;
    std::vector<Entry> m_images;
};

// A picture from the desktop's icon theme: the first of `themeNames` the theme has, else the
// program's own drawing `ownPicture` (a resource path) when given, else the style's standard
// picture `fallback`, for which the program's drawings stand in where the style has only a
// 16-pixel one. The theme is asked only when the icon is first drawn, so building many images
// costs no file-system look-ups. Pictures are drawn at the screen's own pixels, never blown up
// from a smaller size the theme also has a larger one of, and outlined where a dark theme's
// buttons would swallow them.
QIcon themedIcon(const QStringList& themeNames, QStyle::StandardPixmap fallback,
                 const QString& ownPicture = QString());

} // namespace tq::controls
