#include "support/gui_thread.h"

#include "forms/desktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace korvex {
namespace {

/// Enough turns of the event loop for a window to show, take the focus and run its first handlers.
constexpr int turnsToSettle = 6;

class Turns {
public:
    /// On the test's thread.
    void hand(std::function<void()> job, bool causesEvents) {
        job_ = std::move(job);
        causesEvents_ = causesEvents;
        windowsTurn_.release();
        testsTurn_.acquire();
        if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
    }

    /// On the windows' thread: answers looks until an action comes, and starts that.
    void serve() {
        for (windowsTurn_.acquire(); !causesEvents_; windowsTurn_.acquire()) {
            run(job_);
            testsTurn_.release();
        }
        settle(turnsToSettle);
        run(std::exchange(job_, nullptr));
    }

    void finish() {
        job_ = [] { QApplication::exit(); };
        causesEvents_ = true;
        windowsTurn_.release();
    }

private:
    void run(const std::function<void()>& job) {
        try {
            job();
        } catch (...) {
            fault_ = std::current_exception();
        }
    }

    void settle(int turns) {
        const bool waitsForProgram = QAbstractEventDispatcher::instance()->findChild<QProcess*>() != nullptr;
        if (waitsForProgram) return QTimer::singleShot(1, [this] { settle(turnsToSettle); });
        if (turns > 0) return later([this, turns] { settle(turns - 1); });
        testsTurn_.release();
        serve();
    }

    /// A timer, unlike a posted call, waits for the next turn of the loop.
    static void later(std::function<void()> step) {
        auto* timer = new QTimer{qApp};
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [timer, step = std::move(step)] {
            step();
            timer->deleteLater();
        });
        timer->start(0);
    }

    QSemaphore windowsTurn_, testsTurn_;
    std::function<void()> job_;
    bool causesEvents_ = false;
    std::exception_ptr fault_;
};

Turns turns;

/// Every program we start inherits the writing end, so the pipe ends when the last of them has.
int lifeline[2] = {-1, -1};

/// Makes `home` the folder of this process's user, and of every program that it starts, whatever the
/// environment says: Qt's settings (the file dialogs' last folder among them), caches and data go there, so
/// that a test never starts where another test or the designer left off, nor leaves anything behind.
void keepUsersFilesIn(const QString& home) {
    qputenv("HOME", QFile::encodeName(home));
    for (const auto& [variable, folder] : {std::pair{"XDG_CONFIG_HOME", "/.config"},
                                           {"XDG_CACHE_HOME", "/.cache"},
                                           {"XDG_DATA_HOME", "/.local/share"},
                                           {"XDG_STATE_HOME", "/.local/state"}})
        qputenv(variable, QFile::encodeName(home + folder));
}

} // namespace

void inspect(const std::function<void()>& look) {
    turns.hand(look, false);
}

void perform(std::function<void()> action) {
    turns.hand(std::move(action), true);
    awaitStartedPrograms();
}

void awaitStartedPrograms() {
    if (lifeline[0] >= 0) {
        close(lifeline[1]);
        for (char none = 0; read(lifeline[0], &none, 1) < 0 && errno == EINTR;) {
        }
        close(lifeline[0]);
    }
    if (pipe(lifeline) != 0) throw std::runtime_error("no pipe");
}

} // namespace korvex

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir home{QDir::tempPath() + "/korvex-home-XXXXXX"};
    if (!home.isValid()) throw std::runtime_error("no folder for the user's files");
    korvex::keepUsersFilesIn(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // the offscreen platform lists what it cannot do
    korvex::awaitStartedPrograms();

    int status = 1;
    korvex::runProgram(argc, argv, [&] {
        std::thread tests{[&] {
            status = RUN_ALL_TESTS();
            korvex::turns.finish();
        }};
        QTimer::singleShot(0, [] { korvex::turns.serve(); });
        QApplication::exec();
        tests.join();
    });
    return status;
}
