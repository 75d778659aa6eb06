#include "window/worksheet/worksheet.h"

#include "sim/record.h"
#include "sim/sound.h"
#include "window/menu/commands.h"
#include "window/run/runstate.h"
#include "window/worksheet/filesaving.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <string>

namespace {

std::optional<QString> saveBytes(const QString& path, const std::string& bytes)
{
    return saveWhole(path, [&](QIODevice& file) {
        return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    });
}

// A standard folder when it exists, the home folder otherwise.
QString existingFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

using Save = std::function<std::optional<QString>(const QString& path)>;

// A file dialog over parent that proposes a name in the usual folder, then
// the save to the chosen path, and a message box on failure.
void askAndSave(QWidget& parent, const QString& title, const QString& proposed, const QString& filter, const Save& save)
{
    const QString path = QFileDialog::getSaveFileName(&parent, title, proposed, filter);
    if (path.isEmpty())
        return;
    if (const auto failure = save(path))
        QMessageBox::warning(&parent, title, *failure);
}

// frame as it looks with the keyboard focus nowhere: a figure on paper has
// no blinking cursor and no control marked as the one typed into.
QImage grabWithoutFocus(QWidget& frame)
{
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (!focus || !frame.isAncestorOf(focus))
        return frame.grab().toImage();
    // Taking the focus away unselects a field's text; it is given back.
    auto* field = qobject_cast<QLineEdit*>(focus.data());
    const int selectionStart = field ? field->selectionStart() : -1;
    const int selectionLength = field ? field->selectionLength() : 0;
    const int cursor = field ? field->cursorPosition() : 0;
    focus->clearFocus();
    const QImage picture = frame.grab().toImage();
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
        if (field && selectionStart >= 0)
            field->setSelection(selectionStart, selectionLength);
        else if (field)
            field->setCursorPosition(cursor);
    }
    return picture;
}

} // namespace

Worksheet::Worksheet(Commands& commands, const RunState& state, WindowParts window, QObject* parent)
    : QObject(parent), commands_(commands), state_(state), window_(std::move(window))
{
    connect(&state_, &RunState::runStarted, this, [this] { commands_.refresh(); });
    connect(&commands_, &Commands::savePictureAsked, this, [this] {
        if (state_.ending())
            return;
        askAndSave(*window_.frame, tr("Save picture"), existingFolder(QStandardPaths::PicturesLocation) + "/korvandel.png",
                   tr("PNG pictures (*.png)"), [this](const QString& path) { return savePicture(path); });
    });
    connect(&commands_, &Commands::saveDataAsked, this, [this] {
        if (!latestRun() || state_.ending())
            return;
        askAndSave(*window_.frame, tr("Save data"), existingFolder(QStandardPaths::DocumentsLocation) + "/korvandel.csv",
                   tr("CSV tables (*.csv)"), [this](const QString& path) { return saveData(path); });
    });
}

const RunRecord* Worksheet::latestRun() const
{
    return state_.runs().latestRecord();
}

void Worksheet::makePicturesWith(std::function<void(const std::function<void()>& grab)> drawAtPictureZoom)
{
    drawAtPictureZoom_ = std::move(drawAtPictureZoom);
}

std::optional<QString> Worksheet::savePicture(const QString& path)
{
    // Grabbed at the window's scale and the zoom chosen, so a 2x screen or
    // a zoom of 2 gives a sharp picture.
    QImage picture;
    const auto grab = [&] { picture = grabWithoutFocus(*window_.frame); };
    if (drawAtPictureZoom_)
        drawAtPictureZoom_(grab);
    else
        grab();
    // Encoded in memory first: a full disk then fails a plain write, not the
    // PNG encoder half way, which would leave some of its memory behind.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture))
        return tr("cannot save %1: the picture could not be encoded").arg(path);
    return saveWhole(path, [&](QIODevice& file) { return file.write(png) == png.size(); });
}

std::optional<QString> Worksheet::saveData(const QString& path)
{
    if (!latestRun())
        return tr("cannot save %1: there is no run to save").arg(path);
    return saveBytes(path, csvText(*latestRun()));
}

std::optional<QString> Worksheet::saveSound(const QString& path)
{
    const std::optional<WaveParameters> waves = window_.readWaves();
    if (!waves)
        return tr("cannot save %1: a field holds a number too large").arg(path);
    return saveBytes(path, wavBytes(runSound(*waves, state_.pace()), BeatSound::SampleRate));
}
