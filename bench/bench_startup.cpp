// Start-up until the first paint: the real vantoli-player process, given a
// passage on its command line (or none), beside a fresh floor process that
// links the same Qt modules and shows the same text and word-list rows in a
// bare window (startup_floor). Each is timed from its start until Qt's
// painting log says the first window was flushed to the screen; the process
// is then killed and its processor time (all threads, user and system) read
// from the kernel. Program and floor alternate within every iteration, each
// going first in every other one.
//
//   bench_startup                    the timings (Google Benchmark)
//   bench_startup --files <folder>   writes the passages and the floor's texts
//                                    there, to profile either process by hand
#include "benchpassage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

enum Kind { NoPassage = 0, Paragraphs = 1, OneParagraph = 2 };

struct Figures {
    double wallMs = -1;
    double cpuMs = -1;
};

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// The environment of both processes: a home of the run's own (with its
// preferences file), the offscreen platform, and Qt's painting log on.
std::vector<std::string> childEnvironment(const QString &home)
{
    std::vector<std::string> env;
    const auto ours = [](const std::string &s) {
        for (const char *name : {"HOME=", "XDG_CONFIG_HOME=", "QT_QPA_PLATFORM=", "QT_LOGGING_RULES=",
                                 "QT_MESSAGE_PATTERN="})
            if (s.rfind(name, 0) == 0)
                return true;
        return false;
    };
    for (char **e = environ; *e; ++e)
        if (!ours(*e))
            env.emplace_back(*e);
    env.push_back("HOME=" + home.toStdString());
    env.push_back("XDG_CONFIG_HOME=" + (home + QStringLiteral("/.config")).toStdString());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("QT_LOGGING_RULES=qt.widgets.painting.info=true");
    return env;
}

// Starts the program, waits for its first flush, kills it and reads its
// processor time. A process that never paints within a minute gives -1.
Figures timeToFirstPaint(const std::vector<std::string> &argv, const std::vector<std::string> &env)
{
    Figures f;
    int err[2];
    if (pipe2(err, O_CLOEXEC) != 0)
        return f;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> args, envp;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    const double start = nowMs();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    if (spawned != 0) {
        close(err[0]);
        return f;
    }

    std::string pending;
    bool painted = false;
    double paintedAt = 0;
    char buffer[65536];
    while (!painted && nowMs() - start < 60000) {
        pollfd p{err[0], POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0)
            continue;
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending.append(buffer, size_t(n));
        // The first window's flush: its picture has gone to the screen.
        if (pending.find("qt.widgets.painting: Flushing QRegion") != std::string::npos) {
            painted = true;
            paintedAt = nowMs();
        } else if (const size_t cut = pending.rfind('\n'); cut != std::string::npos) {
            pending.erase(0, cut + 1);
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    close(err[0]);
    if (!painted)
        return f;
    f.wallMs = paintedAt - start;
    f.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
              + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return f;
}

// The passage file, and the floor's text and rows, under folder/name.*.
bool writeFiles(Kind kind, const QString &folder, const QString &name)
{
    const Bench::Passage p = Bench::makePassage(65535, kind == Paragraphs);
    QFile t(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    QFile r(folder + QLatin1Char('/') + name + QStringLiteral(".rows"));
    return Bench::writePassageFile(p, folder + QLatin1Char('/') + name + QStringLiteral(".vtp"))
        && t.open(QIODevice::WriteOnly) && t.write(Bench::shownText(p).toUtf8()) >= 0
        && r.open(QIODevice::WriteOnly)
        && r.write(Bench::listRows(p).join(QLatin1Char('\n')).toUtf8()) >= 0;
}

struct Setup {
    QTemporaryDir dir;
    std::vector<std::string> player, floor, env;

    explicit Setup(Kind kind)
    {
        const QString home = dir.path();
        QDir().mkpath(home + QStringLiteral("/.config"));
        // A start after the first: the preferences file names a font and a voice.
        QFile prefs(home + QStringLiteral("/.config/Vantoli Preferences2"));
        if (prefs.open(QIODevice::WriteOnly))
            prefs.write("slt\nDejaVu Sans\n18\nen_US/slt\nTrue\n");
        prefs.close();
        env = childEnvironment(home);
        player = {VANTOLI_PLAYER};
        floor = {VANTOLI_STARTUP_FLOOR};
        if (kind == NoPassage)
            return;
        if (!writeFiles(kind, home, QStringLiteral("story")))
            qFatal("cannot write the benchmark's files in %s", qPrintable(home));
        player.push_back(dir.filePath(QStringLiteral("story.vtp")).toStdString());
        floor.push_back(dir.filePath(QStringLiteral("story.txt")).toStdString());
        floor.push_back(dir.filePath(QStringLiteral("story.rows")).toStdString());
    }
};

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_Startup(benchmark::State &state)
{
    Setup setup(Kind(state.range(0)));
    // One unmeasured start of each: the files they read are then in the cache.
    timeToFirstPaint(setup.player, setup.env);
    timeToFirstPaint(setup.floor, setup.env);
    // Medians over the iterations, and of each iteration's own ratio: a
    // start that another engineer's build slowed down moves neither much.
    std::vector<double> wall[2], cpu[2], wallRatio, cpuRatio, load;
    bool playerFirst = false;
    for (auto _ : state) {
        Figures ours, base;
        if (playerFirst) {
            ours = timeToFirstPaint(setup.player, setup.env);
            base = timeToFirstPaint(setup.floor, setup.env);
        } else {
            base = timeToFirstPaint(setup.floor, setup.env);
            ours = timeToFirstPaint(setup.player, setup.env);
        }
        playerFirst = !playerFirst;
        load.push_back(loadAverage());
        if (ours.wallMs < 0 || base.wallMs < 0) {
            state.SkipWithError("a process never painted");
            return;
        }
        wall[0].push_back(ours.wallMs);
        wall[1].push_back(base.wallMs);
        cpu[0].push_back(ours.cpuMs);
        cpu[1].push_back(base.cpuMs);
        wallRatio.push_back(ours.wallMs / base.wallMs);
        cpuRatio.push_back(ours.cpuMs / base.cpuMs);
    }
    state.counters["player_ms"] = median(wall[0]);
    state.counters["floor_ms"] = median(wall[1]);
    state.counters["ratio"] = median(wallRatio);
    state.counters["player_cpu_ms"] = median(cpu[0]);
    state.counters["floor_cpu_ms"] = median(cpu[1]);
    state.counters["cpu_ratio"] = median(cpuRatio);
    state.counters["load"] = median(load);
}

} // namespace

BENCHMARK(BM_Startup)
    ->ArgNames({"passage"}) // 0 none, 1 65,535 items in paragraphs, 2 in one paragraph
    ->Arg(Paragraphs)
    ->Arg(OneParagraph)
    ->Arg(NoPassage)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--files") == 0) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        return writeFiles(Paragraphs, folder, QStringLiteral("paragraphs"))
                       && writeFiles(OneParagraph, folder, QStringLiteral("oneparagraph"))
                   ? 0
                   : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
