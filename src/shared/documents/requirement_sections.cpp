#include "shared/documents/requirement_sections.h"

#include <fmt/core.h>

namespace korvex::documents {
namespace {

using Form = RequirementsForm;

Form::Section consecutive(std::string frame, Slot first, const Texts& controls,
                          const std::vector<std::pair<std::string, int>>& labelsAndLists) {
    Form::Section section{std::move(frame)};
    for (const auto& [label, list] : labelsAndLists) {
        const int place = static_cast<int>(section.entries.size());
        section.entries.push_back({{first.group, first.field + place}, controls.at(place), label, list});
    }
    return section;
}

} // namespace

Texts inputPages(int count) {
    Texts captions;
    for (int page = 1; page <= count; ++page) captions.push_back(fmt::format("输入（{}）", page));
    return captions;
}

Form::Section weights(Slot first, const Texts& controls) {
    return consecutive("重量 kg", first, controls,
                       {{"空      重", 0}, {"其中不锈钢", 0}, {"充  满  水", 0}, {"操      作", 0}});
}

Form::Section weldTesting(std::string frame, Slot first, const Texts& controls) {
    return consecutive(std::move(frame), first, controls,
                       {{"类别 A", 13}, {"类别 B", 13}, {"标准 A", 14}, {"标准 B", 14}});
}

Form::Section painting(Slot pair, const Texts& controls) {
    return {"油   漆",
            {{pair, controls.at(0), "部位", 3, Form::PaintLocation},
             {pair, controls.at(1), "材 料", 2, Form::PaintMaterial},
             {{pair.group, pair.field + 1}, controls.at(2), "标准", 19}}};
}

void relabel(Form& form, const std::vector<std::pair<std::string, std::string>>& labels) {
    for (Form::Page& page : form.pages)
        for (auto* side : {&page.left, &page.right})
            for (Form::Section& section : *side)
                for (Form::Entry& entry : section.entries)
                    for (const auto& [control, label] : labels)
                        if (entry.control == control) entry.label = label;
}

} // namespace korvex::documents
