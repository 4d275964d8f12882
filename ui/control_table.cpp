#include "ui/control_table.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <array>

#include "ui/svg_picture.h"

namespace sorbalem::ui {

namespace {

using enum Kind;
using enum Colour;

constexpr int H = kInheritFont;  // "page default" / "window font" in the tables

// "Индуктивность"
constexpr std::array kInductancePage = std::to_array<ControlRow>({
    {"Label1", Label, 16, 8, 477, 20, 16, Blue, kBold, kNoTab, "Расчет величины индуктивности  по заданной частоте "},
    {"Label2", Label, 16, 40, 242, 16, 13, Maroon, kRegular, kNoTab, "Введите необходимую частоту, МГц  "},
    {"Label3", Label, 16, 64, 208, 16, 13, Maroon, kRegular, kNoTab, "Введите величину емкости, пф "},
    {"Label4", Label, 40, 120, 256, 16, 13, Purple, kRegular, kNoTab, ""},
    {"Label5", Label, 32, 144, 183, 24, 19, Red, kRegular, kNoTab, "Для справки нажимать <F1>"},
    {"Label6", Label, 16, 176, 168, 16, 13, Blue, kRegular, kNoTab, ""},
    {"Label7", Label, 24, 224, 157, 20, 16, Red, kRegular, kNoTab, ""},
    {"Label8", Label, 32, 264, 133, 20, 16, Red, kRegular, kNoTab, ""},
    {"Label9", Label, 16, 200, 183, 16, 13, Blue, kRegular, kNoTab, ""},
    {"Image1", Picture, 376, 96, 121, 161, H, Inherit, kRegular, kNoTab, ":/drawings/tank.svg"},
    {"Label50", Label, 16, 88, 198, 16, 13, Maroon, kRegular, kNoTab, ""},
    {"Label51", Label, 192, 296, 144, 16, H, Inherit, kRegular, kNoTab, "Индуктивность ,  мкГн"},
    {"Edit1", Edit, 264, 32, 57, 24, H, Inherit, kRegular, 0, ""},
    {"Edit2", Edit, 264, 56, 57, 24, H, Inherit, kRegular, 1, ""},
    {"Button1", Button, 336, 32, 105, 25, 11, WindowText, kRegular, 2, "Выполнить расчет"},
    {"Button2", Button, 448, 32, 57, 25, 11, WindowText, kRegular, 3, "Выход"},
    {"Button3", Button, 184, 248, 49, 17, H, Inherit, kRegular, 4, "Да"},
    {"Button4", Button, 232, 248, 41, 17, H, Inherit, kRegular, 5, "Нет"},
    {"Edit24", Edit, 264, 80, 57, 24, H, Inherit, kRegular, 6, ""},
    {"Button12", Button, 440, 288, 113, 25, 11, WindowText, kRegular, 7, "Расчет емкости"},
    {"Button13", Button, 8, 288, 145, 25, 11, WindowText, kRegular, 8, "Запомнить индуктивность"},
    {"Edit25", Edit, 344, 288, 81, 24, H, Inherit, kRegular, 9, ""},
});

// "Катушка 1"
constexpr std::array kSingleLayerPage = std::to_array<ControlRow>({
    {"Label10", Label, 16, 8, 442, 20, 16, Blue, kBold, kNoTab, "Расчет однослйной катушки со сплошной намоткой"},
    {"Label11", Label, 24, 40, 208, 16, 13, Purple, kRegular, kNoTab, "Величина индуктивности,  мкГн"},
    {"Label12", Label, 24, 64, 138, 16, 13, Purple, kRegular, kNoTab, "Диаметр катушки, мм"},
    {"Label13", Label, 48, 120, 137, 16, H, Inherit, kRegular, kNoTab, ""},
    {"Label14", Label, 24, 88, 126, 16, 13, Purple, kRegular, kNoTab, "Длина намотки,  мм"},
    {"Label15", Label, 32, 152, 170, 24, 19, Red, kRegular, kNoTab, ""},
    {"Label16", Label, 16, 192, 152, 16, H, Inherit, kRegular, kNoTab, ""},
    {"Image2", Picture, 352, 80, 161, 201, H, Inherit, kRegular, kNoTab, ":/drawings/single_layer_coil.svg"},
    {"Edit3", Edit, 240, 32, 65, 24, H, Inherit, kRegular, 0, ""},
    {"Edit4", Edit, 240, 56, 65, 24, H, Inherit, kRegular, 1, ""},
    {"Button6", Button, 336, 32, 129, 25, 11, WindowText, kRegular, 2, "Выполнить расчет"},
    {"Edit5", Edit, 240, 80, 65, 24, H, Inherit, kRegular, 3, ""},
});

// "Катушка 2"
constexpr std::array kMultiLayerPage = std::to_array<ControlRow>({
    {"Label17", Label, 8, 8, 417, 20, 16, Blue, kBold, kNoTab, "Расчет многослойной  катушки (между щечками)"},
    {"Label18", Label, 16, 40, 195, 16, 13, Purple, kRegular, kNoTab, "Введите индуктивность, мкГн"},
    {"Label19", Label, 16, 64, 194, 16, 13, Purple, kRegular, kNoTab, "Диаметр каркаса катушки, мм"},
    {"Label20", Label, 16, 88, 182, 16, 13, Purple, kRegular, kNoTab, "Размер между щечками,  мм"},
    {"Label21", Label, 16, 112, 215, 16, 13, Purple, kRegular, kNoTab, "Примерная толщина намотки, мм"},
    {"Label22", Label, 48, 152, 65, 20, 16, Red, kBold, kNoTab, ""},
    {"Label23", Label, 16, 184, 57, 20, 16, Blue, kRegular, kNoTab, ""},
    {"Label24", Label, 16, 264, 411, 16, H, Inherit, kRegular, kNoTab, "Для катушки с сердечником величину индуктивности следует "},
    {"Label25", Label, 16, 280, 413, 16, H, Inherit, kRegular, kNoTab, "умножить на величину магнитной проницаемости сердечника "},
    {"Image3", Picture, 384, 80, 121, 137, H, Inherit, kRegular, kNoTab, ":/drawings/multi_layer_coil.svg"},
    {"Edit6", Edit, 232, 32, 65, 24, H, Inherit, kRegular, 0, ""},
    {"Edit7", Edit, 232, 56, 65, 24, H, Inherit, kRegular, 1, ""},
    {"Edit8", Edit, 232, 80, 65, 24, H, Inherit, kRegular, 2, ""},
    {"Button7", Button, 376, 32, 129, 25, 11, WindowText, kRegular, 3, "Выполнить расчет"},
    {"Edit9", Edit, 232, 104, 65, 24, H, Inherit, kRegular, 4, ""},
});

// "Катушка 3"
constexpr std::array kToroidTurnsPage = std::to_array<ControlRow>({
    {"Label26", Label, 16, 16, 366, 20, 16, Blue, kBold, kNoTab, "Расчет тороидальной катушки (на кольце)"},
    {"Label27", Label, 16, 48, 291, 16, H, Inherit, kRegular, kNoTab, "Индуктивность  (с учетом сердечника), мкГн"},
    {"Label28", Label, 16, 72, 190, 16, H, Inherit, kRegular, kNoTab, "Внешний диаметр кольца, мм"},
    {"Label29", Label, 16, 96, 215, 16, H, Inherit, kRegular, kNoTab, "Внутренний диаметр кольца,  мм"},
    {"Label30", Label, 16, 120, 137, 16, H, Inherit, kRegular, kNoTab, "Толщина кольца,  мм "},
    {"Label31", Label, 16, 144, 176, 16, H, Inherit, kRegular, kNoTab, "Магнитная проницаемость"},
    {"Label32", Label, 48, 192, 158, 20, 16, Red, kBold, kNoTab, ""},
    {"Label33", Label, 16, 224, 214, 16, H, Inherit, kRegular, kNoTab, ""},
    {"Image4", Picture, 368, 56, 169, 137, H, Inherit, kRegular, kNoTab, ":/drawings/ring_section.svg"},
    {"Edit10", Edit, 312, 40, 49, 24, H, Inherit, kRegular, 0, ""},
    {"Edit11", Edit, 312, 64, 49, 24, H, Inherit, kRegular, 1, ""},
    {"Edit12", Edit, 312, 88, 49, 24, H, Inherit, kRegular, 2, ""},
    {"Edit13", Edit, 312, 112, 49, 24, H, Inherit, kRegular, 3, ""},
    {"Edit14", Edit, 312, 136, 49, 24, H, Inherit, kRegular, 4, ""},
    {"Button8", Button, 400, 16, 113, 25, 11, WindowText, kRegular, 5, "Выполнить расчет"},
});

// "Катушка 4"
constexpr std::array kToroidInductancePage = std::to_array<ControlRow>({
    {"Label34", Label, 16, 8, 334, 20, 16, Blue, kBold, kNoTab, "Индуктивность тороидальной катушки"},
    {"Label35", Label, 8, 40, 205, 16, H, Inherit, kRegular, kNoTab, "Число витков на катушке,  штук"},
    {"Label36", Label, 8, 64, 193, 16, H, Inherit, kRegular, kNoTab, "Внешний диаметр кольца,  мм"},
    {"Label37", Label, 8, 88, 215, 16, H, Inherit, kRegular, kNoTab, "Внутренний диаметр кольца,  мм"},
    {"Label38", Label, 8, 112, 134, 16, H, Inherit, kRegular, kNoTab, "Толщина кольца,  мм"},
    {"Label39", Label, 8, 136, 168, 16, H, Inherit, kRegular, kNoTab, "Магнитная прницаемость"},
    {"Label40", Label, 56, 192, 169, 20, 16, Red, kBold, kNoTab, ""},
    {"Label41", Label, 8, 224, 233, 20, 16, Blue, kRegular, kNoTab, ""},
    {"Image5", Picture, 344, 72, 177, 137, H, Inherit, kRegular, kNoTab, ":/drawings/ring_section.svg"},
    {"Edit15", Edit, 240, 32, 49, 24, H, Inherit, kRegular, 0, ""},
    {"Edit16", Edit, 240, 56, 49, 24, H, Inherit, kRegular, 1, ""},
    {"Edit17", Edit, 240, 80, 49, 24, H, Inherit, kRegular, 2, ""},
    {"Edit18", Edit, 240, 104, 49, 24, H, Inherit, kRegular, 3, ""},
    {"Edit19", Edit, 240, 128, 49, 24, H, Inherit, kRegular, 4, ""},
    {"Button9", Button, 360, 32, 105, 25, 11, WindowText, kRegular, 5, "Выполнить расчет"},
});

// "Конденсатор"
constexpr std::array kTuningCapacitorPage = std::to_array<ControlRow>({
    {"Image6", Picture, 344, 48, 185, 121, H, Inherit, kRegular, kNoTab, ":/drawings/tuning_network.svg"},
    {"Label42", Label, 16, 8, 294, 24, 19, Blue, kRegular, kNoTab, "Расчет конденсатора настройки"},
    {"Label43", Label, 8, 40, 153, 16, 13, Purple, kRegular, kNoTab, "Min емкость КПЕ С1, пф"},
    {"Label44", Label, 8, 72, 157, 16, 13, Purple, kRegular, kNoTab, "Max емкость КПЕ С1, пф"},
    {"Label45", Label, 8, 104, 199, 16, 13, Purple, kRegular, kNoTab, "Емкость конденсатора С2,  пф"},
    {"Label46", Label, 8, 136, 200, 16, 13, Purple, kRegular, kNoTab, "Емкосто конденсатора С3,  пф"},
    {"Label47", Label, 56, 184, 176, 20, 16, Red, kBold, kNoTab, ""},
    {"Label48", Label, 16, 216, 179, 16, 13, Blue, kRegular, kNoTab, ""},
    {"Label49", Label, 16, 248, 113, 16, 13, Blue, kRegular, kNoTab, ""},
    {"Button10", Button, 368, 16, 153, 25, 11, WindowText, kRegular, 0, "Выполнить расчет"},
    {"Edit20", Edit, 224, 32, 57, 24, H, Inherit, kRegular, 1, ""},
    {"Edit21", Edit, 224, 64, 57, 24, H, Inherit, kRegular, 2, ""},
    {"Edit22", Edit, 224, 96, 57, 24, H, Inherit, kRegular, 3, ""},
    {"Edit23", Edit, 224, 128, 57, 24, H, Inherit, kRegular, 4, ""},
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
    {"Button5", Button, 496, 0, 73, 25, 11, Black, kRegular, 1, "Выход"},
    {"Button11", Button, 512, 32, 49, 25, H, Inherit, kRegular, 2, "About"},
});

constexpr std::array kAboutControls = std::to_array<ControlRow>({
    {"Image1", Picture, 24, 16, 161, 145, H, Inherit, kRegular, kNoTab, ":/drawings/about.svg"},
    {"Bevel1", Bevel, 16, 8, 433, 225, H, Inherit, kRegular, kNoTab, ""},
    {"Label1", Label, 273, 24, 77, 16, 13, Purple, kRegular, kNoTab, "Программа "},
    {"Label2", Label, 208, 104, 214, 24, 19, Blue, kRegular, kNoTab, "Для расчета элементов"},
    {"Label3", Label, 208, 136, 222, 24, 19, Blue, kRegular, kNoTab, "колебательного контура"},
    {"Label4", Label, 232, 56, 167, 37, 32, WindowText, kBold, kNoTab, "SORBALEM"},
    {"Label5", Label, 40, 176, 363, 16, 13, Purple, kRegular, kNoTab, "© Разработчики sorbalem, лицензия MIT"},
    // No e-mail or web address exists; these two tell where the help is.
    {"Label6", Label, 40, 200, 141, 16, 13, Inherit, kRegular, kNoTab, "Справка: клавиша F1"},
    {"Label7", Label, 280, 200, 121, 16, 13, Inherit, kRegular, kNoTab, "Описание: README.md"},
    {"Button1", Button, 200, 240, 65, 25, H, Inherit, kRegular, 0, "OK"},
});

}  // namespace

std::span<const PageRow> notebookPages() { return kPages; }
std::span<const ControlRow> windowButtons() { return kWindowButtons; }
std::span<const ControlRow> aboutControls() { return kAboutControls; }

QString qText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QWidget* buildControl(const ControlRow& row, QWidget* parent) {
  QWidget* widget = nullptr;
  const QString text = qText(row.text);
  switch (row.kind) {
    case Label: {
      auto* label = new QLabel(parent);
      // Plain text always: "<F1>" and "<Выполнить расчет>" are not markup.
      label->setTextFormat(Qt::PlainText);
      label->setText(text);
      widget = label;
      break;
    }
    case Edit: widget = new QLineEdit(parent); break;
    case Button: widget = new QPushButton(text, parent); break;
    case Picture: widget = new SvgPicture(text, parent); break;
    case Bevel: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::Box);
      frame->setFrameShadow(QFrame::Sunken);
      widget = frame;
      break;
    }
  }
  widget->setObjectName(qText(row.name));
  widget->setGeometry(row.left, row.top, row.width, row.height);
  if (row.fontHeight != kInheritFont || row.bold) {
    QFont font = row.fontHeight != kInheritFont ? designFont(row.fontHeight, row.bold) : parent->font();
    font.setBold(row.bold);
    widget->setFont(font);
  }
  setTextColour(widget, row.colour);
  if (row.kind == Label) widget->adjustSize();
  return widget;
}

QList<QWidget*> buildControls(std::span<const ControlRow> rows, QWidget* parent) {
  QList<std::pair<int, QWidget*>> focusable;
  for (const ControlRow& row : rows) {
    QWidget* widget = buildControl(row, parent);
    if (row.tabOrder != kNoTab) focusable.append({row.tabOrder, widget});
  }
  std::sort(focusable.begin(), focusable.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  QList<QWidget*> ordered;
  for (const auto& [order, widget] : focusable) ordered.append(widget);
  return ordered;
}

}  // namespace sorbalem::ui
