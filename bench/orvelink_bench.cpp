// Measures the editor's costly operations against a baseline measured in the same run, and
// prints medians and ratios. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/orvelink_bench [state.sgm]
// Without an argument it uses the demo state beside the program, or a synthetic one.
#include "core/data/Language.h"
#include "core/pokemon/Personality.h"
#include "core/state/BatterySave.h"
#include "core/state/RetroArchState.h"
#include "core/state/StateContainer.h"
#include "core/state/StateFile.h"
#include "ui/TForm1.h"
#include "ui/commands/Dialogs.h"
#include "ui/commands/FileCommands.h"
#include "ui/widgets/SpinEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

using namespace orvelink;

namespace {

class SilentDialogs : public Dialogs
{
public:
    void message(Kind, const QString &text, Button) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    QString getText(const QString &, const QString &, const QString &initial) override { return initial; }
    // The runs edit the open state: closing at the end must not wait for an answer.
    SaveChanges askSaveChanges(const QString &) override { return SaveChanges::Discard; }
    bool ask(Kind, const QString &) override { return true; }
};

// An open or a save runs on the window's worker: it is timed until the window has shown its end.
void untilFilesEnd(const TForm1 &form)
{
    const auto *files = form.findChild<FileCommands *>();
    while (files && files->isBusy()) {
        QEventLoop loop;
        QObject::connect(files, &FileCommands::busy, &loop, [&loop](bool busy) {
            if (!busy)
                loop.quit();
        });
        loop.exec();
    }
}

struct Stats
{
    double median = 0; // milliseconds
    double worst = 0;
};

Stats measure(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    work(); // warm-up
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

void report(const char *what, const Stats &measured, const Stats &baseline, double target)
{
    const double ratio = measured.median / baseline.median;
    if (target <= 0) { // a figure to read beside the others, with no target of its own
        std::printf("%-34s %9.3f ms  baseline %9.3f ms  ratio %5.2f\n", what, measured.median, baseline.median, ratio);
        return;
    }
    std::printf("%-34s %9.3f ms  baseline %9.3f ms  ratio %5.2f  (target <= %.1f: %s)\n", what, measured.median,
                baseline.median, ratio, target, ratio <= target ? "met" : "MISSED");
}

void reportAlone(const char *what, const Stats &measured)
{
    std::printf("%-34s %9.3f ms  worst %9.3f ms\n", what, measured.median, measured.worst);
}

// A state of a real size whose compression resembles a real one: structured regions, some noise.
QByteArray syntheticState()
{
    QByteArray data(740000, '\0');
    data.replace(4, 16, QByteArrayLiteral("POKEMON RUBYAXVF"));
    QRandomGenerator random(42);
    for (int block = 0; block < 740000; block += 4096) {
        if (random.bounded(3) == 0)
            for (int i = block; i < qMin(block + 4096, 740000); ++i)
                data[i] = static_cast<char>(random.bounded(256));
    }
    data.replace(4, 16, QByteArrayLiteral("POKEMON RUBYAXVF"));
    return data;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray zlibCompress(const QByteArray &data)
{
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(length), '\0');
    compress(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(data.constData()),
             static_cast<uLong>(data.size()));
    out.truncate(static_cast<qsizetype>(length));
    return out;
}

QByteArray zlibUncompress(const QByteArray &data, qint64 size)
{
    uLongf length = static_cast<uLongf>(size);
    QByteArray out(size, '\0');
    uncompress(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(data.constData()),
               static_cast<uLong>(data.size()));
    return out;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(static_cast<char>((data.size() >> shift) & 0xFF));
    chunk += type + data;
    const uLong crc =
        crc32(0L, reinterpret_cast<const Bytef *>(chunk.constData() + 4), static_cast<uInt>(chunk.size() - 4));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.append(static_cast<char>((crc >> shift) & 0xFF));
    return chunk;
}

// Today's emulators' files around the same memory (the editor's layout).
//  VBA-M 11: 32 bytes of DMA state before internal RAM, and a cheat table that takes the
//  state to 2.1 MB (mostly empty entries).
QByteArray currentVbam(const QByteArray &layout)
{
    QByteArray state = le32(11) + layout.mid(4);
    state.insert(statefile::layout::kIramOffset, QByteArray(32, '\x11'));
    QByteArray cheats(2100000 - state.size(), '\0');
    for (qsizetype i = 0; i < cheats.size(); i += 700)
        cheats[i] = '\x01';
    return state + cheats;
}

QByteArray mgbaState(const QByteArray &layout)
{
    using namespace statefile;
    QByteArray state(mgba::kStateSize, '\0');
    QRandomGenerator random(7);
    // Registers, video memory (tiles and maps of a running game) and sound: half the bytes set.
    for (qsizetype i = 0; i < mgba::kIramOffset; ++i)
        if (random.bounded(2) == 0)
            state[i] = static_cast<char>(random.bounded(16));
    state.replace(0, 4, le32(0x01000007));
    state.replace(mgba::kHeaderOffset, layout::kHeaderSize, layout.mid(layout::kHeaderOffset, layout::kHeaderSize));
    state.replace(mgba::kIramOffset, layout::kIramSize, layout.mid(layout::kIramOffset, layout::kIramSize));
    state.replace(mgba::kWramOffset, layout::kWramSize, layout.mid(layout::kWramOffset, layout::kWramSize));
    return state;
}

QByteArray mgbaRaw(const QByteArray &state)
{
    return state + le32(2) + le32(0x20000) + le32(0x61000 + 24) + le32(0) + QByteArray(8, '\0') +
           QByteArray(0x20000, '\xFF');
}

QByteArray mgbaPng(const QByteArray &state)
{
    return QByteArray::fromHex("89504e470d0a1a0a") +
           pngChunk("IHDR", QByteArray::fromHex("000000f0000000a00802000000")) +
           pngChunk("IDAT", zlibCompress(QByteArray(240 * 160 * 3 + 160, '\x40'))) +
           pngChunk("gbAs", zlibCompress(state)) + pngChunk("gbAx", le32(2) + QByteArray(0x20000, '\xFF')) +
           pngChunk("IEND", {});
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The editor's replace of a file without its flush to the disk: a new file renamed over it.
void writeUnflushed(const QString &path, const QByteArray &bytes)
{
    writeFile(path + QStringLiteral(".tmp"), bytes);
    QFile::remove(path);
    QFile::rename(path + QStringLiteral(".tmp"), path);
}

// The least a gzip member's writer does: a raw level-9 deflate into a buffer sized for the worst
// case, and the CRC-32 of the data.
QByteArray bareGzip(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), static_cast<uInt>(data.size()));
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The settings of the window built in this process (its last files, its language) in the
    // benchmark's own folder too, as those of the processes it starts.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + QStringLiteral("/config"));
    QString statePath = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QCoreApplication::applicationDirPath() + QStringLiteral("/demo-rubis.sgm");
    if (!QFile::exists(statePath)) {
        statePath = dir.path() + QStringLiteral("/synthetic.sgm");
        QFile file(statePath);
        file.open(QIODevice::WriteOnly);
        file.write(statefile::deflateBytes(syntheticState()));
    }
    QFile stateFile(statePath);
    stateFile.open(QIODevice::ReadOnly);
    const QByteArray compressed = stateFile.readAll();
    QByteArray inflated;
    statefile::inflateBytes(compressed, inflated);
    std::printf("state: %s, %lld bytes compressed, %lld inflated\n\n", qPrintable(statePath),
                static_cast<long long>(compressed.size()), static_cast<long long>(inflated.size()));

    const int runs = 15;

    // Start-up as the player feels it: the editor started as a process until its window is first
    // painted, against a window with one tab and one line of text started the same way (the floor
    // of any window that shows text), in pairs; the empty window is shown beside it.
    const QString binDir = QCoreApplication::applicationDirPath();
    const auto startProcess = [&dir](const QString &program) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVELINK_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
        // The editor's work file and settings in the benchmark's own folder.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path() + QStringLiteral("/config"));
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            std::fprintf(stderr, "%s did not end by itself\n", qPrintable(program));
        return timer.nsecsElapsed() / 1e6;
    };
    std::vector<double> emptyTimes;
    std::vector<double> textTimes;
    std::vector<double> editorTimes;
    startProcess(binDir + QStringLiteral("/orvelink")); // the first start fills the disk cache
    for (int run = 0; run < runs; ++run) {
        emptyTimes.push_back(startProcess(binDir + QStringLiteral("/orvelink_empty_window")));
        textTimes.push_back(startProcess(binDir + QStringLiteral("/orvelink_text_window")));
        editorTimes.push_back(startProcess(binDir + QStringLiteral("/orvelink")));
    }
    const auto median = [](std::vector<double> times) {
        std::sort(times.begin(), times.end());
        return Stats{times[times.size() / 2], times.back()};
    };
    report("start-up (process, first paint)", median(editorTimes), median(textTimes), 1.5);
    report("  text window against the empty one", median(textTimes), median(emptyTimes), 0);

