#include "forms/buttons.h"

#include "forms/pictures.h"
#include "forms/qt_support.h"
#include "platform/drives.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace korvex {
namespace {

QToolButton* newToolButton() {
    auto* button = new QToolButton;
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return button;
}

/// Its group decides what is checked, wherever the layout has put the options.
class OptionWidget : public QRadioButton {
public:
    std::function<void(int)> step;

    OptionWidget() { setAutoExclusive(false); }

private:
    void nextCheckState() override {}

    void keyPressEvent(QKeyEvent* event) override {
        const Key key = keyOf(*event);
        if (key == Key::Down || key == Key::Right) return step(1);
        if (key == Key::Up || key == Key::Left) return step(-1);
        QRadioButton::keyPressEvent(event);
    }
};

} // namespace

Pressable::Pressable(Window* window, std::string_view name, std::string_view caption, QWidget* widget)
    : Control(window, name, widget) {
    setCaption(caption);
}

std::string Pressable::caption() const {
    return fromQt(as<QAbstractButton>()->accessibleName());
}

void Pressable::setCaption(std::string_view caption) {
    as<QAbstractButton>()->setText(toQt(caption));
    as<QAbstractButton>()->setAccessibleName(toQt(caption));
}

void Pressable::setPicture(const Path& file) {
    const QPixmap picture = QPixmap::fromImage(pictureFile(file));
    if (picture.isNull()) return;
    auto* button = as<QAbstractButton>();
    button->setText({});
    button->setIcon(picture);
    button->setIconSize(picture.size().boundedTo({160, 160}));
}

void Pressable::setIcon(StandardIcon icon) {
    as<QAbstractButton>()->setIcon(drawnIcon(icon));
}

Button::Button(Window* window, std::string_view name, std::string_view caption)
    : Pressable(window, name, caption, new QPushButton) {
    QObject::connect(as<QPushButton>(), &QPushButton::clicked, link(), [this] {
        guarded([this] {
            if (!beforeClick || beforeClick()) fire(onClick);
        });
    });
}

void Button::shrink() {
    auto* button = as<QPushButton>();
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 20);
}

ToolButton::ToolButton(Window* window, std::string_view name, std::string_view caption)
    : Pressable(window, name, caption, newToolButton()) {
    QObject::connect(as<QToolButton>(), &QToolButton::clicked, link(), [this] { guarded(onClick); });
}

Switch::Switch(Window* window, std::string_view name, std::string_view caption, QWidget* widget)
    : Pressable(window, name, caption, widget) {
    as<QAbstractButton>()->setCheckable(true);
    QObject::connect(as<QAbstractButton>(), &QAbstractButton::clicked, link(), [this] { guarded(onClick); });
}

bool Switch::checked() const {
    return as<QAbstractButton>()->isChecked();
}

void Switch::setChecked(bool checked) {
    if (checked == this->checked()) return;
    as<QAbstractButton>()->setChecked(checked);
    fire(onClick);
}

CheckBox::CheckBox(Window* window, std::string_view name, std::string_view caption)
    : Switch(window, name, caption, new QCheckBox) {}

ToggleButton::ToggleButton(Window* window, std::string_view name, std::string_view caption)
    : Switch(window, name, caption, newToolButton()) {}

Option::Option(Window* window, std::string_view name, std::string_view caption, Options& group, int position)
    : Pressable(window, name, caption, new OptionWidget) {
    QObject::connect(as<OptionWidget>(), &QRadioButton::clicked, link(),
                     [&group, position] { guarded([&] { group.select(position); }); });

    as<OptionWidget>()->step = [&group, position](int direction) {
        for (int next = position + direction; next >= 0 && next < group.count(); next += direction) {
            if (!group[next].enabled() || !group[next].visible()) continue;
            group[next].setFocus();
            return guarded([&] { group.select(next); });
        }
    };
}

bool Option::checked() const {
    return as<OptionWidget>()->isChecked();
}

void Option::show(bool checked) {
    as<OptionWidget>()->setChecked(checked);
}

Options::Options(Window* window, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) options_.emplace_back(window, entry.name, entry.caption, *this, count());
}

Options::Options(Window* window, std::string_view name, const std::vector<std::string>& captions) {
    for (const std::string& caption : captions)
        options_.emplace_back(window, elementName(name, count()), caption, *this, count());
}

void Options::select(int position) {
    if (position < 0 || position >= count()) position = -1;
    if (position == index_) return;

    index_ = position;
    for (int i = 0; i < count(); ++i) options_[i].show(i == position);
    if (position < 0) return;
    fire(options_[position].onClick);
    fire(onClick);
}

void Options::setEnabled(bool enabled) {
    for (Option& option : options_) option.setEnabled(enabled);
}

Item Options::across() {
    return Row{std::vector<Item>(begin(), end())};
}

Item Options::down() {
    return Column{std::vector<Item>(begin(), end())};
}

} // namespace korvex
