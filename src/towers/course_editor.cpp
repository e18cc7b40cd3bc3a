#include "towers/course_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"

#include <algorithm>

namespace korvex::towers {
namespace {

constexpr int mostCourses = 15;

Course plainForm(const Course& course) {
    return {numberText(singleValue(course.length)), numberText(singleValue(course.thickness)), course.material};
}

std::string listLine(int position, const Course& course) {
    return fit(numberText(position + 1), 5) + fit(course.length, 9) + fit(course.thickness, 5) +
           course.material;
}

class CourseEditor : public Dialog {
public:
    CourseEditor(const Installation& installation, std::vector<Course> stored)
        : Dialog("Dttdscs", "筒体参数"), courses(std::move(stored)) {
        heading.setFixedPitch();
        layout(Column{Row{Column{Fields{{named("tjcd", "筒节长度 L"), length},
                                        {named("tjbh", "筒节壁厚"), thickness},
                                        {named("tjcl", "筒节材料"), material}},
                                 stretch(), Table{{add, remove}, {ok, cancel}}},
                          Column{heading, list}, picture},
                      hint});

        picture.load(installation.picture("Dtq0.Bmp"));
        material.setItems(installation.list("Com\\MatName8.Txt"));
        fillList();
        list.select(0);
        showCourse(0);

        hint.showOnFocus({{length, ""}, {thickness, ""}, {material, ""}});
        list.onClick = length.onKeyUp = thickness.onKeyUp = [this] { commit(); };
        material.onClick = material.onLostFocus = [this] { commit(); };
        add.onClick = [this] { addCourse(); };
        remove.onClick = [this] { removeCourse(); };
        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
    }

    std::vector<Course> entered() const {
        std::vector<Course> plain(courses.size());
        std::transform(courses.begin(), courses.end(), plain.begin(), plainForm);
        return plain;
    }

private:
    Course shown() const { return {length.trimmed(), thickness.trimmed(), material.trimmed()}; }

    void showCourse(int position) {
        current = position;
        const Course course = plainForm(courses[position]);
        length.setText(course.length);
        thickness.setText(course.thickness);
        material.setText(course.material);
    }

    void fillList() {
        list.clear();
        for (const Course& course : courses) list.add(listLine(list.count(), course));
    }

    /// False while the length or the thickness is missing.
    bool storeShown() {
        if (singleValue(length.text()) == 0 || singleValue(thickness.text()) == 0) return false;
        courses[current] = shown();
        list.setItem(current, listLine(current, shown()));
        return true;
    }

    void commit() {
        if (storeShown() && list.index() != current) showCourse(list.index());
    }

    void addCourse() {
        if (!storeShown()) return;
        if (list.count() == mostCourses) return hint.setText("筒体段数不能超过15段");

        length.setText(""); // thickness and material carry over
        current = list.count();
        courses.emplace_back();
        list.add(listLine(current, shown()));
        list.select(current);
    }

    void removeCourse() {
        courses.erase(courses.begin() + current);
        if (courses.empty()) courses.emplace_back();
        courses = entered();
        fillList();
        showCourse(std::min(current, list.count() - 1));
        list.select(0);
    }

    void confirm() {
        // What storeShown skips as missing must not be a number that no double holds.
        for (const TextBox* box : {&length, &thickness}) toSingle(box->text());
        storeShown();
        for (const Course& course : courses)
            for (const std::string& number : {course.length, course.thickness}) toSingle(number);
        const auto isComplete = [](const Course& c) {
            return singleValue(c.length) * singleValue(c.thickness) > 0;
        };
        if (std::all_of(courses.begin(), courses.end(), isComplete)) accept();
    }

    std::vector<Course> courses;
    /// The course whose values the boxes show. The list may be on another while they are incomplete.
    int current = 0;

    TextBox length{this, "Dtj_cd"}, thickness{this, "Dtj_bh"};
    ComboBox material{this, "Dtj_cl"};
    Button add{this, "Dtj_add", "增  加"}, remove{this, "Dtj_x", "删  除"};
    Button ok{this, "Dtj_ok", "确  认"}, cancel{this, "Dtj_no", "取  消"};
    Label heading{this, "Label1", "段数 筒节长度 壁厚 材料"};
    ListBox list{this, "List1", 36, 14};
    PictureBox picture{this, "Dtj_Bmp", 180, 200};
    HintPanel hint{this, "Dtj_ts", 1};
};

} // namespace

std::optional<std::vector<Course>> editCourses(const Installation& installation,
                                               const std::vector<Course>& courses) {
    return runEditor<CourseEditor>(installation, courses);
}

} // namespace korvex::towers
