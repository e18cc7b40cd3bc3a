#include "forms/messages.h"

#include "forms/qt_support.h"

#include <QApplication>
#include <QMessageBox>

namespace korvex {
namespace {

constexpr auto toldMessages = "korvex.toldMessages";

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

void warnOnce(std::string_view text) {
    QStringList told = qApp->property(toldMessages).toStringList();
    if (told.contains(toQt(text))) return;
    qApp->setProperty(toldMessages, told << toQt(text));
    warn(text);
}

void forgetToldMessages() {
    qApp->setProperty(toldMessages, {});
}

void setProgramTitle(std::string_view title) {
    QApplication::setApplicationName(toQt(title));
}

} // namespace korvex
