#include "window/recording/openedsound.h"

#include "lesson/recording.h"
#include "sim/samplescsv.h"
#include "window/recording/soundfilemodule.h"
#include "window/shared/lessontext.h"
#include "window/shared/programlibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(Recording)
};

// More than a minute of samples at the highest rate, written out as text,
// needs; what lies beyond is not read.
constexpr qint64 CsvMostBytes = 256 * 1024 * 1024;

QString soundRefusal(const SoundReading& reading)
{
    const QString detail = QString::fromStdString(reading.detail);
    switch (reading.refusal) {
    case SoundRefusal::None: break;
    case SoundRefusal::Empty: return Text::tr("the file is empty");
    case SoundRefusal::NotSound: return Text::tr("not a sound, nor a CSV of time and value");
    case SoundRefusal::Damaged: return Text::tr("a damaged sound file (%1)").arg(detail);
    case SoundRefusal::Truncated: return Text::tr("the sound file is cut short: it ends before its header says it does");
    case SoundRefusal::NoFrames: return Text::tr("the sound file holds no sound");
    case SoundRefusal::UnreasonableRate:
        return Text::tr("a sound file's rate must be from %1 to %2 samples a second").arg(LowestSoundRate).arg(HighestSoundRate);
    case SoundRefusal::UnreasonableChannels: return Text::tr("a sound file must have from 1 to %1 channels").arg(MostSoundChannels);
    case SoundRefusal::NotNumbers: return Text::tr("the sound file holds samples that are not numbers");
    case SoundRefusal::ReadError: return Text::tr("the file could not be read");
    }
    return {};
}

// A CSV's text, no further than CsvMostBytes and then only to the end of
// the last whole line, so that no row is read half.
std::optional<QByteArray> readCsvText(QFile& file)
{
    QByteArray text = file.read(CsvMostBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    if (!file.atEnd())
        text.truncate(text.lastIndexOf('\n') + 1);
    return text;
}

// The reader of sound files, loaded once and kept; why not where it cannot be.
struct Reader {
    SoundFileReader read = nullptr;
    QString problem;
};

const Reader& soundFileReader()
{
    static const Reader reader = [] {
        const QString path = programLibrary(KORVANDEL_SOUNDFILE_FILE);
        if (path.isEmpty())
            return Reader {nullptr, Text::tr("the library that reads sound files, %1, is not installed").arg(KORVANDEL_SOUNDFILE_FILE)};
        QLibrary library(path);
        const auto read = reinterpret_cast<SoundFileReader>(library.resolve(SoundFileReaderName));
        if (!read)
            return Reader {nullptr, Text::tr("the library that reads sound files could not be loaded (%1)").arg(library.errorString())};
        return Reader {read, {}};
    }();
    return reader;
}

} // namespace

OpenedSound openSound(const QString& path)
{
    OpenedSound opened;
    const auto refused = [&](const QString& why) {
        opened.refusal = Text::tr("'%1': %2").arg(path, why);
        return opened;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refused(Text::tr("no such file"));
    if (info.isDir())
        return refused(Text::tr("a folder, not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.errorString());

    // Without the reader a CSV still opens; anything else is refused for
    // the reader's sake.
    const Reader& reader = soundFileReader();
    if (reader.read) {
        SoundReading sound = reader.read(QFile::encodeName(path).toStdString());
        if (sound.refusal == SoundRefusal::None) {
            opened.recording = std::move(sound.recording);
            return opened;
        }
        if (sound.refusal == SoundRefusal::ReadError) {
            opened.unreadable = true;
            return refused(soundRefusal(sound));
        }
        if (sound.refusal != SoundRefusal::NotSound)
            return refused(soundRefusal(sound));
    }

    // Not a sound libsndfile knows: perhaps a phone's or a spreadsheet's CSV.
    const std::optional<QByteArray> text = readCsvText(file);
    if (!text) {
        opened.unreadable = true;
        return refused(file.errorString());
    }
    CsvReading csv = readSamplesCsv(std::string_view(text->constData(), std::size_t(text->size())));
    if (csv.refusal == CsvRefusal::NotText && !reader.read) {
        opened.unreadable = true;
        return refused(reader.problem);
    }
    if (csv.refusal != CsvRefusal::None)
        return refused(say(csvRefusal(csv)));
    opened.recording = std::move(csv.recording);
    return opened;
}
