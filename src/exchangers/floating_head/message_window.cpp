#include "exchangers/floating_head/message_window.h"

#include "forms/forms.h"

namespace korvex::floating_head {

struct MessageWindow::Form : Window {
    Form() : Window("FMsg_Form", "信息窗") {
        layout(Column{list, Buttons{closeButton}});
        list.setColour(colours::red);
        list.setBackground({240, 240, 240});
        closeButton.onClick = [this] { close(); };
    }

    void showLastLine() {
        list.select(list.count() - 1);
        repaint();
    }

    ListBox list{this, "List1", 56, 12};
    Button closeButton{this, "bClose", "关闭窗口"};
};

MessageWindow::MessageWindow(MenuBar& menus) : menus_(menus) {}

MessageWindow::~MessageWindow() = default;

void MessageWindow::show() {
    if (form_ && form_->isOpen()) return;
    form_ = std::make_unique<Form>();
    form_->list.setItems(lines_);
    form_->closeButton.setEnabled(closable_);
    form_->onClosed = [this] { menus_["showMsg"].setChecked(false); };
    menus_["showMsg"].setChecked(true);
    form_->show();
}

void MessageWindow::clear() {
    lines_.clear();
    if (form_) form_->list.clear();
}

void MessageWindow::addLine(const std::string& line) {
    lines_.push_back(line);
    if (form_) form_->list.add(line);
}

void MessageWindow::addMessage(const std::string& message) {
    show();
    addLine("");
    addLine(message);
    form_->showLastLine();
}

void MessageWindow::showErrorFile(const Texts& report) {
    addReport(report);
    menus_["Component"].setEnabled(false);
}

void MessageWindow::showReport(const Texts& report) {
    show();
    addReport(report);
}

void MessageWindow::addReport(const Texts& report) {
    for (const char* line :
         {"程序运行发现错误(最下一条是精确位置)", "------------------------------------", ""})
        addLine(line);
    for (const std::string& line : report) addLine(line);
    if (form_) form_->showLastLine();
}

void MessageWindow::setClosable(bool closable) {
    closable_ = closable;
    if (form_) form_->closeButton.setEnabled(closable);
}

} // namespace korvex::floating_head
