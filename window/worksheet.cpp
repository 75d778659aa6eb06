#include "window/worksheet.h"

#include "sim/record.h"
#include "sim/sound.h"
#include "window/filesaving.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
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

std::optional<QString> writePicture(QWidget& frame, const QString& path)
{
    // Grabbed at the window's scale, so a 2x screen gives a sharp picture.
    const QImage picture = grabWithoutFocus(frame);
    // Encoded in memory first: a full disk then fails a plain write, not the
    // PNG encoder half way, which would leave some of its memory behind.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture))
        return QCoreApplication::translate("Worksheet", "cannot save %1: the picture could not be encoded").arg(path);
    return saveWhole(path, [&](QIODevice& file) { return file.write(png) == png.size(); });
}

std::optional<QString> writeData(const RunRecord* run, const QString& path)
{
    if (!run)
        return QCoreApplication::translate("Worksheet", "cannot save %1: there is no run to save").arg(path);
    return saveBytes(path, csvText(*run));
}

std::optional<QString> writeSound(const WaveParameters& waves, double pace, const QString& path)
{
    return saveBytes(path, wavBytes(runSound(waves, pace), BeatSound::SampleRate));
}

void savePictureAs(QWidget& parent, const Save& save)
{
    askAndSave(parent, QCoreApplication::translate("Worksheet", "Save picture"), existingFolder(QStandardPaths::PicturesLocation) + "/korvandel.png",
               QCoreApplication::translate("Worksheet", "PNG pictures (*.png)"), save);
}

void saveDataAs(QWidget& parent, const Save& save)
{
    askAndSave(parent, QCoreApplication::translate("Worksheet", "Save data"), existingFolder(QStandardPaths::DocumentsLocation) + "/korvandel.csv",
               QCoreApplication::translate("Worksheet", "CSV tables (*.csv)"), save);
}
