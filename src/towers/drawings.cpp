#include "towers/drawings.h"

#include "forms/picture_box.h"
#include "platform/failure.h"
#include "towers/flange_commands.h"
#include "towers/project_files.h"

namespace korvex::towers {
namespace {

/// Runs the first or the second generator by a code of 1 or 2, and none for any other.
void runByCode(DrawingStep& step, int code) {
    if (code == 1 || code == 2) step.run(step.drawing().generator + numberText(code));
}

void baseRingStep(DrawingStep& step) {
    const int type = step.tower.records.integer(at::baseRingType);
    runByCode(step, type);
    step.advance(type == 1); // bolts on the wall's centre line have no cover plate and no pad
}

void coverPlateStep(DrawingStep& step) {
    runByCode(step, step.tower.records.integer(at::coverType));
    step.advance();
}

} // namespace

void plainStep(DrawingStep& step) {
    step.run();
    step.advance();
}

void stepIfPresent(DrawingStep& step) {
    if (step.present()) plainStep(step);
}

std::function<bool(const Tower&)> counted(FieldAt count) {
    return [count](const Tower& tower) { return tower.records.integer(count) >= 1; };
}

DrawingSequence skirtDrawings() {
    return {&Tower::hasSkirt,
            {{"QUZO_Bjt", "裙座部件图", "SkirtAssembly"},
             {"JCH_Ljt", "基础环零件图", "BaseRing", baseRingStep},
             {"GB_Ljt", "盖板零件图", "CoverPlate", coverPlateStep},
             {"LSGB_Ljt", "螺栓垫板零件图", "BoltPad"}},
            "QUZO_LBjt",
            "裙座零部件图"};
}

void DrawingStep::announce(std::string_view caption) {
    status.clear();
    status.print("\n " + trim(caption));
}

void DrawingStep::ExeAcad(std::string_view generator, std::string_view caption) {
    announce(caption);
    generators.run(generator);
    generators.startAcad();
    status.setVisible(false);
}

void DrawingStep::disable() {
    menus[drawing().name].setEnabled(false);
}

void DrawingStep::enable(int other) {
    menus[sequence.drawings.at(other).name].setEnabled(true);
}

void DrawingStep::closeSequence() {
    if (!sequence.submenu.empty()) menus[sequence.submenu].setEnabled(false);
}

void DrawingStep::advance(bool goesOn) {
    disable();
    if (goesOn && position + 1 < std::ssize(sequence.drawings))
        enable(position + 1);
    else
        closeSequence();
}

ComponentDrawings::ComponentDrawings(const std::vector<DrawingSequence>& sequences, const Tower& tower,
                                     const ProjectFiles& files, const Generators& generators, MenuBar& menus,
                                     PictureBox& status)
    : sequences_(sequences), tower_(tower), files_(files), generators_(generators), menus_(menus),
      status_(status) {}

MenuRows ComponentDrawings::menuRows() {
    MenuRows rows;
    for (const DrawingSequence& sequence : sequences_) {
        MenuRows items;
        for (const Drawing& drawing : sequence.drawings) {
            const auto position = static_cast<int>(items.size());
            items.push_back(command(drawing.name, drawing.caption, [this, &sequence, position] {
                // They read what the first stage left, which is another project's once another has been
                // opened, made, named or run here, may be cut short where a signal ended the first stage,
                // and is another program's where one has run since: then nothing runs, and the note of the
                // last run stays, until the first stage has run again. A rerun that fails in its own check
                // leaves the open project's files, as its last good run and the rerun left them.
                lastRun_.require(files_.ProjectFileName());
                const std::optional<RunLock> run = generators_.holdForResumedRun();
                if (!run) throw lastRun_.overwritten();
                lastRun_.held(files_.ProjectFileName());
                const auto held = tower_.records.holdForRun(tower_.generatorsCopy);
                writeFastenerListForRun(tower_);
                DrawingStep step{tower_, generators_, menus_, status_, sequence, position, plates_[&sequence]};
                step.drawing().step(step);
            }));
        }
        rows.push_back(sequence.submenu.empty() ? items.front()
                                                : submenu(sequence.submenu, sequence.caption, items));
        rows.back().visible = !sequence.hidden;
    }
    return rows;
}

void ComponentDrawings::restart() {
    for (const DrawingSequence& sequence : sequences_) {
        const bool present = sequence.present(tower_);
        if (!sequence.submenu.empty()) menus_[sequence.submenu].setEnabled(present);
        for (const Drawing& drawing : sequence.drawings)
            menus_[drawing.name].setEnabled(present && &drawing == sequence.drawings.data());
    }
}

} // namespace korvex::towers
