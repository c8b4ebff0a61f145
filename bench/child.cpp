/*
 * Runs this benchmark program again as a child process and passes clock readings between the two.
 * The constructor launches the child; readLine then takes its output line by line while it runs,
 * and finish waits for the exit and returns the unread rest. Once finish has been entered, the
 * destructor no longer kills the child.
 */
#include "child.h"

#include "figures.h"

#include <QProcessEnvironment>

#include <filesystem>

QString benchProgram()
{
    std::error_code error;
    // Resolving the link gives a path that still holds from the child's different working
    // directory.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute())
        throw BenchError("cannot read /proc/self/exe: " + error.message());
    return QString::fromStdString(self.string());
}

std::chrono::steady_clock::time_point fromNanoseconds(qint64 ns)
{
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
}

qint64 nowInNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Child::Child(const QString &mode, const QStringList &arguments)
    : directory_(std::make_unique<QTemporaryDir>())
    , mode_(mode)
{
    if (!directory_->isValid())
        throw BenchError("cannot create a working directory for a child");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a platform chosen or a display to connect to, Qt could not open its windows.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")) && !environment.contains(QStringLiteral("DISPLAY"))
        && !environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(directory_->path());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString program = benchProgram();
    // Read after the program path is resolved, so that the interval covers the launch but not this
    // preparation.
    started_ = std::chrono::steady_clock::now();
    process_.start(program, QStringList{mode} + arguments);
    if (!process_.waitForStarted(30000))
        throw BenchError(what().toStdString() + ": did not start: " + process_.errorString().toStdString());
}

Child::~Child()
{
    if (!finished_ && process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(10000);
    }
}

QString Child::what() const { return QStringLiteral("child %1").arg(mode_); }

QByteArray Child::readLine(int timeoutMs)
{
    // The timeout bounds each wait, not the whole call: a partial line starts a new one.
    while (!process_.canReadLine()) {
        if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(timeoutMs)) {
            // The last line may have arrived just as the child ended.
            if (process_.canReadLine())
                break;
            finish(1000); // reports how it ended
            throw BenchError(what().toStdString() + ": ended without the expected line");
        }
    }
    return process_.readLine().trimmed();
}

QByteArray Child::finish(int timeoutMs)
{
    finished_ = true;
    // waitForFinished also returns false for a process already ended, hence the check of its
    // state.
    if (!process_.waitForFinished(timeoutMs) && process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(10000);
        throw BenchError(what().toStdString() + ": did not end in time");
    }
    if (process_.exitStatus() != QProcess::NormalExit)
        throw BenchError(what().toStdString() + ": crashed");
    if (process_.exitCode() != 0)
        throw BenchError(what().toStdString() + ": exit code " + std::to_string(process_.exitCode()));
    return process_.readAllStandardOutput();
}
