#pragma once

#include "forms/forms.h"
#include "shared/internals/context.h"
#include "shared/internals/fault_list.h"
#include "shared/internals/shell_diameter.h"

namespace korvex::internals {

/// What tells one six-button list editor from another, besides its entries.
struct ListProfile {
    std::string name, caption;
    /// The name of the label that holds the number of the entry shown.
    std::string numberLabel;
    /// With a prefix, that number shows in the caption of the list's frame instead.
    std::string numberPrefix;
    std::string listCaption, listHeading;
    /// Stands before "数据输入错误" in the title of the fault box. Without it, the caption does.
    std::optional<std::string> faultSubject;
    FaultSpacing spacing = FaultSpacing::Wide;
    int defaultCapacity = 10;
    /// What the entries are counted in.
    std::string unit = "个";
    Refusal refusal;
};

/// The controls and messages of a ListEditor that do not depend on the kind of entry.
class ListFrame : public Dialog {
protected:
    ListFrame(ListProfile profile, const Context& context);

    /// The inputs at the left, the picture and the list at the right, the hints and the buttons below.
    void arrange(const Item& inputs, const Item& hints = {});
    Item listPanel();
    Item buttonRow();

    void showNumber(int number);
    /// Replaces the line of an entry, or appends it.
    void setLine(int number, std::string_view line);
    void enableAddAndDelete(bool enabled);

    void report(const FaultList& faults, int number) const;
    void reportLimit() const;
    /// Closes the editor, with a message, if the component does not fit the shell.
    bool closeIfRefused();
    bool refused() const { return accepted() && profile_.refusal; }

    const Context context;
    const int capacity;
    PictureBox picture{this, "CBmp", 260, 190};
    ListBox list{this, "myList1", 24, 6};
    Button ok{this, "my_Ok", "确  认"}, cancel{this, "my_Cancel", "取  消"}, save{this, "my_Save", "存  入"},
        add{this, "my_Add", "增  加"}, remove{this, "my_Delete", "删  除"},
        restore{this, "my_UnDelete", "恢复删除"};

private:
    const ListProfile profile_;
    Frame listFrame_{this, "TFrame", profile_.listCaption};
    Label number_{this, profile_.numberLabel};
    Label heading_{this, "Label4", profile_.listHeading};
};

} // namespace korvex::internals
