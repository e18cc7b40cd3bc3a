#include "support/driver.h"

#include "platform/drives.h"
#include "platform/files.h"
#include "support/showing_failure.h"
#include "support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <fmt/core.h>

#include <optional>

namespace korvex {
namespace {

constexpr QMessageBox::StandardButton buttons[] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                   QMessageBox::No, QMessageBox::Retry};

Message contentOf(const QMessageBox& box) {
    constexpr Icon icons[] = {Icon::None, Icon::Information, Icon::Warning, Icon::Critical, Icon::Question};
    const auto has = [&](QMessageBox::StandardButton button) { return box.button(button) != nullptr; };
    const bool cancels = has(QMessageBox::Cancel);

    return {.text = fromQt(box.text()),
            .title = fromQt(box.windowTitle()),
            .icon = icons[box.icon()],
            .choices = has(QMessageBox::Retry) ? Choices::RetryCancel
                       : has(QMessageBox::Yes) ? (cancels ? Choices::YesNoCancel : Choices::YesNo)
                                               : (cancels ? Choices::OkCancel : Choices::Ok),
            .defaultAnswer = Answer{indexOf(buttons, box.standardButton(box.defaultButton()))}};
}

template <class Box>
Box* inFront() {
    return qobject_cast<Box*>(QApplication::activeModalWidget());
}

std::pair<QFileDialog*, FileDialogSeen> fileDialog() {
    QFileDialog* dialog = nullptr;
    FileDialogSeen seen;
    inspect([&] {
        dialog = inFront<QFileDialog>();
        if (!dialog) refuse("no file dialog is showing" + whatIsInFront());
        seen = {fromQt(dialog->windowTitle()), fromHostPath(fromQt(dialog->directory().path())).text(),
                fromQt(dialog->findChild<QLineEdit*>("fileNameEdit")->text())};
        for (const QString& filter : dialog->nameFilters()) seen.filters.push_back(fromQt(filter));
    });
    return {dialog, seen};
}

/// Takes the place of the desktop's viewer.
class HelpViewer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Texts shown;

    Q_SLOT void open(const QUrl& file) { shown.push_back(fromQt(file.fileName())); }
};

} // namespace

void closeEverything() {
    constexpr int mostWindows = 50; // a program may answer a closed box with another, for ever
    for (int round = 0; round < mostWindows; ++round) {
        QWidget* front = nullptr;
        inspect([&] {
            front = QApplication::activeModalWidget();
            if (const auto* box = inFront<QMessageBox>(); box && round == 0)
                ADD_FAILURE() << "unanswered message: " << fromQt(box->text());
            for (QWidget* window : QApplication::topLevelWidgets())
                if (!front && window->isVisible()) front = window;
        });
        if (!front) return;
        perform([front] { front->hide(); });
    }
}

WindowTest::WindowTest() {
    inspect([] {
        setProgramTitle("Korvex");
        QDesktopServices::setUrlHandler("file", new HelpViewer{qApp}, "open");
    });
}

WindowTest::~WindowTest() {
    closeEverything();
    perform([] {
        QDesktopServices::unsetUrlHandler("file");
        delete qApp->findChild<HelpViewer*>();
        for (const QByteArray& property : qApp->dynamicPropertyNames())
            if (property.startsWith("korvex.")) qApp->setProperty(property, {});
    });
}

Shown WindowTest::window(std::string name) {
    inspect([&] {
        QWidget& widget = windowNamed(name);
        EXPECT_EQ(layoutFaults(widget), Texts{}) << "in " << name;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        saveShotOfEachPage(widget, name + '.' + test->test_suite_name());
    });
    return Shown{std::move(name)};
}

bool WindowTest::hasMessage() {
    bool has = false;
    inspect([&] { has = inFront<QMessageBox>() != nullptr; });
    return has;
}

void WindowTest::expectBeyondSingleRefused(const Shown& dialog, const std::string& box, const std::string& ok) {
    dialog.type(box, "1e40").click(ok);
    EXPECT_EQ(answer().text, "数值 1E+40 超出范围（-3.402823E+38～3.402823E+38）！");
}

void WindowTest::expectWaitedOut(std::string_view way, const std::function<void()>& tick,
                                 const std::function<bool()>& waiting) const {
    // Of no form of a note, not even one cut short.
    const Texts designersFile{"a designer's", "memo"};
    std::optional<FileLock> other;
    if (way == "another program's run") {
        other.emplace(otherProgramsRun());
    } else {
        remove(way); // the note of the runs so far
        putLines(way, designersFile);
    }
    tick();
    if (!other) {
        EXPECT_EQ(answer().text, inTheWay(way));
    }
    tick();
    EXPECT_FALSE(hasMessage());
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_TRUE(waiting());
    if (!other) {
        EXPECT_EQ(linesOf(way), designersFile);
        remove(way);
    }
}

Message WindowTest::answer(Answer button) {
    Message message;
    QAbstractButton* pressed = nullptr;
    inspect([&] {
        auto* box = inFront<QMessageBox>();
        if (!box) refuse("no message is showing" + whatIsInFront());
        message = contentOf(*box);
        message.fits = fitsScreen(*box);
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        saveShot(*box, fmt::format("message.{}.{}", test->test_suite_name(), test->name()));
        pressed = box->button(buttons[static_cast<int>(button)]);
        if (!pressed) refuse("no such button under: " + message.text);
    });
    perform([pressed] { pressed->click(); });
    return message;
}

FileDialogSeen WindowTest::answerFileDialog(std::string_view path) {
    auto found = fileDialog();
    perform([dialog = found.first, typed = toQt(path)] {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
        static_cast<QDialog*>(dialog)->accept();
    });
    return std::move(found.second);
}

FileDialogSeen WindowTest::cancelFileDialog() {
    auto found = fileDialog();
    perform([dialog = found.first] { dialog->reject(); });
    return std::move(found.second);
}

Texts WindowTest::takeHelpShown() {
    Texts shown;
    inspect([&] { shown = std::exchange(qApp->findChild<HelpViewer*>()->shown, {}); });
    return shown;
}

Texts WindowTest::startUpFaultsOfTheWorkDir(const std::function<void()>& program) const {
    const auto said = [&] {
        const auto running = start(showingFailure(program));
        return answer().text;
    };
    Texts faults;
    using std::filesystem::perms;
    withPermissions(installation.WorkDir, perms::owner_read | perms::owner_write,
                    [&] { faults.push_back(said()); });

    const Path workDir = installation.WorkDir;
    setCurrentDirectory(installation.TempDrive);
    remove(workDir.text());
    putBytes(workDir.directory().text(), "");
    faults.push_back(said());
    remove(workDir.directory().text());

    // A link to itself, which the system follows until it gives up.
    const std::filesystem::path link{hostPath(workDir.directory())};
    std::filesystem::create_directory_symlink(link.filename(), link);
    faults.push_back(said());
    std::filesystem::remove(link);
    makeDirectory(workDir);
    setCurrentDirectory(workDir);
    return faults;
}

} // namespace korvex

#include "driver.moc"