    // The same inside one process: the window built and shown, against an empty one.
    const Stats bareWindow = measure(runs, [] {
        QMainWindow window;
        window.setCentralWidget(new QTabWidget);
        window.show();
        QCoreApplication::processEvents();
    });
    const Stats startUp = measure(runs, [&dir] {
        orvelink::EditorContext formContext(dir.path());
        TForm1 form(formContext);
        form.setDialogs(std::make_unique<SilentDialogs>());
        form.show();
        QCoreApplication::processEvents();
    });
    report("  window alone (in process)", startUp, bareWindow, 1.5);

    orvelink::EditorContext formContext(dir.path());

    TForm1 form(formContext);
    form.setDialogs(std::make_unique<SilentDialogs>());
    form.show();
    QCoreApplication::processEvents();

    // Open and full load, against a bare inflate of the same file into memory.
    const Stats bareInflate = measure(runs, [&] {
        QFile file(statePath);
        file.open(QIODevice::ReadOnly);
        QByteArray out;
        statefile::inflateBytes(file.readAll(), out);
    });
    const Stats openLoad = measure(runs, [&] {
        form.FileOpen1Accept(statePath);
        untilFilesEnd(form);
    });
    report("open and full load", openLoad, bareInflate, 1.5);

    // Save, against a bare level-9 deflate of the same bytes into memory.
    const QString target = dir.path() + QStringLiteral("/saved.sgm");
    const Stats bareDeflate = measure(runs, [&] { statefile::deflateBytes(inflated); });
    const Stats save = measure(runs, [&] {
        form.FileSaveAs1Accept(target);
        untilFilesEnd(form);
    });
    report("save (deflate and atomic replace)", save, bareDeflate, 1.5);
    // For reference: the same replace without flushing the new file to the disk first, which
    // the editor does so that a crash or power cut never leaves a half-written state behind.
    const Stats unflushed = measure(runs, [&] {
        QFile out(target + QStringLiteral(".tmp"));
        out.open(QIODevice::WriteOnly);
        out.write(statefile::deflateBytes(inflated));
        out.close();
        QFile::remove(target);
        QFile::rename(target + QStringLiteral(".tmp"), target);
    });
    report("  same without the disk flush", unflushed, bareDeflate, 1.5);

