#pragma once

// Private to the driver. All of this runs on the windows' thread.

#include "platform/qt_text.h"

#include <QWidget>

namespace korvex {

[[noreturn]] void refuse(const std::string& why);

/// For a refusal: the message or the modal window that is showing.
std::string whatIsInFront();

/// On the desktop or in a frame's document area.
bool isWindow(const QWidget& widget);
/// Null if no such window is showing.
QWidget* findWindow(const std::string& name);
QWidget& windowNamed(const std::string& name);
/// A control, a menu item or a timer. "a/b" is b inside a.
QObject& objectNamed(QWidget& window, std::string_view name);

/// Whether it would be seen with its tab page at the front.
bool isShowable(const QWidget& widget, const QWidget& window);
/// Throws unless the window can take input.
void expectReachable(QWidget& window);

/// Whether the window, with its frame, fits the smallest screen that the programs are made for.
bool fitsScreen(const QWidget& window);
/// What is wrong with the window's layout.
std::vector<std::string> layoutFaults(QWidget& window);
/// Calls `look` with each tab page at the front, unnoticed by the program; without tabs, once with -1.
void forEachPage(QWidget& window, const std::function<void(int page)>& look);
void saveShot(QWidget& window, const std::string& name);
void saveShotOfEachPage(QWidget& window, const std::string& name);

} // namespace korvex
