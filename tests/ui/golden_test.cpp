// The windows as pictures, held against reviewed PNGs in tests/ui/golden/:
// every notebook page empty and calculated, the About box and the three
// boxes. What the other window tests read back from the widgets comes from
// the same control tables they check; a picture does not, so a position, a
// size, a caption, a colour or a font height that changes shows here.
//
// The pictures are taken on Qt's offscreen platform at scale 1 with the
// Fusion style, its own light palette and a font configuration of the
// test's own (golden_fonts.conf: Liberation Sans, DejaVu Sans for what it
// lacks, antialiased with slight hinting as Debian's desktop has it), so the
// desktop's theme, fonts and locale play no part. They are compared exactly.
//
// SORBALEM_UPDATE_GOLDEN=1 writes the pictures taken as the new golden ones
// (scripts/update-golden.sh). On a mismatch the picture taken and a diff
// (differing pixels red over a faded copy of the golden one) are written to
// SORBALEM_GOLDEN_OUT and their paths printed.

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/control_table.h"
#include "example_inputs.h"
#include "ui/about_box.h"
#include "ui/desktop.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "window_under_test.h"

using namespace sorbalem;
using namespace sorbalem::ui;

namespace {

// A pixel differs when one of its channels differs by more than this; a
// picture fails when more than kDifferingPixels pixels differ. Both 0: the
// pictures were byte-identical across runs and the dev, ci, soft and asan
// builds.
constexpr int kChannelTolerance = 0;
constexpr int kDifferingPixels = 0;

QString environmentPath(const char* name) {
  const QString value = qEnvironmentVariable(name);
  if (value.isEmpty()) qFatal("%s is not set (the test's CMake entry sets it)", name);
  return value;
}

// As an 8-bit palette image when it has at most 256 colours, which keeps the
// PNG small; else as it is. Either way lossless.
QImage compact(const QImage& picture) {
  QList<QRgb> table;
  QHash<QRgb, uchar> index;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      if (index.contains(line[x])) continue;
      if (table.size() == 256) return picture;
      index.insert(line[x], static_cast<uchar>(table.size()));
      table.append(line[x]);
    }
  }
  QImage indexed(picture.size(), QImage::Format_Indexed8);
  indexed.setColorTable(table);
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < picture.width(); ++x) out[x] = index.value(line[x]);
  }
  return indexed;
}

// Differing pixels red, the rest a faded grey copy of `expected`; over the
// larger of the two sizes, the part only one of them has red too.
QImage diffImage(const QImage& expected, const QImage& actual) {
  const QSize size = expected.size().expandedTo(actual.size());
  QImage diff(size, QImage::Format_RGB32);
  diff.fill(Qt::red);
  const QRect common = QRect(QPoint(0, 0), expected.size()) & QRect(QPoint(0, 0), actual.size());
  for (int y = common.top(); y <= common.bottom(); ++y)
    for (int x = common.left(); x <= common.right(); ++x) {
      const QRgb e = expected.pixel(x, y), a = actual.pixel(x, y);
      const int grey = 160 + qGray(e) * 95 / 255;
      if (e == a) diff.setPixel(x, y, qRgb(grey, grey, grey));
    }
  return diff;
}

struct Difference {
  int pixels = 0;
  int largestChannel = 0;
};

Difference compare(const QImage& expected, const QImage& actual) {
  Difference d;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb e = expected.pixel(x, y), a = actual.pixel(x, y);
      const int channel = std::max(
          {std::abs(qRed(e) - qRed(a)), std::abs(qGreen(e) - qGreen(a)), std::abs(qBlue(e) - qBlue(a))});
      d.largestChannel = std::max(d.largestChannel, channel);
      if (channel > kChannelTolerance) ++d.pixels;
    }
  return d;
}

// Holds `widget`'s picture against the golden one called `name`.
void checkPicture(QWidget* widget, const QString& name) {
  const QImage actual = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString golden = QDir(environmentPath("SORBALEM_GOLDEN_DIR")).filePath(name + ".png");
  if (qEnvironmentVariable("SORBALEM_UPDATE_GOLDEN") == QStringLiteral("1")) {
    QVERIFY2(compact(actual).save(golden, "PNG", 0), qPrintable(golden));  // 0: smallest file
    qInfo("wrote %s", qPrintable(golden));
    return;
  }
  const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
  QString problem;
  if (expected.isNull()) {
    problem = QStringLiteral("no golden picture %1 (SORBALEM_UPDATE_GOLDEN=1 makes it)").arg(golden);
  } else if (expected.size() != actual.size()) {
    problem = QStringLiteral("%1: %2 × %3 taken, %4 × %5 golden")
                  .arg(name)
                  .arg(actual.width())
                  .arg(actual.height())
                  .arg(expected.width())
                  .arg(expected.height());
  } else if (const Difference d = compare(expected, actual); d.pixels > kDifferingPixels) {
    problem = QStringLiteral("%1: %2 pixels differ, by up to %3 in a channel")
                  .arg(name)
                  .arg(d.pixels)
                  .arg(d.largestChannel);
  }
  if (problem.isEmpty()) return;
  const QDir out(environmentPath("SORBALEM_GOLDEN_OUT"));
  QDir().mkpath(out.path());
  const QString actualPath = out.filePath(name + ".actual.png");
  const QString diffPath = out.filePath(name + ".diff.png");
  actual.save(actualPath);
  if (!expected.isNull()) diffImage(expected, actual).save(diffPath);
  QFAIL(
      qPrintable(problem + QStringLiteral("\n   taken: %1\n   diff:  %2\n   golden: %3")
                               .arg(actualPath, expected.isNull() ? QStringLiteral("-") : diffPath, golden)));
}

