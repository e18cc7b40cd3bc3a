#include "sphere/component_types_dialog.h"

#include "platform/files.h"
#include "sphere/data_dialog.h"
#include "sphere/sketches.h"

namespace korvex::sphere {
namespace {

class ComponentTypesDialog : public DataDialog {
public:
    explicit ComponentTypesDialog(const Host& program) : DataDialog(program, "ComponentForm", "零部件形式") {
        layout(Column{
            Row{Group{"支柱", column.down()}, Group{"盖板", cover.down()}, Group{"松紧节", turnbuckle.down()}},
            Row{Group{"管法兰", flanges.down()}, Group{"壳体坡口", Row{groove.down(), picture}}},
            buttons(true)});
        groove.onClick = [this] { showGroove(); };
        for (const Choice& choice : choices) {
            const int stored = host.records.text(choice.field) == choice.codes[0] ? 0 : 1;
            choice.options.select(host.startsEmpty ? choice.usual : stored);
            shown.push_back(choice.options.index());
        }
        // A click is the designer's choice, even one that comes back to the option first shown.
        picked.assign(choices.size(), false);
        for (std::size_t i = 0; i < choices.size(); ++i)
            choices[i].options.onClick = [this, i, then = choices[i].options.onClick] {
                picked[i] = true;
                if (then) then();
            };

        help.onClick = {};
        ok.onClick = [this, store = ok.onClick] {
            const ProjRec before = host.records.read(at::componentTypes);
            store();
            host.typesConfirmed(before);
        };
    }

private:
    struct Choice {
        Options& options;
        FieldAt field;
        std::array<const char*, 2> codes{"1", "2"};
        /// The option that a new project starts with.
        int usual = 0;
    };

    void showGroove() {
        const bool opensUpward = groove.index() == 0;
        const Path file = host.installation.picture(opensUpward ? "grv1.bmp" : "grv2.bmp");
        picture.clear();
        if (fileExists(file))
            picture.load(file);
        else
            sketches::groove(opensUpward).drawIn(picture);
    }

    RecordFile::Changes entered() const override {
        ProjRec record = host.records.read(at::componentTypes);
        // A stored code that is neither of the two stays until an option is chosen.
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (const Choice& choice = choices[i];
                picked[i] || choice.options.index() != shown[i] || record.text(choice.field.field).empty())
                record.set(choice.field.field, choice.codes.at(choice.options.index()));
        zeroIfBlank(record, at::columnExtraCount);
        return {{at::componentTypes, record}};
    }

    Options column{this, {{"Option1", "整体支柱"}, {"Option2", "分段支柱"}}};
    Options cover{this, {{"Option3", "圆形"}, {"Option4", "椭圆形"}}};
    Options turnbuckle{this, {{"Option5", "锻制"}, {"Option6", "焊制"}}};
    Options flanges{this, {{"Option7", "管法兰无连接件"}, {"Option8", "管法兰有连接件"}}};
    Options groove{this, {{"Option9", "坡口朝上"}, {"Option10", "坡口朝下"}}};
    PictureBox picture{this, "Image1", 180, 110};
    /// The options that the stored codes chose, and whether the designer has clicked one since.
    std::vector<int> shown;
    std::vector<bool> picked;
    const std::vector<Choice> choices{{column, at::columnType},
                                      {cover, at::coverType},
                                      {.options = turnbuckle, .field = at::turnbuckleType, .usual = 1},
                                      {groove, at::grooveSide},
                                      {flanges, at::hasConnectionParts, {"0", "1"}}};
};

} // namespace

DialogPtr makeComponentTypesDialog(const Host& host) {
    return std::make_unique<ComponentTypesDialog>(host);
}

} // namespace korvex::sphere
