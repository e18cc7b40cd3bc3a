#include "support/screen/screen.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

namespace korvex {
namespace {

using Texts = std::vector<std::string>;

/// How `Connection::shown` names a menu or list that pops up, which takes the program's caption.
constexpr auto popup = "(popup)";

constexpr int patience = 30'000;

} // namespace

struct VirtualScreen::Connection {
    QByteArray name;
    Display* display = XOpenDisplay(name);
    Window front = 0;

    ~Connection() {
        if (display) XCloseDisplay(display);
    }

    Atom atom(const char* text) const { return XInternAtom(display, text, False); }

    void send(XEvent event) const { send(front, event); }
    void send(Window window, XEvent event) const {
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }

    std::string caption() const { return caption(front); }
    std::string caption(Window window) const {
        XTextProperty property{};
        if (!XGetTextProperty(display, window, &property, atom("_NET_WM_NAME"))) return {};
        std::string text{reinterpret_cast<const char*>(property.value), property.nitems};
        XFree(property.value);
        return text;
    }

    /// The captions of the windows on the screen, in quotes, from the back; `popup` for a menu or list.
    Texts shown() const {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        Texts captions;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
            return captions;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            captions.push_back(attributes.override_redirect ? popup : '"' + caption(children[i]) + '"');
        }
        if (children) XFree(children);
        return captions;
    }
    std::string onScreen() const {
        const Texts captions = shown();
        std::string text = captions.empty() ? "nothing" : captions.front();
        for (std::size_t i = 1; i < captions.size(); ++i) text += ", " + captions[i];
        return "; on the screen: " + text;
    }
};

VirtualScreen::VirtualScreen() : server_(std::make_unique<QProcess>()) {
    server_->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
    while (!server_->canReadLine())
        if (!server_->waitForReadyRead(patience)) throw std::runtime_error("Xvfb did not start");

    x_.reset(new Connection{":" + server_->readLine().trimmed()});
    if (!x_->display) throw std::runtime_error("Xvfb takes no connection");
    // A window that has gone in the meantime must not end the tests.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Structure events of the root bring the programs' answers to a ping.
    XSelectInput(x_->display, DefaultRootWindow(x_->display), SubstructureNotifyMask | StructureNotifyMask);
}

VirtualScreen::~VirtualScreen() {
    kill();
    x_.reset();
    server_->terminate();
    server_->waitForFinished();
}

void VirtualScreen::start(const std::string& program) {
    kill();
    XSync(x_->display, True); // forgets the windows of the program before
    first_ = 0;

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", x_->name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions='" KNOWN_LEAKS "'");
    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(environment);
    program_->setProcessChannelMode(QProcess::ForwardedChannels);
    program_->start(QString::fromStdString(PROGRAMS_FOLDER "/" + program), {});
    if (!program_->waitForStarted(patience)) throw std::runtime_error(program + " did not start");
}

