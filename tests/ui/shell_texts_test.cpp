// The texts the application derives by rule: title, file name, the error
// box's full stop, the decimal separator and where help topics are found.

#include <QLocale>
#include <QTest>

#include "core/event_runner.h"
#include "ui/help_viewer.h"
#include "ui/shell_texts.h"

using namespace sorbalem::ui;

class ShellTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void titleAndFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("windows path") << "C:\\Tools\\TANK.EXE" << "Tank" << "TANK.EXE";
    QTest::newRow("first letter kept") << "/usr/bin/sorbalem" << "sorbalem" << "sorbalem";
    QTest::newRow("cut at first dot") << "/opt/x/Sorbalem.App.bin" << "Sorbalem" << "Sorbalem.App.bin";
    QTest::newRow("dot in a folder") << "/home/a.b/CALC" << "Calc" << "CALC";
    QTest::newRow("both separators") << "D:\\x/y\\Z/ПРОГРАММА.EXE" << "Программа" << "ПРОГРАММА.EXE";
    QTest::newRow("no folder") << "RUN.BAT" << "Run" << "RUN.BAT";
    QTest::newRow("starts with dot") << "/bin/.HIDDEN" << "" << ".HIDDEN";
  }
  void titleAndFileName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QCOMPARE(applicationTitle(path), title);
    QCOMPARE(programFileName(path), fileName);
  }

  void errorBoxFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("division") << "Floating point division by zero" << "Floating point division by zero.";
    QTest::newRow("conversion") << "'abc' is not a valid floating point value"
                                << "'abc' is not a valid floating point value.";
    QTest::newRow("ends in a stop") << "Done." << "Done.";
    QTest::newRow("ends in a blank") << "Done " << "Done ";
    QTest::newRow("ends in !") << "Wait!" << "Wait!";
    QTest::newRow("ends in a comma") << "a," << "a,";
    QTest::newRow("ends in a hyphen") << "a-" << "a-";
    QTest::newRow("ends in a slash, above the stop") << "a/" << "a/.";
    QTest::newRow("ends in a quote") << "'x'" << "'x'";
    QTest::newRow("Cyrillic") << "Ошибка" << "Ошибка.";
    QTest::newRow("empty") << "" << "";
  }
  void errorBoxFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(sorbalem::errorBoxText(message.toStdString())), shown);
  }

  void decimalSeparatorFromLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("C") << QLocale::c() << ".";
    QTest::newRow("ru_RU") << QLocale(QStringLiteral("ru_RU")) << ",";
    QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")) << ",";
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << ".";
    QTest::newRow("ar_EG, two bytes in UTF-8") << QLocale(QStringLiteral("ar_EG")) << "\u066B";
  }
  void decimalSeparatorFromLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QCOMPARE(QString::fromStdString(decimalSeparator(locale)), separator);
  }

  void helpTopics_data() {
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("resource");
    QTest::newRow("the name given at start-up") << "I:\\sorbalem\\SORBALEM.HLP" << 4 << ":/help/context-4.html";
    QTest::newRow("any folder, any case") << "/usr/share/sorbalem.hlp" << 1 << ":/help/context-1.html";
    QTest::newRow("last topic") << "SORBALEM.HLP" << 6 << ":/help/context-6.html";
    QTest::newRow("no such topic") << "SORBALEM.HLP" << 7 << "";
    QTest::newRow("another help file") << "I:\\other\\OTHER.HLP" << 1 << "";
  }
  void helpTopics() {
    QFETCH(QString, helpFile);
    QFETCH(int, context);
    QFETCH(QString, resource);
    QCOMPARE(HelpViewer::topicResource(helpFile, context), resource);
  }
};

QTEST_MAIN(ShellTextsTest)
#include "shell_texts_test.moc"
