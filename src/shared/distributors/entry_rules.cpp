#include "formats/numbers.h"
#include "shared/distributors/pipe_form.h"

#include <algorithm>

namespace korvex::distributors {
namespace {

bool holds(const EntryRule& rule, const PipeContext& context, const PipeEntry& typed) {
    const std::string& text = typed.*rule.member;
    switch (rule.test) {
    case EntryRule::Filled: return !isBlank(text);
    case EntryRule::WithinShellDiameter: return numberValue(text) <= context.ShellDN;
    case EntryRule::WithinShellHeight: return singleValue(text) <= context.ShellHeight;
    case EntryRule::FilledWithPad: return isBlank(text) == isBlank(typed.pad);
    case EntryRule::NonZeroWithPad: return numberValue(typed.pad) <= 0 || numberValue(text) != 0;
    }
    return true;
}

} // namespace

std::optional<std::string> CheckEntry(const PipeForm& form, const PipeContext& context,
                                      const PipeEntry& typed) {
    for (const EntryRule& rule : form.rules)
        if (!holds(rule, context, typed)) return rule.message;
    return std::nullopt;
}

bool FormHasData(const PipeForm& form, const PipeEntry& typed) {
    return form.keyMembers.empty() ||
           std::ranges::any_of(form.keyMembers, [&](Member member) { return !isBlank(typed.*member); });
}

} // namespace korvex::distributors
