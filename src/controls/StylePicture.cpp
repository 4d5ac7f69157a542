#include "controls/StylePicture.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QResource>

namespace tq::controls {

namespace {

// The style's own picture, made by the style: made once per picture and style, since making
// one reads (decodes) every size of it, and several images share one.
QIcon wholeStandardPicture(QStyle::StandardPixmap which) {
    static QHash<QPair<QString, int>, QIcon> made;
    const QStyle* style = QApplication::style();
    const auto key = qMakePair(style->name(), static_cast<int>(which));
    auto it = made.constFind(key);
    if (it == made.constEnd())
        it = made.insert(key, style->standardIcon(which));
    return *it;
}

// The pictures that the toolkit's common styles build from one built-in file per size
// (`<name>-<pixels>.png`), each with the same picture for both states. Sizes are read from the
// files that are there; a picture none of whose files are there is left to the style.
const char* builtInName(QStyle::StandardPixmap which) {
    switch (which) {
    case QStyle::SP_DialogDiscardButton:
        return "standardbutton-delete";
    case QStyle::SP_DialogSaveButton:
        return "standardbutton-save";
    case QStyle::SP_FileDialogDetailedView:
        return "viewdetailed";
    case QStyle::SP_FileDialogListView:
        return "viewlist";
    case QStyle::SP_FileDialogContentsView:
        return "filecontents";
    case QStyle::SP_FileDialogInfoView:
        return "fileinfo";
    case QStyle::SP_FileDialogNewFolder:
        return "newdirectory";
    case QStyle::SP_FileDialogToParent:
    case QStyle::SP_ArrowUp:
        return "up";
    case QStyle::SP_ArrowDown:
        return "down";
    case QStyle::SP_ArrowLeft:
    case QStyle::SP_ArrowBack: // left to right only; see below
        return "left";
    case QStyle::SP_ArrowRight:
    case QStyle::SP_ArrowForward:
        return "right";
    case QStyle::SP_TrashIcon:
        return "trash";
    case QStyle::SP_BrowserReload:
        return "refresh";
    case QStyle::SP_FileIcon:
        return "file";
    case QStyle::SP_DriveCDIcon:
        return "cdr";
    default:
        return nullptr;
    }
}

QString builtInFile(const char* name, int pixels) {
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
        .arg(QLatin1String(name))
        .arg(pixels);
}

// One size of a built-in picture, read once and shared.
QIcon builtInSize(const QString& file, const QSize& size) {
    static QHash<QString, QIcon> read;
    auto it = read.constFind(file);
    if (it == read.constEnd()) {
        QIcon icon;
        icon.addFile(file, size);
        it = read.insert(file, icon);
    }
    return *it;
}

// A style picture whose sizes are known without reading them. A pixmap at one of those sizes
// comes from that size's file alone, which gives what the whole picture would (an exact size
// always wins the toolkit's match, in every mode and state); any other request, and painting,
// go to the whole picture, made by the style then.
class BuiltInPictureEngine : public QIconEngine {
public:
    BuiltInPictureEngine(QStyle::StandardPixmap which, const char* name, QList<QSize> sizes)
        : m_which(which), m_name(name), m_sizes(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        wholeStandardPicture(m_which).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (m_sizes.contains(size))
            return size;
        return wholeStandardPicture(m_which).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (m_sizes.contains(size))
            return builtInSize(builtInFile(m_name, size.width()), size).pixmap(size, mode, state);
        return wholeStandardPicture(m_which).pixmap(size, mode, state);
    }
    // As the toolkit lists a picture made of files: the sizes of its normal, unticked files.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Normal && state == QIcon::Off)
            return m_sizes;
        return {};
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("tq.stylepicture"); }
    QIconEngine* clone() const override { return new BuiltInPictureEngine(*this); }

private:
    QStyle::StandardPixmap m_which;
    const char* m_name;
    QList<QSize> m_sizes;
};

// Whether the style takes `which` from its built-in files: the toolkit's own styles do so
// where no icon theme is set (with one, they ask the theme first), and point the back and
// forward arrows the other way in a right-to-left layout.
bool fromBuiltInFiles(QStyle::StandardPixmap which) {
    const QString style = QApplication::style()->name();
    if (style.compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 &&
        style.compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0)
        return false;
    if (!QIcon::themeName().isEmpty())
        return false;
    if ((which == QStyle::SP_ArrowBack || which == QStyle::SP_ArrowForward) &&
        QGuiApplication::isRightToLeft())
        return false;
    return builtInName(which) != nullptr;
}

} // namespace

QIcon stylePicture(QStyle::StandardPixmap which) {
    if (!fromBuiltInFiles(which))
        return wholeStandardPicture(which);
    const char* name = builtInName(which);
    QList<QSize> sizes;
    for (const int pixels : {16, 24, 32, 128})
        if (QResource(builtInFile(name, pixels)).isValid())
            sizes.push_back(QSize(pixels, pixels));
    if (sizes.isEmpty())
        return wholeStandardPicture(which);
    return QIcon(new BuiltInPictureEngine(which, name, sizes));
}

} // namespace tq::controls
