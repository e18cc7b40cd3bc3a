#pragma once

#include "forms/lists.h"

namespace korvex::openings {

/// Ties a dialog's inputs to the texts of the row that it shows.
template <class Row>
class RowFields {
public:
    struct Binding {
        Input& input;
        std::string Row::*text;
    };

    void bind(const std::vector<Binding>& more) {
        for (const Binding& binding : more) bindings_.push_back(binding);
    }

    void gather(Row& row) const {
        for (const Binding& binding : bindings_) row.*binding.text = binding.input.text();
    }

    /// A list that lacks its text shows nothing, for the choice of another row would be gathered into this one.
    void show(const Row& row) const {
        for (const Binding& binding : bindings_)
            if (!binding.input.setText(row.*binding.text)) static_cast<List&>(binding.input).select(-1);
    }

    void setEnabled(bool enabled) const {
        for (const Binding& binding : bindings_) binding.input.setEnabled(enabled);
    }

    /// The same handler, but silent while `quietly` runs, so that showing a row never changes it.
    Handler byDesigner(Handler handler) const {
        return [this, handler = std::move(handler)] {
            if (!quiet_) handler();
        };
    }

    void quietly(const Handler& action) {
        quiet_ = true;
        action();
        quiet_ = false;
    }

private:
    std::vector<Binding> bindings_;
    bool quiet_ = false;
};

} // namespace korvex::openings
