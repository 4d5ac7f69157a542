/*
 * A small modal dialog that takes the first icon out of a chosen file, shows it in a picture box
 * and saves it as a bitmap. Reading and writing files run as jobs on an executor, while drawing
 * and bitmap encoding stay in the dialog's own methods. An extraction hands its icon from the job
 * to showExtracted, which puts it in m_state; saving then takes its picture from the box or from
 * that icon. m_state belongs to the caller and keeps the paths and the icon, so it must outlive
 * the dialog.
 */
#include "imaging/frmExtractIcon.h"

#include "controls/DialogPlacement.h"
#include "controls/Twips.h"
#include "imaging/PictureBox.h"
#include "jobs/InlineExecutor.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Ui.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPalette>
#include <QPushButton>

namespace tq::imaging {

// In English: the dialogs are given them translated.
const QString frmExtractIcon::OpenFilter = QStringLiteral(QT_TRANSLATE_NOOP(
    "frmExtractIcon", "Icon Resources (*.ico;*.exe;*.dll)|*.ico;*.exe;*.dll|All files|*.*"));
const QString frmExtractIcon::SaveFilter =
    QStringLiteral(QT_TRANSLATE_NOOP("frmExtractIcon", "Bitmap Image (*.bmp)|*.bmp"));

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect twips) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(controls::twipsToPixels(twips.x(), parent),
                   controls::twipsToPixels(twips.y(), parent),
                   controls::twipsToPixels(twips.width(), parent),
                   controls::twipsToPixels(twips.height(), parent));
    return b;
}

// A bitmap's name: as typed, with ".bmp" added when the name has no extension of its own.
QString withBitmapExtension(const QString& path) {
    // Only the part after the last backslash counts, so the dot in the folder of C:\a.b\pic is
    // ignored and the name becomes C:\a.b\pic.bmp.
    const QString name = path.mid(path.lastIndexOf(u'\\') + 1);
    return name.contains(u'.') ? path : path + QStringLiteral(".bmp");
}

} // namespace

frmExtractIcon::frmExtractIcon(platform::Files& files, jobs::Executor& executor, platform::Ui& ui,
                               ExtractIconState& state, QWidget* owner)
    : frmExtractIcon(files, nullptr, &executor, ui, state, owner) {}

// With no executor given, the dialog makes and owns an InlineExecutor.
frmExtractIcon::frmExtractIcon(platform::Files& files, platform::Ui& ui, ExtractIconState& state,
                               QWidget* owner)
    : frmExtractIcon(files, std::make_unique<jobs::InlineExecutor>(), nullptr, ui, state, owner) {}

frmExtractIcon::~frmExtractIcon() = default;

