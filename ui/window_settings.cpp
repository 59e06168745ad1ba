/*
 * Stores the window's place, its split and the last folder of each kind through QSettings, and
 * fits a window into the available area of a screen. Each function opens the store for itself, and
 * a value that is missing or no longer usable leads to a fallback folder or to false.
 * bringOntoScreen() reads no settings: it works on the frame the window has at the call, so it
 * belongs after restoreWindowPlace().
 */
#include "ui/window_settings.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>

namespace aw {

namespace {

// ~/.config/algebra-workbench/algebra-workbench.conf for the program.
QSettings store() {
    // QSettings can be neither copied nor moved; the return works because the object is built
    // directly in the caller. The application name has to be set before the first call.
    return QSettings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
}

QString key(Folder folder) {
    switch (folder) {
        case Folder::Pictures: return QStringLiteral("folders/pictures");
        case Folder::Sheets: return QStringLiteral("folders/sheets");
        case Folder::Examples: return QStringLiteral("folders/examples");
    }
    return {};
}

const QString kGeometry = QStringLiteral("window/geometry");
const QString kSplit = QStringLiteral("window/split");

}  // namespace

QString lastFolder(Folder folder) {
    const QString remembered = store().value(key(folder)).toString();
    // Checked on each call, as the folder may have been deleted or unmounted since.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    const QString standard = QStandardPaths::writableLocation(
        folder == Folder::Pictures ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation);
    if (!standard.isEmpty() && QDir(standard).exists()) return standard;
    return QDir::homePath();
}

void rememberFolder(Folder folder, const QString& file) {
    store().setValue(key(folder), QFileInfo(file).absolutePath());
}

bool restoreWindowPlace(QMainWindow& window, QSplitter& split) {
    const QSettings settings = store();
    const QByteArray geometry = settings.value(kGeometry).toByteArray();
    // When the geometry is missing or rejected, the split is left alone too.
    if (geometry.isEmpty() || !window.restoreGeometry(geometry)) return false;
    split.restoreState(settings.value(kSplit).toByteArray());
    return true;
}

void rememberWindowPlace(const QMainWindow& window, const QSplitter& split) {
    QSettings settings = store();
    settings.setValue(kGeometry, window.saveGeometry());
    settings.setValue(kSplit, split.saveState());
}

void bringOntoScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* s : screens)
        if (s->availableGeometry().contains(frame)) return;
    // The screen under most of the window, or the primary one.
    const QScreen* best = QGuiApplication::primaryScreen();
    // Starts at 0 and needs a larger overlap to change: with no overlap the primary screen stays,
    // and of equal ones the first wins.
    int most = 0;
    for (QScreen* s : screens) {
        const QRect common = s->availableGeometry().intersected(frame);
        if (common.width() * common.height() > most) {
            most = common.width() * common.height();
            best = s;
        }
    }
    if (!best) return;
    const QRect area = best->availableGeometry();
    // The widths of the window frame on its four sides, taken off the area because resize() sets
    // the size without the frame.
    const QMargins edges(window.geometry().left() - frame.left(), window.geometry().top() - frame.top(),
                         frame.right() - window.geometry().right(),
                         frame.bottom() - window.geometry().bottom());
    const QSize inner = area.marginsRemoved(edges).size();
    // The minimum size is applied last, so it wins over a smaller screen.
    window.resize(window.size().boundedTo(inner).expandedTo(window.minimumSize()));
    const QSize outer = window.frameGeometry().size();
    // QRect::right() is the last column inside, hence the + 1. On an area 1920 wide from 0, a
    // frame 800 wide at 1500 moves to 1120. std::max keeps the upper bound from falling below the
    // lower, which std::clamp does not allow; a window too large then starts at the area's top
    // left.
    window.move(
        std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
}

}  // namespace aw
