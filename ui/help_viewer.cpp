#include "ui/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "core/control_table.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/message_boxes.h"
#include "ui/shell_texts.h"
#include "ui/window_placement.h"

namespace sorbalem::ui {

namespace {
constexpr char kHelpContextProperty[] = "helpContext";
}

void setHelpContext(QWidget* widget, int context) { widget->setProperty(kHelpContextProperty, context); }

int helpContextFor(const QWidget* focus) {
  for (const QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
    const int context = w->property(kHelpContextProperty).toInt();
    if (context != 0) return context;
    if (w->isWindow()) break;
  }
  return 0;
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(uiText(shell_texts::kHelpCaption));
  // The program ends with its main window, whether help is open or not.
  setAttribute(Qt::WA_QuitOnClose, false);
  browser_->setOpenLinks(true);
  // Help is read at length: the desktop's own text font, not the windows' small one.
  setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));

  // The way about a help file: back, forward and away, as in any viewer.
  auto* tools = new QToolBar(this);
  tools->setObjectName(QStringLiteral("HelpTools"));
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction* back = tools->addAction(uiText(shell_texts::kBack), browser_, &QTextBrowser::backward);
  back->setObjectName(QStringLiteral("HelpBack"));
  back->setShortcut(QKeySequence::Back);
  back->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  QAction* forward = tools->addAction(uiText(shell_texts::kForward), browser_, &QTextBrowser::forward);
  forward->setObjectName(QStringLiteral("HelpForward"));
  forward->setShortcut(QKeySequence::Forward);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  QAction* close = tools->addAction(uiText(shell_texts::kClose), this, &QWidget::close);
  close->setObjectName(QStringLiteral("HelpClose"));
  close->setShortcut(Qt::Key_Escape);
  // The caption names the topic in front.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString topic = browser_->documentTitle();
    setWindowTitle(topic.isEmpty() ? uiText(shell_texts::kHelpCaption)
                                   : uiText(shell_texts::kHelpTopicCaption).arg(topic));
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(tools);
  layout->addWidget(browser_);
  resize(560, 460);
}

QString HelpViewer::topicResource(const QString& helpFile, int context) {
  const QString shipped = programFileName(qText(kHelpFile));
  if (programFileName(helpFile).compare(shipped, Qt::CaseInsensitive) != 0) return {};
  // Topics in other languages than Russian sit in a folder named by its code.
  const QString folder = interfaceLanguage() == Language::Russian
                             ? QString()
                             : qText(languageCode(interfaceLanguage())) + QLatin1Char('/');
  const QString resource = QStringLiteral(":/help/%1context-%2.html").arg(folder).arg(context);
  return QFile::exists(resource) ? resource : QString();
}

QString HelpViewer::currentSource() const { return browser_->source().toString(); }

void HelpViewer::showContext(const QString& helpFile, int context) {
  const QString resource = topicResource(helpFile, context);
  if (resource.isEmpty()) {
    browser_->setSource(QUrl());
    browser_->setPlainText(uiText(shell_texts::kHelpMissing).arg(helpFile).arg(context));
    setWindowTitle(uiText(shell_texts::kHelpCaption));
  } else {
    browser_->setSource(QUrl(QStringLiteral("qrc") + resource));
  }
  if (!placed_) {
    // The first time in the middle of the screen the program is on, and
    // smaller where the screen is too small for it, frame included (the
    // window's own frame is not known yet: its owner's stands in); after
    // that wherever the user has put it.
    placed_ = true;
    const QRect available = screenForBoxes()->availableGeometry();
    const QWidget* owner = boxOwner();
    const QMargins frame = owner != nullptr && owner != this ? frameMargins(owner) : QMargins();
    resize(size().boundedTo(available.size().shrunkBy(frame)));
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(available.center());
    move(openingPlace(outer, available));
  }
  show();
  raise();
  activateWindow();
  emit contextShown(context);
}

HelpDesk::HelpDesk() { qApp->installEventFilter(this); }

HelpDesk::~HelpDesk() { qApp->removeEventFilter(this); }

HelpViewer& HelpDesk::viewer() {
  if (!viewer_) viewer_ = std::make_unique<HelpViewer>();
  return *viewer_;
}

void HelpDesk::requestHelp(const QWidget* focus) {
  if (const int context = helpContextFor(focus); context != 0) viewer().showContext(helpFile_, context);
}

bool HelpDesk::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    // A key goes first to the focused control; taking F1 there means it is
    // answered once, from that control, however far the event would travel.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      requestHelp(static_cast<QWidget*>(watched));
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sorbalem::ui