    // Today's emulators: the same memory in VBA-M's current 2.1 MB state and in mGBA's slots.
    std::printf("\ntoday's emulators (same memory):\n");
    const QByteArray &layout = inflated;
    const QByteArray slotState = mgbaState(layout);
    struct Case
    {
        const char *name;
        QString path;
        QByteArray file;
        std::function<void()> bareOpen;           // the inflate the open cannot avoid
        std::function<void()> bareSave;           // the compression the save cannot avoid
        std::function<void()> bareUnflushed = {}; // the same, written without the flush (default: bareSave)
    };
    const QByteArray vbam = currentVbam(layout);
    const QByteArray vbamFile = statefile::deflateBytes(vbam);
    const QByteArray pngFile = mgbaPng(slotState);
    const QByteArray rawFile = mgbaRaw(slotState);
    const QByteArray slotChunk = zlibCompress(slotState);
    const Case cases[] = {
        {"VBA-M 11, 2.1 MB", dir.path() + QStringLiteral("/current.sgm"), vbamFile,
         [&] {
             QByteArray out;
             statefile::inflateBytes(vbamFile, out);
         },
         [&] { bareGzip(vbam); }},
        {"mGBA PNG slot", dir.path() + QStringLiteral("/slot.ss1"), pngFile,
         [&] { zlibUncompress(slotChunk, slotState.size()); }, [&] { zlibCompress(slotState); }},
        {"mGBA raw slot", dir.path() + QStringLiteral("/slot.ss2"), rawFile,
         [&] {
             QFile file(dir.path() + QStringLiteral("/slot.ss2"));
             file.open(QIODevice::ReadOnly);
             file.readAll();
         },
         [&] {
             QSaveFile out(dir.path() + QStringLiteral("/bare.ss2"));
             out.open(QIODevice::WriteOnly);
             out.write(rawFile);
             out.commit();
         },
         [&] { writeUnflushed(dir.path() + QStringLiteral("/bare.ss2"), rawFile); }},
    };
    for (const Case &c : cases) {
        writeFile(c.path, c.file);
        std::printf("%s: %lld bytes\n", c.name, static_cast<long long>(c.file.size()));
        const Stats bareOpen = measure(runs, c.bareOpen);
        const Stats open = measure(runs, [&] {
            form.FileOpen1Accept(c.path);
            untilFilesEnd(form);
        });
        report("  open and full load", open, bareOpen, 1.5);
        const Stats bareSave = measure(runs, c.bareSave);
        const Stats saving = measure(runs, [&] {
            form.FileSaveAs1Accept(c.path);
            untilFilesEnd(form);
        });
        report("  save", saving, bareSave, 1.5);
        // The container's own work and the replace, without the flush the editor adds for safety.
        const statefile::OpenedState opened = statefile::openState(c.path);
        const Stats unflushedSave = measure(runs, [&] {
            QByteArray saved;
            opened.container.save(opened.layout, saved);
            writeUnflushed(c.path, saved);
        });
        report("  save without the flush", unflushedSave, c.bareUnflushed ? measure(runs, c.bareUnflushed) : bareSave,
               1.2);
    }

