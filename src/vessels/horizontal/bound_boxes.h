#pragma once

#include "formats/text.h"
#include "forms/texts.h"

namespace korvex::dovi {

/// Boxes that each hold one text of a record.
template <class Record>
class BoundBoxes {
public:
    struct Binding {
        Input& box;
        std::string Record::*text;
    };

    BoundBoxes(std::initializer_list<Binding> bindings) : bindings_(bindings) {}

    void show(const Record& record) const {
        for (const Binding& binding : bindings_) binding.box.setText(trim(record.*binding.text));
    }
    void store(Record& record) const {
        for (const Binding& binding : bindings_) record.*binding.text = binding.box.text();
    }
    /// `more` and the boxes.
    ControlRefs with(ControlRefs more) const {
        for (const Binding& binding : bindings_) more.emplace_back(binding.box);
        return more;
    }

private:
    std::vector<Binding> bindings_;
};

} // namespace korvex::dovi
