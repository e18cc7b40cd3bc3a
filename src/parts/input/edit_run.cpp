#include "parts/input/edit_run.h"

#include "forms/messages.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "shared/suite/item_marks.h"

#include <algorithm>

namespace korvex::parts {
namespace {

bool isEmptyItem(const Texts& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& field) { return ParseNumberText(field) == 0; });
}

class EditRun {
public:
    EditRun(const Installation& installation, int ShellDN, const Component& component)
        : workDir_(installation.WorkDir), component_(component),
          programs_(installation, component.type, ShellDN) {}

    std::optional<Texts> storedItem() const {
        const Editing& editing = component_.editing;
        std::optional<Texts> item = component_.readBack
                                        ? component_.readBack(calculationInput())
                                        : readComponentData(workDir_, component_.type, editing.lineCount);
        if (item && editing.dropsEmptyItem && isEmptyItem(*item)) item.reset();
        return item;
    }

    void write(const ItemFiles& item) const {
        if (!component_.readBack)
            replaceFile(ComponentDataFile(workDir_, component_.type), encodeLines(item.data));
        // For some types this is all that is kept of the designer's work.
        if (component_.calculation)
            replaceFile(calculationInput(), encodeLines(item.inputs.calculation.lines()));
        if (!item.inputs.generator.lines().empty()) item.inputs.generator.save(generatorInput());
    }

    void calculate() const {
        if (component_.hasFirstStage) programs_.run("FirstStage");
        if (component_.calculation) programs_.StartCalc(*component_.calculation);
    }

private:
    Path calculationInput() const {
        return component_.calculationInput.empty() ? programs_.calculationInput(component_.calculation.value())
                                                   : workDir_ / component_.calculationInput;
    }

    Path generatorInput() const {
        return component_.generatorInput.empty() ? programs_.fileOf("Assembly", ".in")
                                                 : workDir_ / component_.generatorInput;
    }

    const Path& workDir_;
    const Component& component_;
    ComponentPrograms programs_;
};

/// The run lock, once no other program's run holds it; none if the designer gives up waiting.
std::optional<RunLock> awaitRunLock(const Path& workDir) {
    while (true) {
        try {
            return RunLock::take(workDir);
        } catch (const Failure& refused) {
            if (ask(refused.what(), Choices::RetryCancel, {.icon = Icon::Warning}) != Answer::Retry)
                return std::nullopt;
        }
    }
}

} // namespace

bool holdsEndMark(const Texts& lines, const std::optional<Texts>& stored) {
    for (int line = 0; line < std::ssize(lines); ++line)
        if (const char mark = markIn(lines[line], endedTextMarks);
            mark && lines[line] != entryAt(stored.value_or(Texts{}), line)) {
            tell(markRefusal("输入的文字", mark));
            return true;
        }
    return false;
}

bool editComponent(const Installation& installation, const Equipment& equipment, const Component& component) {
    const EditRun run{installation, equipment.PubDN, component};
    const std::optional<ItemFiles> item = component.editing.edit(installation, equipment, run.storedItem());
    if (!item) return false;
    // What the calculation reads is written under the lock, which the editor did not hold while it waited.
    const std::optional<RunLock> held = awaitRunLock(installation.WorkDir);
    if (!held) return false;
    run.write(*item);
    run.calculate();
    return true;
}

} // namespace korvex::parts
