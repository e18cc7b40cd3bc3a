#include "forms/messages.h"

#include "forms/qt_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace korvex {
namespace {

constexpr auto toldMessages = "korvex.toldMessages";

/// What `showSoon` holds, and how many handlers run one inside another.
class Waiting : public QObject {
public:
    static Waiting& ofProgram() {
        constexpr auto name = "korvex.waitingMessages";
        auto* waiting = qApp->findChild<Waiting*>(name, Qt::FindDirectChildrenOnly);
        if (!waiting) {
            waiting = new Waiting;
            waiting->setParent(qApp);
            waiting->setObjectName(name);
        }
        return *waiting;
    }

    std::vector<std::function<void()>> shows;
    int depth = 0;
    /// The end of a handler this deep shows them. A handler further in may be a timer that ticks while a
    /// command waits for a program, and the command's own messages are not to come in the middle of that.
    int shownAfter = 0;
};

constexpr std::pair<Answer, QMessageBox::StandardButton> answerButtons[] = {
    {Answer::Ok, QMessageBox::Ok},
    {Answer::Cancel, QMessageBox::Cancel},
    {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},
    {Answer::Retry, QMessageBox::Retry}};

std::vector<Answer> answersOf(Choices choices) {
    switch (choices) {
    case Choices::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Choices::YesNo: return {Answer::Yes, Answer::No};
    case Choices::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Choices::RetryCancel: return {Answer::Retry, Answer::Cancel};
    default: return {Answer::Ok};
    }
}

QMessageBox::StandardButton buttonOf(Answer answer) {
    return answerButtons[static_cast<int>(answer)].second;
}

QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

Answer ask(std::string_view text, Choices choices, const BoxStyle& style) {
    showWhatWaits(); // what was said first comes first
    const std::vector<Answer> answers = answersOf(choices);
    QWidget* owner = frontWindow();

    QMessageBox box{owner};
    box.setWindowTitle(style.title ? toQt(*style.title) : QApplication::applicationName());
    box.setIcon(iconOf(style.icon));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(text));
    for (const Answer answer : answers) box.addButton(buttonOf(answer));
    box.setDefaultButton(buttonOf(style.defaultAnswer.value_or(answers.front())));
    box.setEscapeButton(buttonOf(answers.back()));

    const int pressed = box.exec();
    if (owner) owner->activateWindow();
    for (const Answer answer : answers)
        if (buttonOf(answer) == pressed) return answer;
    return answers.back();
}

void tell(std::string_view text, const BoxStyle& style) {
    ask(text, Choices::Ok, style);
}

void warn(std::string_view text) {
    tell(text, {"警告", Icon::Warning});
}

bool isNewMessage(std::string_view text) {
    QStringList told = qApp->property(toldMessages).toStringList();
    if (told.contains(toQt(text))) return false;
    qApp->setProperty(toldMessages, told << toQt(text));
    return true;
}

void showSoon(std::function<void()> show) {
    Waiting& waiting = Waiting::ofProgram();
    if (waiting.shows.empty()) {
        waiting.shownAfter = waiting.depth;
        // Outside any handler, the program waits for the designer next.
        if (waiting.depth == 0) QTimer::singleShot(0, qApp, [] { guarded(showWhatWaits); });
    }
    waiting.shows.push_back(std::move(show));
}

void showWhatWaits() {
    for (const std::function<void()>& show : std::exchange(Waiting::ofProgram().shows, {})) show();
}

void enterHandler() {
    ++Waiting::ofProgram().depth;
}

void leaveHandler() {
    Waiting& waiting = Waiting::ofProgram();
    if (waiting.depth-- <= waiting.shownAfter) showWhatWaits();
}

void forgetToldMessages() {
    qApp->setProperty(toldMessages, {});
}

void setProgramTitle(std::string_view title) {
    QApplication::setApplicationName(toQt(title));
}

} // namespace korvex