const char* const kPageNames[] = {"inductance",   "single-layer-coil", "multi-layer-coil",
                                  "toroid-turns", "toroid-inductance", "tuning-capacitor"};

}  // namespace

class GoldenTest : public QObject, WindowUnderTest {
  Q_OBJECT

 private:
  void setField(Control field, const QString& text) {
    static_cast<QLineEdit*>(window_->widget(field))->setText(text);
  }
  // A click without the mouse: no pointer left hovering over a control.
  void press(Control button) { static_cast<QPushButton*>(window_->widget(button))->click(); }

  // The box `action` opens, held against the golden picture while it is open.
  void checkBox(const std::function<void()>& action, const QString& objectName, const QString& name) {
    bool checked = false;
    const QList<SeenBox> boxes = answerBoxes(action, CloseBy::Enter, [&](QWidget* box) {
      QCOMPARE(box->objectName(), objectName);
      checkPicture(box, name);
      checked = true;
    });
    QCOMPARE(boxes.size(), 1);
    QVERIFY(checked);
  }

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // A steady cursor in the focused field, whenever the picture is taken.
    QApplication::setCursorFlashTime(0);
    // The switch of the precise lines as a new user has it (XDG_CONFIG_HOME is the test's own).
    QSettings(QStringLiteral("sorbalem"), QStringLiteral("sorbalem")).clear();
    // The font the pictures were made with, or nothing to compare.
    substituteDesignFont();
    QCOMPARE(QFontInfo(designFont(13)).family(), QStringLiteral("Liberation Sans"));
    // Only this run's mismatches in the folder for them.
    QDir(environmentPath("SORBALEM_GOLDEN_OUT")).removeRecursively();
  }

  void init() {
    openWindow(true);
  }

  void cleanup() {
    closeWindow();
  }

  void pages_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("calculated");
    for (int page = 0; page < 6; ++page)
      for (bool calculated : {false, true}) {
        const QString name = QStringLiteral("page%1-%2%3")
                                 .arg(page + 1)
                                 .arg(kPageNames[page], calculated ? "-calculated" : "");
        QTest::newRow(qPrintable(name)) << page << calculated;
      }
  }
  // The whole window with the page in front: its tab, the window's buttons
  // and every control of the page; calculated with the help topics' examples.
  void pages() {
    QFETCH(int, page);
    QFETCH(bool, calculated);
    if (calculated) {
      for (const auto& [field, text] : kExampleInputs) setField(field, text);
      for (Control button : kCalculateButtons) press(button);
    }
    window_->notebook()->setCurrentIndex(page);
    window_->notebook()->tabBar()->setFocus();
    checkPicture(window_.get(), QString::fromUtf8(QTest::currentDataTag()));
  }

  void aboutBox() {
    checkBox([&] { press(Control::Button11); }, QStringLiteral("Form2"), QStringLiteral("about"));
  }

  void boxes_data() {
    QTest::addColumn<QStringList>("fields");  // name, text, name, text...
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("objectName");
    QTest::newRow("error-box") << QStringList{"Edit1", "abc"} << 0 << static_cast<int>(Control::Button1)
                               << "ErrorBox";
    QTest::newRow("missing-input-box")
        << QStringList{} << 0 << static_cast<int>(Control::Button1) << "MissingInputBox";
    QTest::newRow("math-error-box") << QStringList{"Edit3", "-10", "Edit4", "20", "Edit5", "30"} << 1
                                    << static_cast<int>(Control::Button6) << "MathErrorBox";
  }
  void boxes() {
    QFETCH(QStringList, fields);
    QFETCH(int, page);
    QFETCH(int, button);
    QFETCH(QString, objectName);
    window_->notebook()->setCurrentIndex(page);
    for (qsizetype i = 0; i < fields.size(); i += 2) edit(fields[i])->setText(fields[i + 1]);
    checkBox([&] { press(static_cast<Control>(button)); }, objectName,
             QString::fromUtf8(QTest::currentDataTag()));
  }
};

QTEST_MAIN(GoldenTest)
#include "golden_test.moc"
