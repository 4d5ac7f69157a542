#include "controls/ImageList.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace tq::controls {

void ImageList::add(const QString& key, const QIcon& icon) {
    m_images.push_back({key, icon});
}

QIcon ImageList::image(int index) const {
    if (index < 1 || index > count())
        return QIcon();
    return m_images[static_cast<size_t>(index - 1)].icon;
}

QIcon ImageList::image(const QString& key) const {
    return image(indexOf(key));
}

int ImageList::indexOf(const QString& key) const {
    if (key.isEmpty())
        return 0;
    for (int i = 0; i < count(); ++i)
        if (m_images[static_cast<size_t>(i)].key.compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString ImageList::keyAt(int index) const {
    if (index < 1 || index > count())
        return QString();
    return m_images[static_cast<size_t>(index - 1)].key;
}

namespace {

// Resolving a theme name walks the theme's folders; the main window builds some fifty images
// before its first paint, so the walk is put off until a picture is actually wanted.
class ThemedIconEngine : public QIconEngine {
public:
    ThemedIconEngine(QStringList names, QStyle::StandardPixmap fallback)
        : m_names(std::move(names)), m_fallback(fallback) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Layouts ask for sizes and nullness long before anything is drawn; answering without
    // resolving keeps the theme walk (and the style's fallback pictures) off the start.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return resolved().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return resolved().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return resolved().availableSizes(mode, state);
    }
    QString iconName() override { return resolved().name(); }
    bool isNull() override { return false; } // the style's picture stands in for any name
    QString key() const override { return QStringLiteral("tq.themed"); }
    QIconEngine* clone() const override { return new ThemedIconEngine(*this); }

private:
    const QIcon& resolved() {
        if (!m_done) {
            m_done = true;
            for (const QString& name : m_names) {
                if (QIcon::hasThemeIcon(name)) {
                    m_icon = QIcon::fromTheme(name);
                    break;
                }
            }
            if (m_icon.isNull())
                m_icon = QApplication::style()->standardIcon(m_fallback);
        }
        return m_icon;
    }

    QStringList m_names;
    QStyle::StandardPixmap m_fallback;
    QIcon m_icon;
    bool m_done = false;
};

} // namespace

QIcon themedIcon(const QStringList& themeNames, QStyle::StandardPixmap fallback) {
    return QIcon(new ThemedIconEngine(themeNames, fallback));
}

} // namespace tq::controls
