// Run build/bench/speed on an idle machine. Each figure that matters is a ratio to a yardstick of the same run.

#include "formats/records.h"
#include "platform/drives.h"
#include "soundness/programs.h"
#include "support/screen/screen.h"
#include "support/walk.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace korvex {
namespace {

using Clock = std::chrono::steady_clock;

double secondsFor(const std::function<void()>& step) {
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// `measure` returns seconds. The median goes into the column "ratio" as a multiple of `yardstick`.
void add(const std::string& name, int rounds, const double& yardstick, double* median,
         const std::function<double(benchmark::State&)>& measure) {
    const auto run = [=, &yardstick](benchmark::State& state) {
        std::vector<double> times;
        while (state.KeepRunning()) state.SetIterationTime(times.emplace_back(measure(state)));
        std::ranges::sort(times);
        if (median) *median = times[times.size() / 2];
        state.counters["ratio"] = times[times.size() / 2] / yardstick;
    };
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Iterations(rounds)
        ->Unit(benchmark::kMillisecond);
}

void writeSyncAndRename(const std::string& file, std::string_view bytes) {
    const std::string temporary = file + ".new";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (write(descriptor, bytes.data(), bytes.size()) < 0 || fsync(descriptor) != 0 || close(descriptor) != 0)
        throw std::runtime_error("cannot write " + temporary);
    std::filesystem::rename(temporary, file);
}

void closeDialogsBefore(const Shown& main) {
    for (dismissMessages(Answer::No); !windowBefore(main).empty(); dismissMessages(Answer::Yes)) {
        const Shown dialog{windowBefore(main)};
        cancel(windowBefore(main));
        dismissMessages(Answer::Yes);
        if (dialog.isOpen()) dialog.closeBox();
    }
}

class Speed : public WindowTest {
protected:
    void addFirstWindow(const std::string& name, bool isYardstick = false) {
        add("first window/" + name, 9, emptyStart, isYardstick ? &emptyStart : nullptr,
            [=, this](benchmark::State& state) {
                VirtualScreen screen;
                const double seconds = secondsFor([&] {
                    screen.start(name);
                    screen.awaitWindow();
                });
                std::this_thread::sleep_for(std::chrono::milliseconds{100}); // lets it paint
                const auto memory = static_cast<double>(screen.peakKilobytes());
                if (isYardstick) emptyMemory = memory;
                state.counters["memory"] = memory / emptyMemory;
                return seconds;
            });
    }

    void addSlowestDialog(const soundness::Program& program) {
        add("slowest dialog/" + program.name, 3, emptyStart, nullptr, [=, this](benchmark::State& state) {
            const Path project = installation.WorkDir / program.projectFile;
            program.writeSample(project);
            program.variants.front()(project);

            const Shown main{program.mainWindow};
            const auto running = start(program.run);
            if (!program.openItem.empty()) {
                main.choose(program.openItem);
                answerFileDialog(project.text());
            }
            dismissMessages(Answer::No);

            std::pair<double, std::string> slowest;
            for (const std::string& menu : program.inputMenus) {
                for (const std::string& item : commandsBelow(main, menu)) {
                    slowest = std::max(slowest, {secondsFor([&] { main.choose(item); }), item});
                    closeDialogsBefore(main);
                }
            }
            state.SetLabel(slowest.second);
            return slowest.first;
        });
    }

    void addSaving() {
        const RecordFile records{500};
        const Path file = installation.WorkDir / "T.091";
        add("save/plain", 51, plainSave, &plainSave, [=](benchmark::State&) {
            return secondsFor([&] { writeSyncAndRename(hostPath(file), records.bytes()); });
        });
        add("save/project", 51, plainSave, nullptr,
            [=](benchmark::State&) { return secondsFor([&] { records.save(file); }); });
    }

    double emptyStart = 0, emptyMemory = 0, plainSave = 0;
};

TEST_F(Speed, AgainstItsYardsticks) {
    addFirstWindow("EmptyWindow", true);
    for (const std::string& name : split(PROGRAMS, ' '))
        if (!name.starts_with("Part")) addFirstWindow(name); // those two have no main window
    for (const soundness::Program& program : soundness::programs()) addSlowestDialog(program);
    addSaving();
    benchmark::RunSpecifiedBenchmarks();
}

} // namespace
} // namespace korvex
