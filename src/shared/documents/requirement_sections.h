#pragma once

#include "shared/documents/requirements.h"

// What the tables of the requirement forms have in common.

namespace korvex::documents {

/// "输入（1）" and so on.
Texts inputPages(int count);

/// The four weights, in the fields from `first` on.
RequirementsForm::Section weights(Slot first, const Texts& controls);
/// The classes and standards of the A and B joints, in the fields from `first` on.
RequirementsForm::Section weldTesting(std::string frame, Slot first, const Texts& controls);
/// Location and material in `pair`, and the standard in the next field; `controls` in that order.
RequirementsForm::Section painting(Slot pair, const Texts& controls);

/// Gives the entries of these controls other labels.
void relabel(RequirementsForm& form, const std::vector<std::pair<std::string, std::string>>& labels);

} // namespace korvex::documents