std::string VirtualScreen::awaitWindow() {
    for (const QDeadlineTimer deadline{patience}; !deadline.hasExpired();) {
        while (XPending(x_->display)) {
            XEvent event;
            XNextEvent(x_->display, &event);
            if (event.type != MapNotify) continue;
            x_->front = event.xmap.window;
            if (first_ == 0) first_ = x_->front;
            return x_->caption();
        }
        pollfd connection{ConnectionNumber(x_->display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(deadline.remainingTime()));
    }
    throw std::runtime_error("no window appeared" + x_->onScreen());
}

void VirtualScreen::awaitGone(const std::string& caption) {
    for (const QDeadlineTimer deadline{patience}; !deadline.hasExpired(); poll(nullptr, 0, 5)) {
        const Texts shown = x_->shown();
        if (std::ranges::none_of(shown, [&](const std::string& window) {
                return window == '"' + caption + '"' || window == popup;
            }))
            return;
    }
    throw std::runtime_error("\"" + caption + "\" did not close" + x_->onScreen());
}

std::string VirtualScreen::awaitCaption(const std::string& part) {
    std::string caption;
    for (const QDeadlineTimer deadline{patience}; !deadline.hasExpired(); poll(nullptr, 0, 20)) {
        caption = first_ == 0 ? std::string{} : x_->caption(first_);
        if (QString::fromStdString(caption).contains(QString::fromStdString(part), Qt::CaseInsensitive))
            return caption;
    }
    throw std::runtime_error("the caption \"" + caption + "\" does not name " + part + x_->onScreen());
}

void VirtualScreen::backToFirst() {
    settle();
    XSync(x_->display, True); // forgets the menus and dialogs that have come and gone
    x_->front = first_;
}

void VirtualScreen::settle() {
    if (first_ == 0 || !program_ || program_->state() != QProcess::Running) return;
    // A program answers a ping once it has handled the events before it, perhaps in the midst of a
    // handler that has opened a dialog; the second ping is answered only once that handler has gone on.
    for (int round = 0; round < 2; ++round) {
        const long ping = ++pings_;
        x_->send(first_, {.xclient = {.type = ClientMessage,
                                      .window = first_,
                                      .message_type = x_->atom("WM_PROTOCOLS"),
                                      .format = 32,
                                      .data = {.l = {static_cast<long>(x_->atom("_NET_WM_PING")), CurrentTime,
                                                     static_cast<long>(first_), ping}}}});
        struct Awaited {
            Atom protocols;
            long ping;
        } awaited{x_->atom("WM_PROTOCOLS"), ping};
        const auto isAnswer = [](Display*, XEvent* event, XPointer awaitedPointer) -> Bool {
            const auto& [protocols, ping] = *reinterpret_cast<const Awaited*>(awaitedPointer);
            return event->type == ClientMessage && event->xclient.message_type == protocols &&
                   event->xclient.data.l[3] == ping;
        };
        for (const QDeadlineTimer deadline{patience};;) {
            XEvent answer;
            // Other events stay queued, for `awaitWindow`.
            if (XCheckIfEvent(x_->display, &answer, isAnswer, reinterpret_cast<XPointer>(&awaited))) break;
            if (deadline.hasExpired()) throw std::runtime_error("the program does not answer" + x_->onScreen());
            pollfd connection{ConnectionNumber(x_->display), POLLIN, 0};
            poll(&connection, 1, 50);
        }
    }
}

void VirtualScreen::closeWindow() {
    x_->send({.xclient = {.type = ClientMessage,
                          .window = x_->front,
                          .message_type = x_->atom("WM_PROTOCOLS"),
                          .format = 32,
                          .data = {.l = {static_cast<long>(x_->atom("WM_DELETE_WINDOW"))}}}});
}

void VirtualScreen::press(const std::string& keys) {
    unsigned int state = 0;
    std::string key = keys;
    for (const auto& [prefix, mask] : {std::pair{"ctrl+", ControlMask}, std::pair{"shift+", ShiftMask}})
        if (key.starts_with(prefix)) {
            state |= mask;
            key.erase(0, std::string_view{prefix}.size());
        }
    const KeyCode code = XKeysymToKeycode(x_->display, XStringToKeysym(key.c_str()));
    XSetInputFocus(x_->display, x_->front, RevertToPointerRoot, CurrentTime);
    for (const int type : {KeyPress, KeyRelease})
        x_->send(
            {.xkey = {
                 .type = type, .window = x_->front, .state = state, .keycode = code, .same_screen = True}});
}

void VirtualScreen::type(const std::string& text) {
    for (const char character : text) press(character == '.' ? "period" : std::string(1, character));
}

void VirtualScreen::click(int x, int y) {
    for (const int type : {ButtonPress, ButtonRelease})
        x_->send({.xbutton = {.type = type,
                              .window = x_->front,
                              .root = DefaultRootWindow(x_->display),
                              .x = x,
                              .y = y,
                              .state = type == ButtonRelease ? Button1Mask : 0U,
                              .button = Button1,
                              .same_screen = True}});
}

int VirtualScreen::awaitExit() {
    if (program_->state() != QProcess::NotRunning && !program_->waitForFinished(patience))
        throw std::runtime_error("the program did not end");
    return program_->exitStatus() == QProcess::NormalExit ? program_->exitCode() : -1;
}

void VirtualScreen::kill() {
    if (!program_) return;
    program_->kill();
    program_->waitForFinished();
}

long VirtualScreen::peakKilobytes() const {
    QFile status{QString{"/proc/%1/status"}.arg(program_->processId())};
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = status.readAll();
    return std::atol(text.constData() + text.indexOf("VmHWM:") + 6);
}

} // namespace korvex
