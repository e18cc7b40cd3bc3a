#pragma once

#include "formats/text.h"

namespace korvex::internals {

/// Whether a blank line stands between the faults of a message.
enum class FaultSpacing { Close, Wide };

/// The faults of one entry, in the order in which they were found. A fault's text follows its running
/// number, so it begins with ". ".
class FaultList {
public:
    void addIf(bool faulty, std::string_view fault);

    // A text that is no plain number fails the tests of numbers; a blank one counts as 0.
    void needText(std::string_view text, std::string_view fault);
    void needPositive(std::string_view text, std::string_view fault);
    void needNotNegative(std::string_view text, std::string_view fault);
    void needNumber(std::string_view text, std::string_view fault);
    /// `fault` is followed by the shell height and ">)".
    void needBelowTop(std::string_view height, float ShellHeight,
                      std::string_view fault = ". 安装高度 (超过筒体总高度<");
    /// An installation height above 0 and below the top of the shell.
    void needHeight(std::string_view height, float ShellHeight);
    /// A reinforcing pad has both a diameter and a thickness, or neither.
    void needWholePad(std::string_view diameter, std::string_view thickness);

    const Texts& faults() const { return faults_; }
    bool empty() const { return faults_.empty(); }

    std::string message(FaultSpacing spacing) const;
    /// The message about an entry of a list.
    std::string message(FaultSpacing spacing, int entryNumber) const;

private:
    Texts faults_;
};

/// Shows a message under the title `subject` + "数据输入错误".
void tellFaults(std::string_view message, std::string_view subject);

/// `unit` is what the entries are counted in: "个", "组".
std::string limitMessage(std::string_view subject, int capacity, std::string_view unit);

} // namespace korvex::internals
