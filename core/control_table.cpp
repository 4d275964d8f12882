#include "core/control_table.h"

#include <array>
#include <stdexcept>

namespace sorbalem {
namespace {

using enum RowKind;
using enum Colour;
using H = Handler;

// clang-format off
// "Индуктивность"
constexpr std::array kInductancePage = std::to_array<ControlRow>({
    {Control::Label1, Label, 16, 8, 477, 20, 16, Blue, kBold, kNoTab, "Расчет величины индуктивности  по заданной частоте ", H::None},
    {Control::Label2, Label, 16, 40, 242, 16, 13, Maroon, kRegular, kNoTab, "Введите необходимую частоту, МГц  ", H::None},
    {Control::Label3, Label, 16, 64, 208, 16, 13, Maroon, kRegular, kNoTab, "Введите величину емкости, пф ", H::None},
    {Control::Label4, Label, 40, 120, 256, 16, 13, Purple, kRegular, kNoTab, "", H::None},
    {Control::Label5, Label, 32, 144, 183, 24, 19, Red, kRegular, kNoTab, "Для справки нажимать <F1>", H::None},
    {Control::Label6, Label, 16, 176, 168, 16, 13, Blue, kRegular, kNoTab, "", H::None},
    {Control::Label7, Label, 24, 224, 157, 20, 16, Red, kRegular, kNoTab, "", H::None},
    {Control::Label8, Label, 32, 264, 133, 20, 16, Red, kRegular, kNoTab, "", H::None},
    {Control::Label9, Label, 16, 200, 183, 16, 13, Blue, kRegular, kNoTab, "", H::None},
    {Control::Image1, Picture, 376, 96, 121, 161, kInherit, Inherit, kRegular, kNoTab, "tank.svg", H::None},
    {Control::Label50, Label, 16, 88, 198, 16, 13, Maroon, kRegular, kNoTab, "", H::None},
    {Control::Label51, Label, 192, 296, 144, 16, kInherit, Inherit, kRegular, kNoTab, "Индуктивность ,  мкГн", H::None},
    {Control::Edit1, Edit, 264, 32, 57, 24, kInherit, Inherit, kRegular, 0, "", H::None},
    {Control::Edit2, Edit, 264, 56, 57, 24, kInherit, Inherit, kRegular, 1, "", H::Edit2Change},
    {Control::Button1, Button, 336, 32, 105, 25, 11, WindowText, kRegular, 2, "Выполнить расчет", H::Button1Click},
    {Control::Button2, Button, 448, 32, 57, 25, 11, WindowText, kRegular, 3, "Выход", H::Button2Click},
    {Control::Button3, Button, 184, 248, 49, 17, kInherit, Inherit, kRegular, 4, "Да", H::Button3Click},
    {Control::Button4, Button, 232, 248, 41, 17, kInherit, Inherit, kRegular, 5, "Нет", H::Button4Click},
    {Control::Edit24, Edit, 264, 80, 57, 24, kInherit, Inherit, kRegular, 6, "", H::None},
    {Control::Button12, Button, 440, 288, 113, 25, 11, WindowText, kRegular, 7, "Расчет емкости", H::Button12Click},
    {Control::Button13, Button, 8, 288, 145, 25, 11, WindowText, kRegular, 8, "Запомнить индуктивность", H::Button13Click},
    {Control::Edit25, Edit, 344, 288, 81, 24, kInherit, Inherit, kRegular, 9, "", H::None},
});

// "Катушка 1"
constexpr std::array kSingleLayerPage = std::to_array<ControlRow>({
    {Control::Label10, Label, 16, 8, 442, 20, 16, Blue, kBold, kNoTab, "Расчет однослйной катушки со сплошной намоткой", H::None},
    {Control::Label11, Label, 24, 40, 208, 16, 13, Purple, kRegular, kNoTab, "Величина индуктивности,  мкГн", H::None},
    {Control::Label12, Label, 24, 64, 138, 16, 13, Purple, kRegular, kNoTab, "Диаметр катушки, мм", H::None},
    {Control::Label13, Label, 48, 120, 137, 16, kInherit, Inherit, kRegular, kNoTab, "", H::None},
    {Control::Label14, Label, 24, 88, 126, 16, 13, Purple, kRegular, kNoTab, "Длина намотки,  мм", H::None},
    {Control::Label15, Label, 32, 152, 170, 24, 19, Red, kRegular, kNoTab, "", H::None},
    {Control::Label16, Label, 16, 192, 152, 16, kInherit, Inherit, kRegular, kNoTab, "", H::None},
    {Control::Image2, Picture, 352, 80, 161, 201, kInherit, Inherit, kRegular, kNoTab, "single_layer_coil.svg", H::None},
    {Control::Edit3, Edit, 240, 32, 65, 24, kInherit, Inherit, kRegular, 0, "", H::None},
    {Control::Edit4, Edit, 240, 56, 65, 24, kInherit, Inherit, kRegular, 1, "", H::Edit4Change},
    {Control::Button6, Button, 336, 32, 129, 25, 11, WindowText, kRegular, 2, "Выполнить расчет", H::Button6Click},
    {Control::Edit5, Edit, 240, 80, 65, 24, kInherit, Inherit, kRegular, 3, "", H::Edit5Change},
});

// "Катушка 2"
constexpr std::array kMultiLayerPage = std::to_array<ControlRow>({
    {Control::Label17, Label, 8, 8, 417, 20, 16, Blue, kBold, kNoTab, "Расчет многослойной  катушки (между щечками)", H::None},
    {Control::Label18, Label, 16, 40, 195, 16, 13, Purple, kRegular, kNoTab, "Введите индуктивность, мкГн", H::None},
    {Control::Label19, Label, 16, 64, 194, 16, 13, Purple, kRegular, kNoTab, "Диаметр каркаса катушки, мм", H::None},
    {Control::Label20, Label, 16, 88, 182, 16, 13, Purple, kRegular, kNoTab, "Размер между щечками,  мм", H::None},
    {Control::Label21, Label, 16, 112, 215, 16, 13, Purple, kRegular, kNoTab, "Примерная толщина намотки, мм", H::None},
    {Control::Label22, Label, 48, 152, 65, 20, 16, Red, kBold, kNoTab, "", H::None},
    {Control::Label23, Label, 16, 184, 57, 20, 16, Blue, kRegular, kNoTab, "", H::None},
    {Control::Label24, Label, 16, 264, 411, 16, kInherit, Inherit, kRegular, kNoTab, "Для катушки с сердечником величину индуктивности следует ", H::None},
    {Control::Label25, Label, 16, 280, 413, 16, kInherit, Inherit, kRegular, kNoTab, "умножить на величину магнитной проницаемости сердечника ", H::None},
    {Control::Image3, Picture, 384, 80, 121, 137, kInherit, Inherit, kRegular, kNoTab, "multi_layer_coil.svg", H::None},
    {Control::Edit6, Edit, 232, 32, 65, 24, kInherit, Inherit, kRegular, 0, "", H::None},
    {Control::Edit7, Edit, 232, 56, 65, 24, kInherit, Inherit, kRegular, 1, "", H::None},
    {Control::Edit8, Edit, 232, 80, 65, 24, kInherit, Inherit, kRegular, 2, "", H::None},
    {Control::Button7, Button, 376, 32, 129, 25, 11, WindowText, kRegular, 3, "Выполнить расчет", H::Button7Click},
    {Control::Edit9, Edit, 232, 104, 65, 24, kInherit, Inherit, kRegular, 4, "", H::None},
});

// "Катушка 3"
constexpr std::array kToroidTurnsPage = std::to_array<ControlRow>({
    {Control::Label26, Label, 16, 16, 366, 20, 16, Blue, kBold, kNoTab, "Расчет тороидальной катушки (на кольце)", H::None},
    {Control::Label27, Label, 16, 48, 291, 16, kInherit, Inherit, kRegular, kNoTab, "Индуктивность  (с учетом сердечника), мкГн", H::None},
    {Control::Label28, Label, 16, 72, 190, 16, kInherit, Inherit, kRegular, kNoTab, "Внешний диаметр кольца, мм", H::None},
    {Control::Label29, Label, 16, 96, 215, 16, kInherit, Inherit, kRegular, kNoTab, "Внутренний диаметр кольца,  мм", H::None},
    {Control::Label30, Label, 16, 120, 137, 16, kInherit, Inherit, kRegular, kNoTab, "Толщина кольца,  мм ", H::None},
    {Control::Label31, Label, 16, 144, 176, 16, kInherit, Inherit, kRegular, kNoTab, "Магнитная проницаемость", H::None},
    {Control::Label32, Label, 48, 192, 158, 20, 16, Red, kBold, kNoTab, "", H::None},
    {Control::Label33, Label, 16, 224, 214, 16, kInherit, Inherit, kRegular, kNoTab, "", H::None},
    {Control::Image4, Picture, 368, 56, 169, 137, kInherit, Inherit, kRegular, kNoTab, "ring_section.svg", H::None},
    {Control::Edit10, Edit, 312, 40, 49, 24, kInherit, Inherit, kRegular, 0, "", H::None},
    {Control::Edit11, Edit, 312, 64, 49, 24, kInherit, Inherit, kRegular, 1, "", H::None},
    {Control::Edit12, Edit, 312, 88, 49, 24, kInherit, Inherit, kRegular, 2, "", H::None},
    {Control::Edit13, Edit, 312, 112, 49, 24, kInherit, Inherit, kRegular, 3, "", H::None},
    {Control::Edit14, Edit, 312, 136, 49, 24, kInherit, Inherit, kRegular, 4, "", H::None},
    {Control::Button8, Button, 400, 16, 113, 25, 11, WindowText, kRegular, 5, "Выполнить расчет", H::Button8Click},
});

// "Катушка 4"
constexpr std::array kToroidInductancePage = std::to_array<ControlRow>({
    {Control::Label34, Label, 16, 8, 334, 20, 16, Blue, kBold, kNoTab, "Индуктивность тороидальной катушки", H::None},
    {Control::Label35, Label, 8, 40, 205, 16, kInherit, Inherit, kRegular, kNoTab, "Число витков на катушке,  штук", H::None},
    {Control::Label36, Label, 8, 64, 193, 16, kInherit, Inherit, kRegular, kNoTab, "Внешний диаметр кольца,  мм", H::None},
    {Control::Label37, Label, 8, 88, 215, 16, kInherit, Inherit, kRegular, kNoTab, "Внутренний диаметр кольца,  мм", H::None},
    {Control::Label38, Label, 8, 112, 134, 16, kInherit, Inherit, kRegular, kNoTab, "Толщина кольца,  мм", H::None},
    {Control::Label39, Label, 8, 136, 168, 16, kInherit, Inherit, kRegular, kNoTab, "Магнитная прницаемость", H::None},
    {Control::Label40, Label, 56, 192, 169, 20, 16, Red, kBold, kNoTab, "", H::None},
    {Control::Label41, Label, 8, 224, 233, 20, 16, Blue, kRegular, kNoTab, "", H::None},
    {Control::Image5, Picture, 344, 72, 177, 137, kInherit, Inherit, kRegular, kNoTab, "ring_section.svg", H::None},
    {Control::Edit15, Edit, 240, 32, 49, 24, kInherit, Inherit, kRegular, 0, "", H::None},
    {Control::Edit16, Edit, 240, 56, 49, 24, kInherit, Inherit, kRegular, 1, "", H::None},
    {Control::Edit17, Edit, 240, 80, 49, 24, kInherit, Inherit, kRegular, 2, "", H::None},
    {Control::Edit18, Edit, 240, 104, 49, 24, kInherit, Inherit, kRegular, 3, "", H::None},
    {Control::Edit19, Edit, 240, 128, 49, 24, kInherit, Inherit, kRegular, 4, "", H::None},
    {Control::Button9, Button, 360, 32, 105, 25, 11, WindowText, kRegular, 5, "Выполнить расчет", H::Button9Click},
});

// "Конденсатор"
constexpr std::array kTuningCapacitorPage = std::to_array<ControlRow>({
    {Control::Image6, Picture, 344, 48, 185, 121, kInherit, Inherit, kRegular, kNoTab, "tuning_network.svg", H::None},
    {Control::Label42, Label, 16, 8, 294, 24, 19, Blue, kRegular, kNoTab, "Расчет конденсатора настройки", H::None},
    {Control::Label43, Label, 8, 40, 153, 16, 13, Purple, kRegular, kNoTab, "Min емкость КПЕ С1, пф", H::None},
    {Control::Label44, Label, 8, 72, 157, 16, 13, Purple, kRegular, kNoTab, "Max емкость КПЕ С1, пф", H::None},
    {Control::Label45, Label, 8, 104, 199, 16, 13, Purple, kRegular, kNoTab, "Емкость конденсатора С2,  пф", H::None},
    {Control::Label46, Label, 8, 136, 200, 16, 13, Purple, kRegular, kNoTab, "Емкосто конденсатора С3,  пф", H::None},
    {Control::Label47, Label, 56, 184, 176, 20, 16, Red, kBold, kNoTab, "", H::None},
    {Control::Label48, Label, 16, 216, 179, 16, 13, Blue, kRegular, kNoTab, "", H::None},
    {Control::Label49, Label, 16, 248, 113, 16, 13, Blue, kRegular, kNoTab, "", H::None},
    {Control::Button10, Button, 368, 16, 153, 25, 11, WindowText, kRegular, 0, "Выполнить расчет", H::Button10Click},
    {Control::Edit20, Edit, 224, 32, 57, 24, kInherit, Inherit, kRegular, 1, "", H::None},
    {Control::Edit21, Edit, 224, 64, 57, 24, kInherit, Inherit, kRegular, 2, "", H::None},
    {Control::Edit22, Edit, 224, 96, 57, 24, kInherit, Inherit, kRegular, 3, "", H::None},
    {Control::Edit23, Edit, 224, 128, 57, 24, kInherit, Inherit, kRegular, 4, "", H::None},
});

constexpr std::array kPages = std::to_array<PageRow>({
    {"Индуктивность", 1, kInductancePage},
    {"Катушка 1", 2, kSingleLayerPage},
    {"Катушка 2", 3, kMultiLayerPage},
    {"Катушка 3", 4, kToroidTurnsPage},
    {"Катушка 4", 5, kToroidInductancePage},
    {"Конденсатор", 6, kTuningCapacitorPage},
});

// The notebook itself has tab order 0 on the window.
constexpr std::array kWindowButtons = std::to_array<ControlRow>({
    {Control::Button5, Button, 496, 0, 73, 25, 11, Black, kRegular, 1, "Выход", H::Button5Click},
    {Control::Button11, Button, 512, 32, 49, 25, kInherit, Inherit, kRegular, 2, "About", H::Button11Click},
});

constexpr std::array kAboutControls = std::to_array<AboutRow>({
    {AboutControl::Image1, Picture, 24, 16, 161, 145, kInherit, Inherit, kRegular, kNoTab, "about.svg", H::None},
    {AboutControl::Bevel1, Bevel, 16, 8, 433, 225, kInherit, Inherit, kRegular, kNoTab, "", H::None},
    {AboutControl::Label1, Label, 273, 24, 77, 16, 13, Purple, kRegular, kNoTab, "Программа ", H::None},
    {AboutControl::Label2, Label, 208, 104, 214, 24, 19, Blue, kRegular, kNoTab, "Для расчета элементов", H::None},
    {AboutControl::Label3, Label, 208, 136, 222, 24, 19, Blue, kRegular, kNoTab, "колебательного контура", H::None},
    {AboutControl::Label4, Label, 232, 56, 167, 37, 32, WindowText, kBold, kNoTab, "SORBALEM", H::None},
    {AboutControl::Label5, Label, 40, 176, 363, 16, 13, Purple, kRegular, kNoTab, "© Разработчики sorbalem, лицензия MIT", H::None},
    // No e-mail or web address exists; these two tell where the help is.
    {AboutControl::Label6, Label, 40, 200, 141, 16, 13, Inherit, kRegular, kNoTab, "Справка: клавиша F1", H::None},
    {AboutControl::Label7, Label, 280, 200, 121, 16, 13, Inherit, kRegular, kNoTab, "Описание: README.md", H::None},
    {AboutControl::Button1, Button, 200, 240, 65, 25, kInherit, Inherit, kRegular, 0, "OK", H::CloseAbout},
});


// Each switch clears its heading by the heading's text in both languages; the
// lines stop short of the drawings and of the multi-layer page's note.
constexpr std::array kPreciseRows = std::to_array<PreciseRow>({
    {1, Control::Label16, 232, 156, 112, 20, 16, 214, 328, 64, Green},
    {2, Control::Label23, 232, 154, 140, 20, 16, 206, 360, 56, Green},
    {3, Control::Label33, 240, 194, 120, 20, 16, 244, 536, 64, Green},
    {4, Control::Label41, 226, 194, 114, 20, 8, 250, 540, 64, Green},
});

constexpr WindowDesign kMainWindow{
    .caption = "Расчеты контурных катушек",
    .left = 216, .top = 111, .outerWidth = 579, .outerHeight = 394,  // frame included
    .notebookLeft = 0, .notebookTop = 8, .notebookWidth = 569, .notebookHeight = 345,
    .fontHeight = 11, .notebookFontHeight = 13, .tabFontHeight = 11,
    .helpContext = 1,
};

constexpr AboutDesign kAbout{
    .caption = "AboutForm",
    .left = 240, .top = 127, .clientWidth = 465, .clientHeight = 269,
    .fontHeight = 11,
};

// clang-format on

}  // namespace

const WindowDesign& mainWindowDesign() { return kMainWindow; }
const AboutDesign& aboutDesign() { return kAbout; }
std::span<const PageRow> notebookPages() { return kPages; }
std::span<const ControlRow> windowButtons() { return kWindowButtons; }
std::span<const AboutRow> aboutControls() { return kAboutControls; }

std::span<const PreciseRow> preciseRows() { return kPreciseRows; }

const PreciseRow* preciseRowOf(int page) {
  for (const PreciseRow& row : kPreciseRows)
    if (row.page == page) return &row;
  return nullptr;
}

const ControlRow& rowOf(Control control) {
  for (const PageRow& page : kPages)
    for (const ControlRow& row : page.controls)
      if (row.id == control) return row;
  for (const ControlRow& row : kWindowButtons)
    if (row.id == control) return row;
  throw std::out_of_range("no row for " + controlName(control));
}

int pageOf(Control control) {
  for (std::size_t p = 0; p < kPages.size(); ++p)
    for (const ControlRow& row : kPages[p].controls)
      if (row.id == control) return static_cast<int>(p);
  return -1;
}

std::string_view drawingDescription(std::string_view drawing) {
  struct Described {
    std::string_view drawing, description;
  };
  static constexpr Described kDescriptions[] = {
      {"tank.svg", "Схема параллельного колебательного контура"},
      {"single_layer_coil.svg", "Однослойная катушка: диаметр D, длина намотки l"},
      {"multi_layer_coil.svg",
       "Многослойная катушка между щечками: диаметр каркаса D, толщина намотки t, расстояние между щечками "
       "b"},
      {"ring_section.svg",
       "Сечение кольцевого сердечника: внешний диаметр D, внутренний диаметр d, толщина b"},
      {"tuning_network.svg",
       "Конденсаторы настройки: C1 параллельно C2, последовательно с ними C3, вместе C0"},
      {"about.svg", "Эмблема программы: античная голова с орбитой"},
  };
  for (const Described& d : kDescriptions)
    if (d.drawing == drawing) return d.description;
  return {};
}

std::string aboutControlName(AboutControl control) {
  switch (control) {
    case AboutControl::Image1: return "Image1";
    case AboutControl::Bevel1: return "Bevel1";
    case AboutControl::Button1: return "Button1";
    default:
      return "Label" + std::to_string(static_cast<int>(control) - static_cast<int>(AboutControl::Label1) + 1);
  }
}

}  // namespace sorbalem
