#pragma once

#include "forms/lists.h"

namespace korvex {

/// A list of messages, any number of which can stand out.
class LogBox : public ListBox {
public:
    using ListBox::ListBox;

    /// Shows a line in the colours of a selection.
    void highlight(int position);
};

} // namespace korvex
