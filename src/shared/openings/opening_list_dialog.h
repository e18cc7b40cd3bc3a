#pragma once

#include "forms/forms.h"
#include "forms/menus.h"
#include "shared/openings/entry_checks.h"
#include "shared/openings/opening_rows.h"
#include "shared/openings/row_fields.h"
#include "shared/suite/installation.h"

namespace korvex::openings {

/// The texts of the list and its commands.
struct ListWording {
    std::string windowName, caption, frameCaption;
    /// The start of the names of the lists 7, 9 and 10.
    std::string listPrefix = "Cmb";
    std::string showList, heading = "编号 标准号 压力 直径";
    /// Stands between the items of a list line.
    std::string gap = "   ";
    std::string generalPicture;
    std::string tooMany, tooManyOnShell, tooManyOnHeads, startAfresh;
};

/// What the manhole and the sight-glass editor share: the list of entries with its buttons and menus, and the
/// fields that place an opening. A subclass adds its own fields and choices, lays all out and calls `load`.
class OpeningListDialog : public Dialog {
protected:
    OpeningListDialog(const Installation& installation, const Places& places, ListWording wording);

    /// How the entry at hand came to be shown. Until the designer picks a line or adds an entry, choices made
    /// for a Recalled one leave its pad alone.
    enum class Stage { Fresh, Recalled, Editing };

    /// Fills the lists that depend on the row's choices. The handlers are silent meanwhile.
    virtual void offerChoicesFor(const OpeningRow& shown) = 0;
    /// Enables and hides what depends on the texts that are now shown.
    virtual void adaptToShown() = 0;
    /// Makes the first choices of a list that starts empty.
    virtual void beginFirstEntry() {}
    virtual std::vector<Check> checks() const = 0;
    /// Counts a row towards the limits, if it does count.
    virtual void count(Tally& tally, const OpeningRow& row, bool forAdding) const = 0;
    /// The warning for a location that is chosen once too often.
    virtual std::string crowdedMessage(bool shell, int limit) const = 0;
    /// Takes from a copy what the designer must give the new entry.
    virtual void prepareAdded(OpeningRow& copy) const = 0;
    virtual void prepareCopied(OpeningRow&) const {}
    virtual bool mayToggleDeleted() { return passesChecks(); }
    virtual void addEntry();
    /// Whether the caller can store a live row as it is handed back. OK shows the first that it cannot, with
    /// the warning of its own checks, which such a row must fail as shown, and hands back nothing.
    virtual bool placeable(const OpeningRow&) const { return true; }
    /// Builds the editor's result. A Failure leaves the dialog open.
    virtual void handBack(const OpeningRows& live) = 0;

    /// With no rows, starts a first entry.
    void load(OpeningRows rows);
    void confirm();
    void gather();
    bool passesChecks();
    bool refused() const { return refused_; }
    Stage stage() const { return stage_; }
    const OpeningRows& rows() const { return rows_; }
    OpeningRow& row() { return rows_.at(current_); }

    void proposePad();
    void showPlacePicture(const ByPlace<std::string>& pictures);
    void clearHintUnder(const ControlRefs& frames);
    /// The whole window around a subclass's columns of fields.
    Item around(Item fieldColumns, Item extraButton = {});

    const Installation& installation_;
    const Places& places_;
    const ListWording wording_;
    RowFields<OpeningRow> fields;

    Frame mainFrame{this, "Frame1", wording_.frameCaption}, padFrame{this, "Frame3", "补强圈"};
    Frame commandFrame{this, "Frame4", "操作"};
    TextBox number{this, "Text1", 16}, position{this, "Text3"}, angle{this, "Text5"}, azimuth{this, "Text6"};
    TextBox padDiameter{this, "Text10"}, padThickness{this, "Text11"};
    PickList standard{this, "Cmb1"}, pressure{this, "Cmb2"}, diameter{this, "Cmb3"};
    PickList location{this, "Cmb6", places_.locations}, view{this, wording_.listPrefix + "7"};
    ComboBox groove{this, "Cmb8", grooveCodes.texts()}, padMaterial{this, wording_.listPrefix + "10"};
    Label positionLabel{this, "Label4", "安装位置"};
    PictureBox picture{this, "Pix2", 214, 200};
    HintPanel hint{this, "Label9", 3};
    Button add{this, "Command6", "增加/复制"};

private:
    void addMenus();
    void show(Stage stage);
    void refillList();
    void offerViews(std::string_view place);
    void chooseLocation();
    void pickLine();
    /// Shows a row that OK cannot hand back, with what its checks say of it.
    void refuseAt(int shown);
    void setLive(bool live);
    void copy();
    void paste();
    void startAfresh();
    bool passes(const std::vector<Check>& checks);
    Tally tally(bool forAdding) const;
    OpeningRows liveRows() const;

    MenuBar menus{this};
    CheckBox listSwitch{this, "Check1", wording_.showList};
    Label heading{this, "Label8", wording_.heading};
    ListBox list{this, "List1", 36, 5};
    PictureBox overview{this, "Pic1", 214, 100};
    Button toggleDeleted{this, "Command5", "删除/恢复"}, ok{this, "Command3", "确认"},
        cancel{this, "Command2", "取消"};

    OpeningRows rows_;
    int current_ = 0;
    OpeningRow copied_;
    Stage stage_ = Stage::Fresh;
    bool refused_ = false;
};

} // namespace korvex::openings
