#include "forms/modeless.h"

#include <QObject>

namespace korvex {
namespace {

/// A closed window may be the one whose handler is running, so it lives until that has returned.
class Retired : public QObject {
public:
    Retired(std::shared_ptr<Window> window, QObject* owner) : QObject(owner), window_(std::move(window)) {
        deleteLater();
    }

private:
    std::shared_ptr<Window> window_;
};

} // namespace

ModelessWindows::ModelessWindows(DocumentArea* area) : area_(area), retired_(std::make_unique<QObject>()) {}

ModelessWindows::~ModelessWindows() = default;

void ModelessWindows::show(const std::string& key, const Make& make) {
    if (Window* open = find(key)) return open->show();

    const std::shared_ptr<Window> window = make();
    if (auto closed = std::exchange(windows_[key], window)) new Retired{std::move(closed), retired_.get()};
    if (area_)
        window->showIn(*area_);
    else
        window->show();
}

Window* ModelessWindows::find(const std::string& key) const {
    const auto found = windows_.find(key);
    return found != windows_.end() && found->second->isOpen() ? found->second.get() : nullptr;
}

void ModelessWindows::close(const std::string& key) {
    if (Window* open = find(key)) open->close();
}

void ModelessWindows::closeAll() {
    for (const auto& [key, window] : windows_) window->close();
}

} // namespace korvex
