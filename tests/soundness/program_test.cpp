#include "soundness/program_test.h"

#include "platform/files.h"
#include "support/walk.h"

#include <set>

namespace korvex::soundness {
namespace {

/// A defect that the forms layer has caught counts as a crash.
Texts takeMessages(Answer preferred) {
    Texts messages = dismissMessages(preferred);
    for (const std::string& message : messages) EXPECT_FALSE(contains(message, "程序内部错误")) << message;
    return messages;
}

void append(Texts& texts, const Texts& more) {
    texts.insert(texts.end(), more.begin(), more.end());
}

} // namespace

std::vector<Program> programsWithFiles() {
    std::vector<Program> rows = programs();
    std::erase_if(rows, [](const Program& row) { return row.openItem.empty(); });
    return rows;
}

std::vector<Program> programsWithRecentItems() {
    std::vector<Program> rows = programsWithFiles();
    std::erase_if(rows, [](const Program& row) { return row.recentItem.empty(); });
    return rows;
}

std::vector<Program> programsWithListFiles() {
    std::vector<Program> rows = programs();
    std::erase_if(rows, [](const Program& row) { return !row.recentList; });
    return rows;
}

std::string EveryProgram::sample() const {
    program.writeSample(project);
    return readBytes(project);
}

Texts EveryProgram::start() {
    running_.reset();
    running_.emplace([this] { return program.run(), true; });
    return takeMessages(Answer::No);
}

void EveryProgram::launch() {
    start();
    if (!program.openItem.empty()) open(project);
}

Texts EveryProgram::open(const Path& file) const {
    main.choose(program.openItem);
    Texts messages = takeMessages(Answer::No);
    answerFileDialog(file.text());
    append(messages, takeMessages(Answer::No));
    return messages;
}

Texts EveryProgram::save() const {
    main.choose(program.saveItem);
    return takeMessages(Answer::No);
}

void EveryProgram::chooseRun() const {
    main.choose(program.runItem);
    if (!program.runWindow.empty()) Shown{program.runWindow}.click(program.runButton);
}

EveryProgram::Visit EveryProgram::visit(const std::string& item, const Look& whileOpen) const {
    SCOPED_TRACE(item);
    indexOf(program.inputButtons, item) < 0 ? main.choose(item) : main.click(item);
    Visit visit{.item = item, .messages = takeMessages(Answer::No)};

    // A command may show several dialogs, one after the other.
    std::set<std::string> cancelled;
    for (std::string name; !(name = windowBefore(main)).empty();) {
        if (!cancelled.insert(name).second) throw std::runtime_error(item + ": " + name + " does not close");
        visit.window = name;
        if (whileOpen) whileOpen(visit);
        cancel(name);
        append(visit.messages, takeMessages(Answer::Yes));
        if (isOpen(name)) Shown{name}.closeBox(); // some editors check their entries even at Cancel
        append(visit.messages, takeMessages(Answer::Yes));
    }
    return visit;
}

Texts EveryProgram::enabledItems() const {
    Texts items = program.inputButtons;
    std::erase_if(items, [this](const std::string& button) { return !main.enabled(button); });
    for (const std::string& menu : program.inputMenus) append(items, commandsBelow(main, menu));
    return items;
}

Texts EveryProgram::walk(const std::string& bytes, const Look& whileOpen, const Look& afterwards) {
    std::set<std::string> visited;
    for (const FileChange& variant : program.variants) {
        writeBytes(project, bytes);
        variant(project);
        launch();
        save();
        for (const std::string& item : enabledItems()) {
            const bool isNew = visited.insert(item).second;
            if (!isNew && indexOf(program.dependOnVariant, item) < 0) continue;
            const Visit seen = visit(item, whileOpen);
            if (afterwards) afterwards(seen);
        }
    }

    Texts missed = program.inputButtons;
    for (const std::string& menu : program.inputMenus) append(missed, allCommandsBelow(menu));
    std::erase_if(missed, [&](const std::string& item) { return visited.contains(item); });
    return missed;
}

INSTANTIATE_TEST_SUITE_P(, EveryProgram, testing::ValuesIn(programs()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, EveryProgramWithFiles, testing::ValuesIn(programsWithFiles()),
                         testing::PrintToStringParamName());

} // namespace korvex::soundness
