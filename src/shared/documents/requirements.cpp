#include "shared/documents/requirements.h"

#include <algorithm>

namespace korvex::documents {
namespace {

using Form = RequirementsForm;

std::vector<Slot> shownSlots(const Form& form) {
    std::vector<Slot> slots;
    for (const Form::DesignRow& row : form.designRows) slots.insert(slots.end(), {row.first, row.second});
    for (const Form::Entry& entry : form.entries()) slots.push_back(entry.slot);
    return slots;
}

Slot paintSlot(const Form& form) {
    const auto entries = form.entries();
    return std::ranges::find(entries, Form::PaintLocation, &Form::Entry::kind)->slot;
}

Paint trimmed(const Paint& paint) {
    return {trim(paint.location), trim(paint.material)};
}

} // namespace

std::string Requirements::text(Slot slot) const {
    return entryAt(entryAt(groups, slot.group - 1), slot.field - 1);
}

std::string& Requirements::operator[](Slot slot) {
    if (std::ssize(groups) < slot.group) groups.resize(slot.group);
    Texts& group = groups.at(slot.group - 1);
    if (std::ssize(group) < slot.field) group.resize(slot.field);
    return group.at(slot.field - 1);
}

std::vector<Form::Entry> Form::entries() const {
    std::vector<Entry> all;
    for (const Page& page : pages)
        for (const auto* side : {&page.left, &page.right})
            for (const Section& section : *side)
                all.insert(all.end(), section.entries.begin(), section.entries.end());
    return all;
}

RequirementsDraft draftOf(const Form& form, Requirements stored) {
    Requirements shown = stored;
    if (form.prepare) form.prepare(shown);
    for (const Slot slot : shownSlots(form)) shown[slot] = trim(shown.text(slot));
    shown.weldRods = loadedWeldRods(shown.weldRods);

    const Paint paint = splitPaint(shown.text(paintSlot(form)));
    const Paint shownPaint = form.trimsPaint ? trimmed(paint) : paint;
    return {shown, shownPaint, std::move(stored), shown, shownPaint};
}

std::optional<Requirements> confirmed(const Form& form, RequirementsDraft draft) {
    Requirements& texts = draft.texts;
    const Slot paint = paintSlot(form);
    if (draft.paint != draft.shownPaint || isJoined(draft.stored.text(paint))) {
        if (!isComplete(draft.paint)) return std::nullopt;
        texts[paint] = left(joinPaint(form.trimsTexts ? trimmed(draft.paint) : draft.paint), form.textWidth);
    } else {
        texts[paint] = trim(draft.stored.text(paint));
    }

    const auto settle = [&](std::string& text, std::string_view shown, std::string_view stored) {
        if (text == shown && !isBlank(stored))
            text = trim(stored);
        else if (text != shown)
            text = left(form.trimsTexts ? trim(text) : text, form.textWidth);
    };
    for (const Slot slot : shownSlots(form))
        if (slot != paint) settle(texts[slot], draft.shown.text(slot), draft.stored.text(slot));
    const WeldRods &shownRods = draft.shown.weldRods, &storedRods = draft.stored.weldRods;
    for (int row = 0; row < WeldRods::room; ++row) {
        settle(texts.weldRods.materials[row], shownRods.materials[row], storedRods.materials[row]);
        for (int column = 0; column < WeldRods::room; ++column)
            settle(texts.weldRods.rods[row][column], shownRods.rods[row][column], storedRods.rods[row][column]);
    }
    for (const Form::Copy& copy : form.copies) texts[copy.to] = texts.text(copy.from);
    return std::move(texts);
}

} // namespace korvex::documents
