#include "sphere/open_dialogs.h"

#include "forms/messages.h"

namespace korvex::sphere {

OpenDialogs::Choice OpenDialogs::choose(Subject subject) const {
    const Opener& opener = openerOf(subject);
    const std::string key = numberText(static_cast<int>(subject));
    if (opener.makeOther && project_.records.text(opener.type) != "1") return {key + "b", opener.makeOther};
    return {key, opener.make};
}

Host OpenDialogs::hostFor(const std::string& key) {
    return {.installation = installation_,
            .records = project_.records,
            .startsEmpty = !PartTypeKept || (project_.NewFileFlag && !Entered.contains(key)),
            .ImperialFlag = project_.ImperialFlag,
            .fastenerList = fastenerList_,
            .ManHoleData = project_.ManHoleData,
            .clipboard = clipboard_,
            .store =
                [this, key](const RecordFile::Changes& changes) {
                    project_.store(changes);
                    Entered.insert(key);
                },
            .showHint = onHint,
            .openPetalDivision = [this] { show(Subject::Petals); },
            .typesConfirmed = [this](const ProjRec& before) { typesConfirmed(before); }};
}

Window* OpenDialogs::show(Subject subject) {
    const Choice choice = choose(subject);
    windows_.show(choice.key, [&] { return choice.make(hostFor(choice.key)); });
    return windows_.find(choice.key);
}

Window* OpenDialogs::showInCorner(Subject subject) {
    Window* dialog = show(subject);
    if (dialog) dialog->moveToCorner();
    return dialog;
}

void OpenDialogs::showModal(Subject subject) {
    const Choice choice = choose(subject);
    choice.make(hostFor(choice.key))->showModal();
}

void OpenDialogs::closeAll() {
    followUps_.clear();
    windows_.closeAll();
}

void OpenDialogs::typesConfirmed(const ProjRec& before) {
    onTypesConfirmed();
    if (project_.NewFileFlag) return;

    const auto changed = [&](FieldAt type) { return before.text(type.field) != project_.records.text(type); };
    if (changed(at::coverType))
        followUps_.push_back({Subject::Cover, "盖板类型已被修改，进入盖板输入对话框", true});
    if (changed(at::columnType))
        followUps_.push_back({Subject::Column, "支柱类型已被修改，进入支柱输入对话框", true});
    if (changed(at::turnbuckleType))
        followUps_.push_back({Subject::Turnbuckle, "松紧节类型已被修改，进入松紧节输入对话框", false});
    if (changed(at::hasConnectionParts) && before.text(at::hasConnectionParts.field) == "0")
        followUps_.push_back({Subject::ConnectionParts, "有连接件,进入连接件输入对话框", false});
    openFollowUps();
}

/// Goes as far as the next dialog that is awaited, and on from there when that has closed.
void OpenDialogs::openFollowUps() {
    while (!followUps_.empty()) {
        const FollowUp next = followUps_.front();
        followUps_.pop_front();
        tell(next.message);

        PartTypeKept = !openerOf(next.subject).makeOther;
        Window* dialog = showInCorner(next.subject);
        PartTypeKept = true;
        if (dialog && next.isAwaited) return also(dialog->onClosed, [this] { openFollowUps(); });
    }
}

} // namespace korvex::sphere
