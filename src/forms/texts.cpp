#include "forms/texts.h"

#include "forms/qt_support.h"
#include "platform/gbk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace korvex {
namespace {

/// As wide as its least width, unless the layout has room to spare.
template <class Editor>
class Compact : public Editor {
public:
    Compact(QSizePolicy::Policy vertical) { this->setSizePolicy(QSizePolicy::Preferred, vertical); }

    QSize sizeHint() const override {
        return {this->minimumWidth(),
                this->minimumHeight() > 0 ? this->minimumHeight() : Editor::sizeHint().height()};
    }
};

class LabelWidget : public QLabel {
public:
    /// A hint must not make the window jump, so from now on the text has no say in the size.
    void keepSize() {
        keepsSize_ = true;
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMaximumHeight(minimumHeight());
    }

    QSize sizeHint() const override { return keepsSize_ ? minimumSize() : QLabel::sizeHint(); }

private:
    bool keepsSize_ = false;
};

} // namespace

Label::Label(Window* window, std::string_view name, std::string_view text)
    : Control(window, name, new LabelWidget) {
    as<QLabel>()->setTextFormat(Qt::PlainText);
    clickByMouse();
    setText(text);
}

std::string Label::text() const {
    return fromQt(as<QLabel>()->accessibleName());
}

void Label::setText(std::string_view text) {
    as<QLabel>()->setAccessibleName(toQt(text));
    as<QLabel>()->setText(labelText(text));
}

void Label::centre() {
    as<QLabel>()->setAlignment(Qt::AlignCenter);
}

void Label::wrap() {
    as<QLabel>()->setWordWrap(true);
}

void Label::sink() {
    as<QLabel>()->setFrameStyle(static_cast<int>(QFrame::StyledPanel) | QFrame::Sunken);
    as<QLabel>()->setMargin(3);
}

void Label::enlarge(double factor) {
    QFont font = as<QLabel>()->font();
    font.setPixelSize(qRound(QFontInfo{font}.pixelSize() * factor));
    as<QLabel>()->setFont(font);
}

HintPanel::HintPanel(Window* window, std::string_view name, int lines) : Label(window, name) {
    sink();
    wrap();
    setWidth(24);
    setHeight(lines);
    setColour({0, 60, 140});
    setBackground({255, 255, 236});
    as<LabelWidget>()->keepSize();
}

void HintPanel::showOnFocus(const std::vector<Hint>& hints) {
    for (const Hint& hint : hints) hint.control.focusHint_ = [this, text = hint.text] { setText(text); };
}

void HintPanel::showOnPointer(const std::vector<Hint>& hints) {
    for (const Hint& hint : hints) hint.control.pointerHint_ = [this, text = hint.text] { setText(text); };
}

std::string Input::trimmed() const {
    const std::string whole = text();
    const std::size_t first = whole.find_first_not_of(' ');
    return first == std::string::npos ? "" : whole.substr(first, whole.find_last_not_of(' ') - first + 1);
}

TextBox::TextBox(Window* window, std::string_view name, int width)
    : Input(window, name, new Compact<QLineEdit>{QSizePolicy::Fixed}) {
    auto* box = as<QLineEdit>();
    box->setValidator(newGbkValidator(box));
    box->setTextMargins(0, 0, 0, 1); // as high as a list, so that rows of boxes and of lists stay level
    setWidth(width);
    clickByMouse();
    QObject::connect(box, &QLineEdit::textEdited, link(), [this] { guarded(onChange); });
}

std::string TextBox::text() const {
    return fromQt(as<QLineEdit>()->text());
}

bool TextBox::setText(std::string_view text) {
    auto* box = as<QLineEdit>();
    if (toQt(text).left(box->maxLength()) == box->text()) return true;
    box->setText(toQt(text));
    if (!hasFocus()) box->setCursorPosition(0); // show the start of a long text
    fire(onChange);
    return true;
}

void TextBox::setMaxLength(int characters) {
    as<QLineEdit>()->setMaxLength(characters);
}

void TextBox::setReadOnly(bool readOnly) {
    as<QLineEdit>()->setReadOnly(readOnly);
}

void TextBox::selectAll() {
    as<QLineEdit>()->selectAll();
}

TextArea::TextArea(Window* window, std::string_view name, int width, int lines)
    : Input(window, name, new Compact<QPlainTextEdit>{QSizePolicy::MinimumExpanding}) {
    auto* area = as<QPlainTextEdit>();
    area->setTabChangesFocus(true);
    setWidth(width);
    setHeight(lines);
    watch(area->viewport());
    clickByMouse();
    QObject::connect(area, &QPlainTextEdit::textChanged, link(), [this, area] {
        if (fitsGbk(text())) return guarded(onChange);
        const QSignalBlocker quiet{area};
        area->undo();
    });
}

std::string TextArea::text() const {
    return fromQt(as<QPlainTextEdit>()->toPlainText());
}

bool TextArea::setText(std::string_view text) {
    if (text == this->text()) return true;
    {
        const QSignalBlocker quiet{as<QPlainTextEdit>()};
        as<QPlainTextEdit>()->setPlainText(toQt(text));
    }
    fire(onChange);
    return true;
}

void TextArea::setReadOnly(bool readOnly) {
    as<QPlainTextEdit>()->setReadOnly(readOnly);
}

} // namespace korvex
