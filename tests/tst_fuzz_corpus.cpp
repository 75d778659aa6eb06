// Replays every file of the fuzzers' corpora through the same checks the
// fuzzers run, so inputs that once found a fault stay fixed.
#include "fuzz/inputs_check.h"
#include "fuzz/samplescsv_check.h"
#include "fuzz/soundfile_check.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using Check = std::vector<std::string> (*)(const std::uint8_t*, std::size_t);

// A corpus folder under FUZZ_DIR paired with the check its fuzzer runs.
struct Corpus {
    const char* folder;
    // Returns one message per broken rule; an empty list means the input passed.
    Check check;
};

// Each fuzzer's corpus, beside its check.
const Corpus Corpora[] = {
    {"corpus", checkInputs},
    {"corpus-samplescsv", checkSamplesCsv},
    {"corpus-soundfile", checkSoundFile},
};

} // namespace

class TestFuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void TestFuzzCorpus::replay_data()
{
    QTest::addColumn<int>("corpus");
    QTest::addColumn<QString>("path");
    // One data row per file in every corpus.
    for (int corpus = 0; corpus < int(std::size(Corpora)); ++corpus) {
        const QDir folder(QString(FUZZ_DIR) + "/" + Corpora[corpus].folder);
        // Files are sorted by name so the rows keep a stable order.
        const QStringList files = folder.entryList(QDir::Files, QDir::Name);
        // An empty or missing folder fails the test instead of passing with nothing to replay.
        QVERIFY2(!files.isEmpty(), Corpora[corpus].folder);
        for (const QString& name : files)
            QTest::newRow(qPrintable(QString(Corpora[corpus].folder) + "/" + name)) << corpus << folder.filePath(name);
    }
}

void TestFuzzCorpus::replay()
{
    QFETCH(int, corpus);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The raw bytes and their size are handed over exactly as a fuzzer would receive them.
    const auto violations = Corpora[corpus].check(reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size()));
    QStringList said;
    for (const std::string& violation : violations)
        said << QString::fromStdString(violation);
    // Every violation is joined into one failure message.
    QVERIFY2(violations.empty(), qPrintable("violated: " + said.join("; ")));
}

// No QApplication is created; the checks need none.
QTEST_APPLESS_MAIN(TestFuzzCorpus)
#include "tst_fuzz_corpus.moc"
