#include "manywells.h"

#include "batchio.h"
#include "batchoptions.h"

#include "app/projectio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace strativa {

namespace {

// The kinds of file a folder gives as wells, by extension: dip files and projects as the
// program opens them, LAS files and delimited tables as imported picks.
const char *const kWellSuffixes[] = {"dip", "svp", "las", "csv"};
const char *const kImportSuffixes[] = {"las", "csv"};

template <std::size_t N> bool hasSuffix(const QString &path, const char *const (&suffixes)[N])
{
    const QString suffix = QFileInfo(path).suffix();
    for (const char *known : suffixes)
        if (suffix.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

struct Well
{
    QString path; // as given, or the folder's path joined to the file's name
    QString name; // of its outputs in OUTDIR, distinct from every other well's
    bool import = false;
    bool done = false;
    bool failed = false;
    bool skipped = false; // complete from an earlier run (--resume)
    bool timedOut = false;
    QString fields; // after file and status: readings ... message
};

// The wells the inputs name, in order: a folder gives its files of the kinds above in name
// order, not those of its subfolders; any other IN is a well, even one that is not there (it
// fails as a single-well mode fails on it).
std::vector<Well> listWells(const QStringList &inputs, bool importAll)
{
    std::vector<Well> wells;
    for (const QString &input : inputs) {
        const QFileInfo info(input);
        if (!info.isDir()) {
            wells.emplace_back().path = input;
            continue;
        }
        const QDir folder(input);
        for (const QString &entry : folder.entryList(QDir::Files, QDir::Name))
            if (hasSuffix(entry, kWellSuffixes))
                wells.emplace_back().path = folder.filePath(entry);
    }
    // Outputs are named after their input: a second well of the same name (another folder's
    // well.dip, or well.las beside well.dip) gets the name with _2, _3 ... after it. Names are
    // compared without case, as some file systems compare them.
    QSet<QString> taken;
    for (Well &well : wells) {
        well.import = importAll || hasSuffix(well.path, kImportSuffixes);
        const QString base = QFileInfo(well.path).completeBaseName();
        QString name = base.isEmpty() ? QStringLiteral("well") : base;
        for (int n = 2; taken.contains(name.toLower()); ++n)
            name = QStringLiteral("%1_%2").arg(base).arg(n);
        taken.insert(name.toLower());
        well.name = name;
    }
    return wells;
}

// Minutes and seconds, or hours, minutes and seconds: "0:07", "1:02:03".
QString duration(qint64 milliseconds)
{
    const qint64 seconds = (milliseconds + 500) / 1000;
    const QString secondsPart = QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600)
        return QString::number(seconds / 60) + secondsPart;
    return QStringLiteral("%1:%2")
               .arg(seconds / 3600)
               .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0')) +
           secondsPart;
}

// The options a worker takes over from the run: the settings, the import and the pages.
QStringList forwardedOptions(const QCommandLineParser &parser)
{
    QStringList options;
    const auto forward = [&](const char *name) {
        const QString option = QString::fromLatin1(name);
        if (parser.isSet(option))
            options << QStringLiteral("--") + option << parser.value(option);
    };
    for (const char *name : kStateOptionNames)
        forward(name);
    for (const char *name : kImportOptionNames)
        forward(name);
    forward("pages");
    return options;
}

QString summaryLine(const Well &well)
{
    const QString status = well.failed ? QStringLiteral("failed") : QStringLiteral("ok");
    return csvField(well.path) + u',' + status + u',' + well.fields;
}

// The fields of a failed well: none but the message.
QString failedFields(const QString &message)
{
    return QStringLiteral(",,,,,,,,,,") + csvField(message);
}

// The paths of the well's outputs, the line of the summary last: it is written only once the
// others are complete, so that its presence says the well was done.
QStringList outputsOf(const QString &outDir, const Well &well)
{
    const QString base = outDir + u'/' + well.name;
    return {base + QStringLiteral(".svp"), base + QStringLiteral(".pdf"),
            base + QStringLiteral(".summary.csv")};
}

// For --resume: the well's line from its summary file, when every output is there and newer
// than the input.
std::optional<QString> completedFields(const QString &outDir, const Well &well)
{
    const QFileInfo input(well.path);
    if (!input.exists())
        return std::nullopt;
    for (const QString &output : outputsOf(outDir, well)) {
        const QFileInfo info(output);
        if (!info.isFile() || info.lastModified() < input.lastModified())
            return std::nullopt;
    }
    QByteArray contents;
    try {
        contents = readWholeFile(outputsOf(outDir, well).last());
    } catch (const std::exception &) {
        return std::nullopt;
    }
    const QList<QByteArray> lines = contents.split('\n');
    if (lines.size() < 2 || lines[0].trimmed() != kSummaryHeader)
        return std::nullopt;
    QString line = QString::fromUtf8(lines[1].trimmed());
    // Past the file and the status, which this run gives again.
    const QString prefix = csvField(well.path) + QStringLiteral(",ok,");
    if (!line.startsWith(prefix))
        return std::nullopt;
    return line.mid(prefix.size());
}

class Runner
{
public:
    Runner(std::vector<Well> &wells, const QString &outDir, QStringList options, int jobs,
           int timeLimitSeconds, bool quiet)
        : wells_(wells), outDir_(outDir), options_(std::move(options)), jobs_(jobs),
          timeLimit_(timeLimitSeconds), quiet_(quiet)
    {}

    void run(bool resume)
    {
        clock_.start();
        for (Well &well : wells_)
            if (resume)
                if (const std::optional<QString> fields = completedFields(outDir_, well)) {
                    well.fields = *fields;
                    well.done = well.skipped = true;
                    ++skipped_;
                }
        startMore();
        if (running_ > 0)
            loop_.exec();
        report(true);
    }

private:
    void startMore()
    {
        while (running_ < jobs_ && next_ < wells_.size()) {
            Well &well = wells_[next_++];
            if (!well.done)
                start(well);
        }
        if (running_ == 0 && loop_.isRunning())
            loop_.quit();
    }

    void start(Well &well)
    {
        ++running_;
        auto *process = new QProcess;
        QStringList arguments = options_;
        if (well.import)
            arguments << QStringLiteral("--import");
        // After "--" a name that begins with a dash is a name all the same.
        arguments << QStringLiteral("--batch-well") << QStringLiteral("--")
                  << outDir_ + u'/' + well.name << well.path;
        process->setProgram(QCoreApplication::applicationFilePath());
        process->setArguments(arguments);
        auto *timer = new QTimer(process);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, process, [process, &well] {
            well.timedOut = true;
            process->kill();
        });
        QObject::connect(process, &QProcess::finished, process,
                         [this, process, &well](int code, QProcess::ExitStatus status) {
                             finish(*process, well, code, status);
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [this, process, &well](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart)
                                 return;
                             well.failed = true;
                             well.fields = failedFields(QStringLiteral("Cannot start a worker: ") +
                                                        process->errorString());
                             done(*process, well);
                         });
        process->start();
        timer->start(timeLimit_ * 1000);
    }

    void finish(QProcess &process, Well &well, int code, QProcess::ExitStatus status)
    {
        const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        if (well.timedOut) {
            well.failed = true;
            well.fields = failedFields(
                QStringLiteral("Stopped after the time limit of %1 s").arg(timeLimit_));
        } else if (status == QProcess::CrashExit) {
            well.failed = true;
            well.fields = failedFields(QStringLiteral("The worker for this well crashed"));
        } else if (code != 0 || out.isEmpty()) {
            well.failed = true;
            QStringList lines = err.split(u'\n', Qt::SkipEmptyParts);
            for (QString &line : lines)
                line = line.trimmed();
            well.fields = failedFields(
                lines.isEmpty() ? QStringLiteral("The worker ended with status %1").arg(code)
                                : lines.join(QStringLiteral("; ")));
        } else {
            well.fields = out;
            // The well's own line of the summary, last of its outputs.
            const QByteArray line =
                QByteArray(kSummaryHeader) + "\r\n" + summaryLine(well).toUtf8() + "\r\n";
            try {
                saveFile(outputsOf(outDir_, well).last(), line);
            } catch (const std::exception &error) {
                well.failed = true;
                well.fields = failedFields(
                    QStringLiteral("Cannot write %1: %2")
                        .arg(outputsOf(outDir_, well).last(), QString::fromUtf8(error.what())));
            }
        }
        done(process, well);
    }

    void done(QProcess &process, Well &well)
    {
        if (well.failed)
            // A line left from an earlier run must not make --resume take the well as done.
            QFile::remove(outputsOf(outDir_, well).last());
        well.done = true;
        ++finished_;
        failures_ += well.failed;
        process.deleteLater();
        --running_;
        report(false);
        startMore();
    }

    // The progress line: at most one a second, and the last one always.
    void report(bool last)
    {
        if (quiet_ || (!last && sinceReport_.isValid() && sinceReport_.elapsed() < 1000))
            return;
        sinceReport_.start();
        const qint64 elapsed = clock_.elapsed();
        const int total = int(wells_.size());
        const int done = finished_ + skipped_;
        QString line = QStringLiteral("%1 of %2 wells done").arg(done).arg(total);
        if (skipped_ > 0)
            line += QStringLiteral(" (%1 from before)").arg(skipped_);
        line += QStringLiteral(", %1 failed, %2 elapsed").arg(failures_).arg(duration(elapsed));
        if (!last && finished_ > 0)
            line += QStringLiteral(", about %1 left")
                        .arg(duration(elapsed * (total - done) / finished_));
        fail(line);
    }

    std::vector<Well> &wells_;
    const QString outDir_;
    const QStringList options_;
    const int jobs_;
    const int timeLimit_;
    const bool quiet_;
    QEventLoop loop_;
    QElapsedTimer clock_;
    QElapsedTimer sinceReport_;
    std::size_t next_ = 0;
    int running_ = 0;
    int finished_ = 0;
    int skipped_ = 0;
    int failures_ = 0;
};

// A whole number from 1 to most, or nothing.
std::optional<int> positiveCount(const QString &text, int most)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > most)
        return std::nullopt;
    return value;
}

} // namespace

