#pragma once

#include "forms/window.h"

#include <map>

namespace korvex {

/// Owns a program's modeless windows, at most one for each key.
class ModelessWindows {
public:
    using Make = std::function<std::unique_ptr<Window>()>;

    /// With an area, the windows open inside it.
    explicit ModelessWindows(DocumentArea* area = nullptr);
    ~ModelessWindows();

    /// Raises the window of this key if it is open; otherwise makes it and shows it.
    void show(const std::string& key, const Make& make);
    /// The window of this key if it is open.
    Window* find(const std::string& key) const;
    void close(const std::string& key);
    void closeAll();

private:
    DocumentArea* area_;
    std::unique_ptr<QObject> retired_;
    std::map<std::string, std::shared_ptr<Window>> windows_;
};

} // namespace korvex
