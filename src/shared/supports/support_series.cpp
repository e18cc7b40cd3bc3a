#include "shared/supports/support_series.h"

namespace korvex::supports {
namespace {

const Texts lugSizes{"1(DN:300~600)",   "2(DN:500~1000)",  "3(DN:700~1400)",  "4(DN:1000~2000)",
                     "5(DN:1300~2600)", "6(DN:1500~3000)", "7(DN:1700~3400)", "8(DN:2000~4000)"};
const std::vector<int> lugPads{6, 6, 8, 8, 10, 12, 14, 16};

const Texts bearingSizesA{"1(DN:800~1000)",  "2(DN:1100~1400)", "3(DN:1500~1800)",
                          "4(DN:1900~2200)", "5(DN:2400~2600)", "6(DN:2800~3000)"};
const Texts bearingSizesB{"1(DN:800~900)",   "2(DN:1000~1200)", "3(DN:1300~1600)", "4(DN:1700~2200)",
                          "5(DN:2400~2600)", "6(DN:2800~3200)", "7(DN:3400~3600)", "8(DN:3800~4000)"};

const Texts legSizesA{"1(DN:400~500)",   "2(DN:600~700)", "3(DN:800~900)",  "4(DN:1000~1100)",
                      "5(DN:1200~1300)", "6(DN:1400)",    "7(DN:1500~1600)"};
const Texts legSizesB{"1(DN:400~500)", "2(DN:600~800)", "3(DN:900~1100)", "4(DN:1200~1400)", "5(DN:1500~1600)"};

const std::vector<SupportCategory> categories{
    {"jxgszz.Bmp",
     {{"A型(带垫板)", lugSizes, true, lugPads},
      {"B型(带垫板)", lugSizes, true, lugPads},
      {"AN型(不带垫板)", lugSizes},
      {"BN型(不带垫板)", lugSizes}}},
    {"jzcszz.Bmp",
     {{"A型", bearingSizesA, true, {8, 10, 12, 14, 14, 16}},
      {"B型", bearingSizesB, true, {6, 8, 8, 10, 12, 14, 16, 18}}}},
    {"jtszz.Bmp",
     {{"A型(带垫板)", legSizesA, true},
      {"B型(带垫板)", legSizesB, true},
      {"AN型(不带垫板)", legSizesA},
      {"BN型(不带垫板)", legSizesB}}},
};

} // namespace

const std::vector<SupportCategory>& supportCategories() {
    return categories;
}

} // namespace korvex::supports