void addManyWellsOptions(QCommandLineParser &parser)
{
    parser.addOption(
        {QStringLiteral("batch"),
         QStringLiteral("Many wells in one run: --batch OUTDIR IN... Each IN is a dip file, a "
                        "project, a LAS or CSV file (imported), or a folder whose files of those "
                        "kinds are taken in name order. Writes OUTDIR/NAME.svp, NAME.pdf, "
                        "NAME.zones.txt and NAME.stats.txt for each well and OUTDIR/summary.csv "
                        "for all. Status 1 when a well failed (the others are done).")});
    parser.addOption({QStringLiteral("jobs"),
                      QStringLiteral("With --batch: run N wells at once (default the number of "
                                     "cores)."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("resume"),
                      QStringLiteral("With --batch: skip the wells whose outputs are complete "
                                     "and newer than their input.")});
    parser.addOption({QStringLiteral("quiet"),
                      QStringLiteral("With --batch: no progress lines on standard error.")});
    parser.addOption({QStringLiteral("time-limit"),
                      QStringLiteral("With --batch: stop a well that takes longer than SECONDS "
                                     "and count it failed (default 600)."),
                      QStringLiteral("SECONDS")});
    QCommandLineOption worker(QStringLiteral("batch-well"), QStringLiteral("One well of --batch."));
    worker.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(worker);
}

int runManyWells(int &argc, char **argv, const QCommandLineParser &parser, const QStringList &files)
{
    int jobs = QThread::idealThreadCount();
    if (parser.isSet(QStringLiteral("jobs"))) {
        const std::optional<int> chosen = positiveCount(parser.value(QStringLiteral("jobs")), 1024);
        if (!chosen) {
            fail(QStringLiteral("--jobs takes a whole number from 1 to 1024, for example 4"));
            return 2;
        }
        jobs = *chosen;
    }
    int timeLimit = 600;
    if (parser.isSet(QStringLiteral("time-limit"))) {
        const std::optional<int> chosen =
            positiveCount(parser.value(QStringLiteral("time-limit")), 24 * 3600);
        if (!chosen) {
            fail(QStringLiteral("--time-limit takes a whole number of seconds from 1 to 86400, "
                                "for example 300"));
            return 2;
        }
        timeLimit = *chosen;
    }
    const QString outDir = files.front();
    const QStringList inputs = files.mid(1);
    if (inputs.contains(kStandardStream)) {
        fail(QStringLiteral("--batch reads its wells from files: IN cannot be -"));
        return 2;
    }

    const QCoreApplication app(argc, argv);
    std::vector<Well> wells = listWells(inputs, parser.isSet(QStringLiteral("import")));
    if (wells.empty()) {
        fail(QStringLiteral("No dip, project, LAS or CSV files in %1").arg(inputs.join(u' ')));
        return 1;
    }
    try {
        makeFolders(outDir);
    } catch (const std::exception &error) {
        fail(QStringLiteral("Cannot create %1: %2").arg(outDir, QString::fromUtf8(error.what())));
        return 1;
    }
    Runner runner(wells, outDir, forwardedOptions(parser), jobs, timeLimit,
                  parser.isSet(QStringLiteral("quiet")));
    runner.run(parser.isSet(QStringLiteral("resume")));

    QByteArray summary = QByteArray(kSummaryHeader) + "\r\n";
    bool anyFailed = false;
    for (const Well &well : wells) {
        summary += summaryLine(well).toUtf8() + "\r\n";
        anyFailed |= well.failed;
    }
    const QString summaryPath = outDir + QStringLiteral("/summary.csv");
    if (const int status = writeOutput(summaryPath, summary))
        return status;
    return anyFailed ? 1 : 0;
}

} // namespace strativa
