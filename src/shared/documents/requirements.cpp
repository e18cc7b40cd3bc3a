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
    if (form.prepare) form.prepare(stored);
    for (const Slot slot : shownSlots(form)) stored[slot] = trim(stored.text(slot));
    stored.weldRods = loadedWeldRods(stored.weldRods);

    const Paint paint = splitPaint(stored.text(paintSlot(form)));
    return {std::move(stored), form.trimsPaint ? trimmed(paint) : paint};
}

std::optional<Requirements> confirmed(const Form& form, RequirementsDraft draft) {
    if (!isComplete(draft.paint)) return std::nullopt;
    Requirements& texts = draft.texts;
    texts[paintSlot(form)] = joinPaint(form.trimsTexts ? trimmed(draft.paint) : draft.paint);

    const auto settle = [&](std::string& text) {
        text = left(form.trimsTexts ? trim(text) : text, form.textWidth);
    };
    for (const Slot slot : shownSlots(form)) settle(texts[slot]);
    std::ranges::for_each(texts.weldRods.materials, settle);
    for (WeldRods::Line& line : texts.weldRods.rods) std::ranges::for_each(line, settle);
    for (const Form::Copy& copy : form.copies) texts[copy.to] = texts.text(copy.from);
    return std::move(texts);
}

} // namespace korvex::documents
