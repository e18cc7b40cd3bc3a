#include "shared/distributors/pipe_list_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/distributors/flange_panel.h"
#include "shared/distributors/nozzle_panel.h"
#include "shared/distributors/pad_panel.h"
#include "shared/distributors/size_tables.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::distributors {
namespace {

constexpr int mostEntries = 10;
constexpr const char* usualLength = "150";

void notify(std::string_view text) {
    tell(text, {"警告信息", Icon::Critical});
}

bool confirmed(std::string_view question) {
    return ask(question, Choices::YesNo, {"警告信息", Icon::Critical, Answer::No}) == Answer::Yes;
}

/// The members that the component files read as singles; the hole count they read as a whole number.
constexpr Member singles[] = {
    &PipeEntry::azimuth,       &PipeEntry::height,        &PipeEntry::outsideDiameter, &PipeEntry::wall,
    &PipeEntry::distance,      &PipeEntry::projection,    &PipeEntry::pressure,        &PipeEntry::dn,
    &PipeEntry::pad,           &PipeEntry::padThickness,  &PipeEntry::coefficient,     &PipeEntry::holeDiameter,
    &PipeEntry::holeSpacing,   &PipeEntry::inletPressure, &PipeEntry::sprayAngle,      &PipeEntry::bendRadius,
    &PipeEntry::mountingRadius};

/// Refuses, with the suite's message, a number that its file cannot take. The entry keeps the text as typed.
void refuseBeyondRange(const PipeEntry& typed) {
    for (const Member member : singles) toSingle(typed.*member);
    toInt16(typed.holeCount);
}

std::string ListLine(const PipeEntry& entry) {
    return fmt::format("{}      {}      {}", trim(entry.number), trim(entry.pressure), trim(entry.dn));
}

class PipeListEditor : public Dialog {
public:
    PipeListEditor(const Installation& installation, const PipeForm& pipeForm, const PipeContext& pipeContext,
                   std::vector<PipeEntry> entries)
        : Dialog(pipeForm.name, pipeForm.caption), form(pipeForm), context(pipeContext),
          Slots(std::move(entries)), tables(installation, context.series, {.everyDn = true}) {
        arrange();
        setHintsAndTabOrder();

        nozzle.onTick = [this] { showPicture(); };
        flange.onDnChosen = [this] { proposeForDn(); };
        list.onClick = [this] { switchTo(list.index()); };
        add.onClick = [this] { addEntry(); };
        remove.onClick = [this] { deleteEntry(); };
        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] {
            if (!form.cancelAsks || confirmed("您要取消这次数据输入吗？")) close();
        };
        add.setEnabled(form.canAdd && !context.singleEntry);
        remove.setEnabled(!context.singleEntry);

        ShowSlot(0);
        showPicture();
        showList();
    }

    std::vector<PipeEntry> entered() const { return Slots; }

private:
    void arrange() {
        layout(Column{
            Row{Column{flange.item(), pad.item()}, Column{nozzle.item(), Row{picture, Column{heading, list}}}},
            Group{"", hint, "Frame5"}, Group{"操作", Row{add, remove, Buttons{ok, cancel}}, "Frame4"}});
        heading.setFixedPitch();
        heading.setColour(colours::blue);
    }

    void setHintsAndTabOrder() {
        std::vector<HintPanel::Hint> hints;
        for (Control& control : flange.controls()) hints.push_back({control, ""});
        for (const auto& own : nozzle.hints()) hints.push_back(own);
        for (Control& control : pad.sizeBoxes()) hints.push_back({control, "无补强圈填0"});
        for (Control& control : pad.lists()) hints.push_back({control, ""});
        for (Control& control : ControlRefs{add, remove, ok, cancel, list}) hints.push_back({control, ""});

        ControlRefs order;
        for (const auto& each : hints) {
            order.emplace_back(each.control);
            if (indexOf(form.withoutHint, each.control.name()) < 0) hint.showOnFocus({each});
        }
        orderTabs(order);
    }

    /// Those that the form names come first.
    void orderTabs(ControlRefs controls) {
        std::ranges::stable_sort(controls, {}, [this](const Control& control) {
            return std::ranges::find(form.tabOrder, control.name());
        });
        setTabOrder(controls);
    }

    int SlotCount() const { return static_cast<int>(Slots.size()); }

    void showPicture() {
        const bool second = nozzle.ticked() && !form.tickedPicture.empty();
        picture.load(tables.installation().picture(second ? form.tickedPicture : form.picture));
    }

    void showList() {
        list.clear();
        for (const PipeEntry& entry : Slots) list.add(ListLine(entry));
    }

    /// An empty form while there is no entry.
    void ShowSlot(int slot) {
        CurSlot = std::clamp(slot, 0, std::max(SlotCount() - 1, 0));
        if (Slots.empty()) {
            nozzle.clear();
            flange.clear();
            pad.clear();
            return;
        }
        nozzle.show(Slots[CurSlot]);
        flange.show(Slots[CurSlot]);
        pad.show(Slots[CurSlot]);
    }

    PipeEntry typed() const {
        PipeEntry entry = entryAt(Slots, CurSlot);
        nozzle.readTyped(entry);
        flange.readTyped(entry);
        pad.readTyped(entry);
        return entry;
    }

    /// Stores the entry on screen, or says why not and returns false. A number beyond its range fails.
    bool SaveSlot(std::string_view duplicateMessage) {
        PipeEntry entry = typed();
        refuseBeyondRange(entry);
        std::optional<std::string> fault = CheckEntry(form, context, entry);
        if (!fault && isTaken(entry.number)) fault = duplicateMessage;
        if (fault) {
            notify(*fault);
            return false;
        }

        nozzle.encode(entry);
        flange.encode(entry);
        pad.encode(entry);
        if (CurSlot == SlotCount()) {
            Slots.emplace_back();
            list.add("");
        }
        Slots[CurSlot] = entry;
        list.setItem(CurSlot, ListLine(entry));
        return true;
    }