    // RetroArch's default form around mGBA's core: RZIP (128 KiB chunks, level 6) around a block
    // file whose "MEM " block holds the raw slot, then achievements. The baselines are the bare
    // zlib work over the same chunks.
    {
        QByteArray blocks = QByteArrayLiteral("RASTATE\x01MEM ") + le32(static_cast<quint32>(rawFile.size())) + rawFile;
        blocks += QByteArray((8 - rawFile.size() % 8) % 8, '\0');
        blocks += QByteArrayLiteral("ACHV") + le32(16) + QByteArray(16, '\x01') + QByteArrayLiteral("END ") + le32(0);
        const quint32 chunkSize = statefile::retroarch::kDefaultChunkSize;
        const QByteArray rzipFile = statefile::retroarch::deflateRzip(blocks, chunkSize);
        const QString path = dir.path() + QStringLiteral("/Pokemon - Ruby.state1");
        writeFile(path, rzipFile);
        std::printf("RetroArch, mGBA core, RZIP and blocks: %lld bytes (%lld inflated)\n",
                    static_cast<long long>(rzipFile.size()), static_cast<long long>(blocks.size()));
        const auto bareInflate = [&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QByteArray packed = file.readAll();
            QByteArray out(blocks.size(), '\0');
            qint64 in = statefile::retroarch::kRzipHeaderSize, done = 0;
            while (in + 4 <= packed.size()) {
                const auto *p = reinterpret_cast<const unsigned char *>(packed.constData() + in);
                const uLong length = p[0] | p[1] << 8 | p[2] << 16 | uLong(p[3]) << 24;
                uLongf produced = static_cast<uLongf>(out.size() - done);
                uncompress(reinterpret_cast<Bytef *>(out.data() + done), &produced,
                           reinterpret_cast<const Bytef *>(packed.constData() + in + 4), length);
                done += static_cast<qint64>(produced);
                in += 4 + static_cast<qint64>(length);
            }
        };
        const auto bareCompress = [&] {
            QByteArray out(static_cast<qsizetype>(compressBound(chunkSize)), '\0');
            for (qint64 offset = 0; offset < blocks.size(); offset += chunkSize) {
                uLongf length = static_cast<uLongf>(out.size());
                compress2(reinterpret_cast<Bytef *>(out.data()), &length,
                          reinterpret_cast<const Bytef *>(blocks.constData() + offset),
                          static_cast<uLong>(qMin<qint64>(chunkSize, blocks.size() - offset)), 6);
            }
        };
        const Stats bareOpen = measure(runs, bareInflate);
        report("  open (read, inflate, check)", measure(runs, [&] { statefile::openState(path); }), bareOpen, 1.5);
        report("  open and full load",
               measure(runs,
                       [&] {
                           form.FileOpen1Accept(path);
                           untilFilesEnd(form);
                       }),
               bareOpen, 1.5);
        const Stats bareSave = measure(runs, bareCompress);
        const statefile::OpenedState opened = statefile::openState(path);
        report("  save (into memory)",
               measure(runs,
                       [&] {
                           QByteArray saved;
                           opened.container.save(opened.layout, saved);
                       }),
               bareSave, 1.5);
        report("  save (atomic replace)",
               measure(runs,
                       [&] {
                           form.FileSaveAs1Accept(path);
                           untilFilesEnd(form);
                       }),
               bareSave, 1.5);
        report("  save without the flush",
               measure(runs,
                       [&] {
                           QByteArray saved;
                           opened.container.save(opened.layout, saved);
                           writeUnflushed(path, saved);
                       }),
               bareSave, 1.2);
    }

