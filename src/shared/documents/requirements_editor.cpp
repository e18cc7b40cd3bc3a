#include "forms/forms.h"
#include "forms/modeless.h"
#include "shared/documents/requirement_grids.h"
#include "shared/suite/item_marks.h"

namespace korvex::documents {
namespace {

using Form = RequirementsForm;

const Texts codes = {"1", "2", "3"};

void storeConfirmed(const Form& form, const Requirements& requirements, const StoreRequirements& store) {
    if (!form.requirementsFile.empty()) writeLines(form.requirementsFile, {""});
    if (store) store(requirements);
}

std::string& textOf(RequirementsDraft& draft, const Form::Entry& entry) {
    switch (entry.kind) {
    case Form::PaintLocation: return draft.paint.location;
    case Form::PaintMaterial: return draft.paint.material;
    default: return draft.texts[entry.slot];
    }
}

class RequirementsEditor : public Dialog {
public:
    RequirementsEditor(const Installation& installation, const Requirements& requirements, const Form& form,
                       StoreRequirements store = {})
        : Dialog(form.window, "技术要求"), form_(form), store_(std::move(store)),
          draft_(draftOf(form, requirements)), weldRods(this, installation, draft_.texts.weldRods) {
        std::vector<Item> contents;
        if (!form.designRows.empty())
            contents.emplace_back(design.emplace(this, installation, form, draft_.texts));
        for (const Form::Page& page : form.pages)
            contents.push_back(Row{side(installation, page.left), side(installation, page.right)});
        contents.push_back(Column{"焊条输入表", weldRods});

        std::vector<Tabs::Page> pages;
        std::vector<Item> cancelButtons;
        for (int page = 0; page < std::ssize(contents); ++page) {
            pages.push_back({form.pageCaptions.at(page), contents[page]});
            Button& cancel = cancels.emplace_back(this, "Command" + std::to_string(page + 2), "取  消");
            cancel.onClick = [this] { close(); };
            cancelButtons.emplace_back(cancel);
        }
        layout(Column{tabs.holding(pages), Buttons{ok, Overlay{cancelButtons}}});

        showCancelOfPage();
        tabs.onClick = [this] { showCancelOfPage(); };
        ok.onClick = [this] { confirm(); };
        if (form.answersKeys) setDefaultButton(ok);
        if (design)
            design->setFocus();
        else
            boxes.front().input->setFocus();
    }

    const Requirements& entered() const { return entered_; }

    void confirm() {
        refuseMarks(gathered());
        const auto entered = confirmed(form_, gathered());
        if (!entered)
            return tell("用户输入油漆部位,油漆标准数据有误.\n应同时输入不能只输一项, 或都不输",
                        {.title = "油漆部位,油漆标准数据输入错误", .icon = Icon::Warning});
        entered_ = *entered;
        storeConfirmed(form_, entered_, store_);
        accept();
    }

private:
    struct Box {
        Form::Entry entry;
        Input* input;
        /// The same control, if it is a list.
        ComboBox* list;
    };

    Item side(const Installation& installation, const std::vector<Form::Section>& sections) {
        std::vector<Item> items;
        for (const Form::Section& section : sections) {
            std::vector<Field> fields;
            for (const Form::Entry& entry : section.entries)
                fields.push_back({entry.label, add(installation, entry)});
            items.push_back(section.frame.empty() ? Item{Fields{fields}}
                                                  : Item{Group{section.frame, Fields{fields}}});
        }
        items.push_back(stretch());
        return Column{items};
    }

    Input& add(const Installation& installation, const Form::Entry& entry) {
        constexpr int listWidth = 20, textWidth = 16;
        ComboBox* list = entry.list == 0 ? nullptr : &lists.emplace_back(this, entry.control, listWidth);
        Input& input = list ? static_cast<Input&>(*list) : texts.emplace_back(this, entry.control, textWidth);
        boxes.push_back({entry, &input, list});

        if (list) list->setItems(requirementList(installation, entry.list));
        if (list && entry.kind == Form::Coded)
            list->select(indexOf(codes, textOf(draft_, entry)));
        else
            input.setText(textOf(draft_, entry));
        return input;
    }

    RequirementsDraft gathered() const {
        RequirementsDraft draft = draft_;
        if (design) design->gather(draft.texts);
        for (const Box& box : boxes) {
            std::string& text = textOf(draft, box.entry);
            if (box.entry.kind != Form::Coded)
                text = box.input->text();
            else if (const std::string code = entryAt(codes, box.list->index()); !code.empty())
                text = code;
        }
        draft.texts.weldRods = weldRods.entered();
        return draft;
    }

    void refuseMarks(const RequirementsDraft& draft) const {
        const std::string_view marks = form_.refusedMarks;
        if (marks.empty()) return;
        for (const Box& box : boxes) korvex::refuseMarks(box.entry.label, box.input->text(), marks);
        for (const Form::DesignRow& row : form_.designRows)
            for (const Slot slot : {row.first, row.second})
                korvex::refuseMarks(row.label, draft.texts.text(slot), marks);
        const WeldRods& table = draft.texts.weldRods;
        for (int row = 0; row < WeldRods::room; ++row) {
            korvex::refuseMarks("焊条输入表", table.materials[row], marks);
            for (const std::string& rod : table.rods[row]) korvex::refuseMarks("焊条输入表", rod, marks);
        }
    }

    /// Each page has a Cancel of its own, all in the same place.
    void showCancelOfPage() {
        for (int page = 0; page < std::ssize(cancels); ++page) cancels[page].setVisible(page == tabs.index());
        if (form_.answersKeys) setCancelButton(cancels.at(tabs.index()));
    }

    const Form form_;
    const StoreRequirements store_;
    RequirementsDraft draft_;
    Requirements entered_;
    std::vector<Box> boxes;

    Tabs tabs{this, "js"};
    std::optional<DesignGrid> design;
    std::deque<TextBox> texts;
    std::deque<ComboBox> lists;
    WeldRodGrid weldRods;
    Button ok{this, "Command1", "确  认"};
    std::deque<Button> cancels;
};

} // namespace

std::optional<Requirements> editRequirements(const Installation& installation, const Requirements& requirements,
                                             const Form& form) {
    return runEditor<RequirementsEditor>(installation, requirements, form);
}

std::unique_ptr<Window> makeRequirementsWindow(const Installation& installation,
                                               const Requirements& requirements, const Form& form,
                                               StoreRequirements store) {
    return std::make_unique<RequirementsEditor>(installation, requirements, form, std::move(store));
}

void confirmRequirements(ModelessWindows& windows, const std::string& key, const Installation& installation,
                         const Requirements& requirements, const Form& form, const StoreRequirements& store) {
    if (!windows.find(key)) {
        if (const auto passed = confirmed(form, draftOf(form, requirements)))
            return storeConfirmed(form, *passed, store);
        windows.show(key, [&] { return makeRequirementsWindow(installation, requirements, form, store); });
    }
    dynamic_cast<RequirementsEditor&>(*windows.find(key)).confirm();
}

} // namespace korvex::documents