    bool isTaken(const std::string& number) const {
        for (int slot = 0; slot < SlotCount(); ++slot)
            if (slot != CurSlot && trim(Slots[slot].number) == number) return true;
        return false;
    }

    /// -1 if no entry has this number.
    int lastSlotOf(const std::string& number) const {
        int slot = SlotCount() - 1;
        while (slot >= 0 && trim(Slots[slot].number) != number) --slot;
        return slot;
    }

    void switchTo(int slot) {
        if (slot >= 0 && SaveSlot(form.duplicate)) ShowSlot(slot);
    }

    void confirm() {
        if (Slots.empty() && !FormHasData(form, typed())) return accept();
        if (!SaveSlot(form.duplicateAtOk)) return;
        if (const int slot = pipelessBeforePiped(); slot >= 0) {
            ShowSlot(slot);
            return notify(outsideDiameterFault);
        }
        accept();
    }

    /// Where the context asks for it, the first entry without a pipe that one with a pipe comes after, or -1.
    int pipelessBeforePiped() const {
        if (context.pipesFirst == Pipeless::Untold) return -1;
        const auto piped = [this](const PipeEntry& entry) { return !withoutPipe(context.pipesFirst, entry); };
        const auto last = std::ranges::find_if(Slots.rbegin(), Slots.rend(), piped);
        const auto first = std::ranges::find_if_not(Slots.begin(), last.base(), piped);
        return first == last.base() ? -1 : static_cast<int>(first - Slots.begin());
    }

    void addEntry() {
        if (!SaveSlot(form.duplicate)) return;
        for (const Member member : form.untrimmed) Slots[CurSlot].*member = trim(Slots[CurSlot].*member);
        if (SlotCount() >= mostEntries) return notify("您所需的喷淋器超出了额定数量");

        CurSlot = SlotCount();
        for (const Member member : {&PipeEntry::number, &PipeEntry::azimuth, &PipeEntry::height})
            nozzle.box(member).setText("");
        showList();
    }

    /// It goes by the number on screen. If no entry has that, only what was typed is dropped.
    void deleteEntry() {
        const DeleteRules& rules = form.deleting;
        const int slot = lastSlotOf(typed().number);
        if (Slots.empty() || (slot == 0 && SlotCount() == 1 && !rules.staysOpen)) {
            if (!confirmed(rules.all)) return;
            Slots.clear();
            return accept();
        }
        if (!confirmed(rules.one)) return;

        const bool found = slot >= 0;
        if (found) Slots.erase(Slots.begin() + slot);
        ShowSlot(found && !rules.staysOpen ? slot : SlotCount() - 1);
        showList();
        if (found || !rules.staysOpen) hint.setText("");
    }

    void proposeForDn() {
        if (form.dnList == DnList::WholeStandard) return proposeBottomPipe();

        pad.propose();
        FillPipeSize(tables.installation(), flange.dnBox(), nozzle.box(&PipeEntry::outsideDiameter),
                     nozzle.box(&PipeEntry::wall));
        nozzle.box(&PipeEntry::projection).setText(usualLength);
        if (form.distance == DistanceProposal::None) return;
        const double radius = context.ShellDN / 2.0;
        nozzle.box(&PipeEntry::distance)
            .setText(form.distance == DistanceProposal::ShellRadius ? numberText(radius)
                                                                    : BasicNumberText(radius));
    }

    void proposeBottomPipe() {
        if (isBlank(flange.dnBox().text())) return;
        pad.propose();
        const float diameter = tables.outsideDiameter(flange.dnBox().text());
        const PipeEntry stored = entryAt(Slots, CurSlot);
        const bool keepsWall = singleValue(stored.outsideDiameter) == diameter && numberValue(stored.wall) > 0;
        const std::string wall = keepsWall ? trim(stored.wall) : numberText(tables.GetPipeThick(diameter));

        nozzle.box(&PipeEntry::outsideDiameter).setText(diameter > 0 ? numberText(diameter) : "");
        nozzle.box(&PipeEntry::wall).setText(diameter > 0 ? wall : "");
        if (Input& radius = nozzle.box(&PipeEntry::bendRadius); numberValue(radius.text()) <= 0)
            radius.setText(usualLength);
    }

    const PipeForm form;
    const PipeContext context;
    std::vector<PipeEntry> Slots;
    /// Of the entry on screen, from 0. It lies just past the end for one that is not stored yet.
    int CurSlot = 0;
    catalogue::Catalogue tables;

    FlangePanel flange{this, tables, form, context.ShellDN};
    NozzlePanel nozzle{this, tables, form};
    PadPanel pad{this, tables, form, flange.dnBox()};
    PictureBox picture{this, "Picture1", 300, 190};
    Label heading{this, "Label20", "编号 公称压力  公称直径"};
    ListBox list{this, "List1", 26, mostEntries};
    HintPanel hint{this, "Label19", 2};
    Button add{this, "Command6", "增  加"}, remove{this, "Command5", "删  除"};
    Button ok{this, "Command3", form.okCaption}, cancel{this, "Command2", form.cancelCaption};
};

} // namespace

std::optional<std::vector<PipeEntry>> editPipes(const Installation& installation, PipeKind kind,
                                                const PipeContext& context,
                                                const std::vector<PipeEntry>& entries) {
    return runEditor<PipeListEditor>(installation, formOf(kind), context, entries);
}

} // namespace korvex::distributors