    // The game's battery save of the same memory (both slots written by the editor): against the
    // bare reading and writing of the same 128 KiB.
    {
        QByteArray flash(statefile::battery::kFlashSize, '\xFF');
        statefile::battery::Loaded older;
        statefile::battery::write(flash, older, layout);
        older.slot = 1;
        older.counter = 1;
        statefile::battery::write(flash, older, layout);
        const QString path = dir.path() + QStringLiteral("/Pokemon Ruby.sav");
        writeFile(path, flash);
        std::printf("battery save: %lld bytes\n", static_cast<long long>(flash.size()));
        const Stats bareRead = measure(runs, [&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            file.readAll();
        });
        report("  open (read, check, layout)", measure(runs, [&] { statefile::openState(path); }), bareRead, 1.5);
        report("  open and full load",
               measure(runs,
                       [&] {
                           form.FileOpen1Accept(path);
                           untilFilesEnd(form);
                       }),
               bareRead, 1.5);
        const QString bare = dir.path() + QStringLiteral("/bare.sav");
        const statefile::OpenedState opened = statefile::openState(path);
        report("  save without the flush",
               measure(runs,
                       [&] {
                           QByteArray saved;
                           opened.container.save(opened.layout, saved);
                           writeUnflushed(path, saved);
                       }),
               measure(runs, [&] { writeUnflushed(bare, flash); }), 1.2);
        report("  save (atomic replace)",
               measure(runs,
                       [&] {
                           form.FileSaveAs1Accept(path);
                           untilFilesEnd(form);
                       }),
               measure(runs,
                       [&] {
                           QSaveFile out(bare);
                           out.open(QIODevice::WriteOnly);
                           out.write(flash);
                           out.commit();
                       }),
               1.2);
    }
    std::printf("\n");

