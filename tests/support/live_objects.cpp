#include "support/live_objects.h"

#include "forms/qt_support.h"
#include "support/gui_thread.h"

#include <QApplication>
#include <QGesture>
#include <QThread>
#include <QWidget>

// The count of what the toolkit keeps of its pictures is declared for its own tests only.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <ostream>

// The toolkit calls these hooks as each object is made and deleted, on whatever thread that happens.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace korvex {
namespace {

constexpr int addObjectHook = 3, removeObjectHook = 4;

std::mutex guard;
std::map<QObject*, long> alive; // each with the moment that it was made
long moments = 0;

void added(QObject* object) {
    const std::lock_guard lock{guard};
    alive[object] = ++moments;
}

void removed(QObject* object) {
    const std::lock_guard lock{guard};
    alive.erase(object);
}

// Objects of other threads may be deleted meanwhile, which the lock holds back; those of the windows'
// thread stand still while a test looks. The toolkit's pooled threads, which scale large pictures, end
// when they have been idle a while.
bool counts(QObject* object) {
    return object->thread() == QThread::currentThread() && !object->inherits("QGesture") &&
           !object->inherits("QThread");
}

/// What the toolkit's store of pictures holds, in its own measure: kB, and at least 1 for each picture. It
/// tells only whole MB, rounded up; so a probe of growing size shows where the next MB begins.
long keptPictures() {
    const auto used = [] { return long{QPixmapCache::totalUsed()}; };
    const long megabytes = used();
    const QString probe = QStringLiteral("korvex-probe");
    const int pointsOfOneKilobyte = 8 * 1024 / QPixmap{1, 1}.depth();
    const auto usedWith = [&](int kilobytes) {
        QPixmapCache::insert(probe, QPixmap{pointsOfOneKilobyte, kilobytes});
        const long total = used();
        QPixmapCache::remove(probe);
        return total;
    };
    int low = 1, high = 1024; // the least probe that reaches the next MB
    while (low < high) {
        const int middle = (low + high) / 2;
        usedWith(middle) > megabytes ? high = middle : low = middle + 1;
    }
    return 1024 * megabytes - low + 1;
}

std::string described(const QObject* object) {
    return fmt::format("{} '{}'", object->metaObject()->className(), fromQt(object->objectName()));
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << held.objects << " objects, " << held.widgets << " widgets, " << held.keptPictures
               << " kB of pictures";
}

LiveObjects::LiveObjects() {
    qtHookData[addObjectHook] = reinterpret_cast<quintptr>(&added);
    qtHookData[removeObjectHook] = reinterpret_cast<quintptr>(&removed);
    // Pictures that a full store dropped would hide those that are kept too many.
    inspect([this] {
        pictureLimit_ = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(1 << 20);
    });
}

LiveObjects::~LiveObjects() {
    inspect([this] { QPixmapCache::setCacheLimit(pictureLimit_); });
    qtHookData[addObjectHook] = qtHookData[removeObjectHook] = 0;
    const std::lock_guard lock{guard};
    alive.clear();
}

Holdings LiveObjects::now() const {
    Holdings held;
    inspect([&] {
        const std::lock_guard lock{guard};
        held.objects = std::ranges::count_if(alive, [](const auto& entry) { return counts(entry.first); });
        held.widgets = QApplication::allWidgets().size();
        held.keptPictures = keptPictures();
    });
    return held;
}

long LiveObjects::mark() const {
    const std::lock_guard lock{guard};
    return moments;
}

Texts LiveObjects::madeSince(long mark) const {
    std::map<std::string, int> kinds;
    inspect([&] {
        const std::lock_guard lock{guard};
        for (const auto& [object, made] : alive)
            if (made > mark && counts(object)) {
                const QObject* parent = object->parent();
                ++kinds[described(object) + " in " + (parent ? described(parent) : "none")];
            }
    });
    Texts lines;
    for (const auto& [kind, count] : kinds) lines.push_back(fmt::format("{} {}", count, kind));
    return lines;
}

} // namespace korvex