// Needs either a borrowed `executor` or an `own` to keep, since m_executor refers to one of them.
// m_own has to be declared before m_executor in the class, because members are initialised in
// declaration order.
frmExtractIcon::frmExtractIcon(platform::Files& files, std::unique_ptr<jobs::Executor> own,
                               jobs::Executor* executor, platform::Ui& ui, ExtractIconState& state,
                               QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      m_files(files), m_own(std::move(own)), m_executor(executor ? *executor : *m_own), m_ui(ui),
      m_state(state) {
    setObjectName(QStringLiteral("frmExtractIcon"));
    setWindowTitle(QCoreApplication::translate("frmExtractIcon", "Extract Icon"));
    setModal(true);
    setFixedSize(controls::twipsToPixels(1785, this), controls::twipsToPixels(1995, this));

    pctIcon = new PictureBox(this);
    pctIcon->setObjectName(QStringLiteral("pctIcon"));
    pctIcon->setGeometry(controls::twipsToPixels(577, this), controls::twipsToPixels(240, this),
                         controls::twipsToPixels(630, this), controls::twipsToPixels(615, this));
    pctIcon->clear();
    cmdExtractIcon = button(this, "cmdExtractIcon",
                            QCoreApplication::translate("frmExtractIcon", "&Extract Icon"),
                            QRect(120, 960, 1575, 255));
    cmdSaveIcon =
        button(this, "cmdSaveIcon", QCoreApplication::translate("frmExtractIcon", "&Save Icon"),
               QRect(120, 1320, 1575, 255));
    cmdExit = button(this, "cmdExit", QCoreApplication::translate("frmExtractIcon", "E&xit"),
                     QRect(120, 1680, 1575, 255));
    // An auto-default button would take over the Enter key on getting focus; this way Enter stays
    // with Extract Icon.
    for (QPushButton* b : {cmdExtractIcon, cmdSaveIcon, cmdExit})
        b->setAutoDefault(false);
    cmdExtractIcon->setDefault(true);
    connect(cmdExtractIcon, &QPushButton::clicked, this, [this] { cmdExtractIcon_Click(); });
    connect(cmdSaveIcon, &QPushButton::clicked, this, [this] { cmdSaveIcon_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    controls::mirrorForRightToLeft(this);
}

// 480 twips are a third of an inch: 32 pixels at 96 to the inch.
int frmExtractIcon::iconSize() const {
    return controls::twipsToPixels(480, this);
}

void frmExtractIcon::cmdExtractIcon_Click() {
    const auto chosen = m_ui.openFileDialog(
        QCoreApplication::translate("frmExtractIcon", "Locate File To Extract Icon"),
        QCoreApplication::translate("frmExtractIcon", OpenFilter.toUtf8().constData()),
        m_state.sourcePath);
    if (!chosen)
        return;
    m_state.sourcePath = *chosen;
    // The earlier extraction is given up before the new call takes the same ticket.
    m_extraction.abandon();
    // The work writes the icon and `done` reads it, so both share this holder. The work captures
    // no `this`, and iconSize() is evaluated here, before the job runs.
    auto icon = std::make_shared<HIcon>();
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(m_state.sourcePath);
    call.work = [&files = m_files, path = m_state.sourcePath, size = iconSize(), icon] {
        *icon = ExtractIconA(files, path, 0, size);
    };
    call.done = [this, icon] { showExtracted(*icon); };
    call.ticket = &m_extraction;
    m_executor.run(m_calls, std::move(call));
}

// The old icon is destroyed before m_state.icon is overwritten. With no icon found, the box keeps
// its earlier drawing, as the return comes before clear().
void frmExtractIcon::showExtracted(const HIcon& icon) {
    DestroyIcon(m_state.icon);
    m_state.icon = icon;
    if (m_state.icon.value() == 0) {
        m_ui.messageBox(QCoreApplication::translate("frmExtractIcon", "Sorry, No Icon Available."));
        return;
    }
    pctIcon->clear();
    DrawIcon(pctIcon->image(), 0, 0, m_state.icon, iconSize());
    // The drawing only changed the box's image; this asks for the repaint.
    pctIcon->update();
}

void frmExtractIcon::cmdSaveIcon_Click() {
    const QString& last = m_state.savePath;
    const qsizetype cut = last.lastIndexOf(u'\\') + 1;
    const auto chosen = m_ui.saveFileDialog(
        QCoreApplication::translate("frmExtractIcon", "Save Icon As..."),
        QCoreApplication::translate("frmExtractIcon", SaveFilter.toUtf8().constData()),
        last.left(cut), last.mid(cut));
    if (!chosen)
        return;
    // Kept before the write is tried, so the next save dialog starts from this path even if
    // writing fails.
    m_state.savePath = withBitmapExtension(*chosen);
    // The icon as the box shows it, over the box's background, at the icon's own size (the
    // system's icon size while no icon is shown), not the box's whole inner area.
    const QSize own = m_state.icon.isIcon() ? m_state.icon.image().size() : QSize();
    const int side = iconSize();
    QImage picture = pctIcon->image().copy(0, 0, side, side);
    // A 48 x 48 icon with a 32 pixel side is drawn afresh at 48. The pixels of a new QImage are
    // uninitialised, hence the fill.
    if (own.isValid() && own != picture.size()) {
        picture = QImage(own, QImage::Format_RGB32);
        picture.fill(pctIcon->palette().color(QPalette::Button));
        DrawIcon(picture, 0, 0, m_state.icon, own.width());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded here, so the job needs only the path and the bytes. RGB888 has no alpha, which makes
    // the file a 24-bit bitmap.
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(m_state.savePath);
    call.work = [&files = m_files, path = m_state.savePath, bytes] {
        // Saving, like extracting, goes on quietly when the file cannot be written.
        try {
            files.writeFile(path, bytes);
        } catch (const platform::Failure&) {
        }
    };
    // Unlike an extraction, a save gets no ticket, so abandoning m_extraction does not reach it.
    call.done = [] {};
    m_executor.run(m_calls, std::move(call));
}

void frmExtractIcon::cmdExit_Click() {
    close();
}

} // namespace tq::imaging