    // The personality search in its slowest honest case.
    personality::Request request;
    request.otId = 0x1234ABCD;
    request.species = personality::kUnown;
    request.letter = QLatin1Char('Q');
    request.nature = 15;
    request.shiny = true;
    request.threshold = 0x1F;
    request.female = true;
    std::vector<double> searchTimes;
    int unmet = 0;
    for (int seed = 0; seed < 200; ++seed) {
        std::mt19937 engine(static_cast<unsigned>(seed));
        const personality::RandomSource random = [&engine](quint32 bound) {
            return static_cast<quint32>(std::uniform_int_distribution<quint64>(0, bound - 1)(engine));
        };
        QElapsedTimer timer;
        timer.start();
        if (!personality::search(request, random))
            ++unmet;
        searchTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(searchTimes.begin(), searchTimes.end());
    std::printf("%-34s %9.3f ms  worst %9.3f ms  (200 seeded runs, %d unmet)\n", "personality search, Unown Q shiny",
                searchTimes[searchTimes.size() / 2], searchTimes.back(), unmet);

    // Page operations, each through the control or handler the player uses.
    form.Tabs->buildAll();
    if (auto *slot = form.findChild<QComboBox *>(QStringLiteral("PokemonPosEdit"))) {
        int i = 0;
        reportAlone("slot display", measure(runs, [&] {
                        i = (i + 1) % slot->count();
                        slot->setCurrentIndex(i);
                        Q_EMIT slot->activated(i);
                    }));
    }
    // An edit: a value typed into a spin edit, stored in the state, announced and shown again,
    // against one field written the way every edit used to reach the disk (the work file opened,
    // the field's bytes read and written back, the file closed).
    if (auto *money = form.findChild<SpinEdit *>(QStringLiteral("PersoArgentEdit"))) {
        form.FileOpen1Accept(statePath);
        untilFilesEnd(form);
        form.Tabs->setCurrentIndex(0);
        int value = 0;
        const Stats edit = measure(runs, [&] { money->setValue(value = (value + 1) % 999999); });
        const QString fieldFile = dir.path() + QStringLiteral("/field.tmp");
        writeFile(fieldFile, inflated);
        const Stats diskField = measure(runs, [&] {
            const int fd = ::open(QFile::encodeName(fieldFile).constData(), O_RDWR | O_CLOEXEC);
            char bytes[3];
            ::pread(fd, bytes, sizeof bytes, 188835);
            bytes[0] = static_cast<char>(value++);
            ::pwrite(fd, bytes, sizeof bytes, 188835);
            ::close(fd);
        });
        report("edit (money typed, stored, shown)", edit, diskField, 1.0);
        // The same edit with its journal handed over at once (the session does it a moment
        // later): what the window spends; the writer's thread then puts it on the disk.
        const Stats journaled = measure(runs, [&] {
            money->setValue(value = (value + 1) % 999999);
            form.editor().session.journalEdits();
        });
        reportAlone("edit shown and journaled", journaled);
        const Stats onDisk = measure(runs, [&] {
            money->setValue(value = (value + 1) % 999999);
            form.editor().session.flushWorkFile();
        });
        reportAlone("  same, waiting for the disk", onDisk);
        // Undo then redo of the step typed above, the page and control shown again each time.
        reportAlone("undo and redo of one step", measure(runs, [&] {
                        form.Annuler1->trigger();
                        form.Retablir1->trigger();
                    }));
    }
    if (auto *effort = form.findChild<SpinEdit *>(QStringLiteral("PokemonEffVit"))) {
        form.Tabs->setCurrentIndex(2);
        int value = 0;
        reportAlone("edit (a Pokémon's effort value)",
                    measure(runs, [&] { effort->setValue(value = (value + 1) % 256); }));
    }
    if (auto *pocket = form.findChild<QComboBox *>(QStringLiteral("ItemsMenuEdit"))) {
        int i = 0;
        reportAlone("bag page change", measure(runs, [&] {
                        i = (i + 1) % pocket->count();
                        pocket->setCurrentIndex(i);
                        Q_EMIT pocket->activated(i);
                    }));
    }
    for (const auto &[page, method] :
         {std::pair<QObject *, const char *>{reinterpret_cast<QObject *>(form.Dex), "ChangeDex"},
          {reinterpret_cast<QObject *>(form.Dresseurs), "ChangeDrs"}}) {
        if (page->metaObject()->indexOfMethod((QByteArray(method) + "()").constData()) >= 0)
            reportAlone(method, measure(runs, [&] { QMetaObject::invokeMethod(page, method); }));
    }
    // A switch of language with every page built and a state open: the captions, the shared
    // lists and every page built anew in the other language, each showing what it showed. Timed
    // until the window has taken the language change, both ways in turn.
    {
        bool english = language::current() == language::Language::English;
        reportAlone("language switch, every page built", measure(runs, [&] {
                        english = !english;
                        (english ? form.English1 : form.Francais1)->trigger();
                        const QString bag = QCoreApplication::translate("orvelink::TForm1", "Inventaire");
                        while (form.Tabs->tabText(1) != bag)
                            QCoreApplication::processEvents();
                    }));
    }
    form.close();
    return 0;
}
