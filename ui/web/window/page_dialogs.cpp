#include "page_dialogs.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include "users_home.h"

namespace tavrilo {

namespace {

// A page's words past these would only make a dialog larger than the screen.
constexpr int kMaxShownCharacters = 2000;
constexpr int kMaxShownLines = 20;
// A longer run without a space gets places to break, so that it wraps.
constexpr int kLongestUnbrokenRun = 60;
constexpr QChar kZeroWidthSpace(0x200B);

// Only what fits on the screen, in lines that wrap.
QString Shown(const QString& text) {
  QString shown;
  int lines = 1;
  int run = 0;
  for (const QChar c : text.left(kMaxShownCharacters)) {
    if (c == QLatin1Char('\n') && ++lines > kMaxShownLines) break;
    run = c.isSpace() ? 0 : run + 1;
    if (run > kLongestUnbrokenRun) {
      shown += kZeroWidthSpace;
      run = 1;
    }
    shown += c;
  }
  return shown;
}

QFileDialog::FileMode FileModeFor(PageDialogs::Choice choice) {
  switch (choice) {
    case PageDialogs::Choice::Files:
      return QFileDialog::ExistingFiles;
    case PageDialogs::Choice::Folder:
      return QFileDialog::Directory;
    case PageDialogs::Choice::NewFile:
      return QFileDialog::AnyFile;
    case PageDialogs::Choice::OneFile:
      break;
  }
  return QFileDialog::ExistingFile;
}

}  // namespace

PageDialogs::PageDialogs(QObject* parent) : QObject(parent) {}

void PageDialogs::Alert(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, Shown(text), QMessageBox::Ok, owner_);
  box.setTextFormat(Qt::PlainText);
  Run(box);
}

bool PageDialogs::Confirm(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, Shown(text), QMessageBox::Ok | QMessageBox::Cancel, owner_);
  box.setTextFormat(Qt::PlainText);
  // QMessageBox finishes with the button pressed, not with Accepted.
  return Run(box) == QMessageBox::Ok;
}

std::optional<QString> PageDialogs::Prompt(const QString& title, const QString& text,
                                           const QString& suggestion) {
  QInputDialog dialog(owner_);
  dialog.setWindowTitle(title);
  // The dialog's label reads markup by default; it must show the page's
  // words as words, before it ever sees them.
  dialog.setLabelText(QString());
  if (QLabel* label = dialog.findChild<QLabel*>()) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(Shown(text));
  }
  dialog.setTextValue(suggestion);
  if (Run(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

QStringList PageDialogs::ChooseFiles(const QString& title, Choice choice, const QStringList& proposed) {
  QFileDialog dialog(owner_, title, proposed.isEmpty() ? UsersHome() : proposed.first());
  dialog.setFileMode(FileModeFor(choice));
  if (choice == Choice::Folder) dialog.setOption(QFileDialog::ShowDirsOnly);
  if (choice == Choice::NewFile) dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (Run(dialog) != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

void PageDialogs::EndAll() {
  ended_ = true;
  emit ending();
}

int PageDialogs::Run(QDialog& dialog) {
  if (ended_) return QDialog::Rejected;
  ++waiting_;
  QEventLoop loop;
  connect(&dialog, &QDialog::finished, &loop, &QEventLoop::exit);
  connect(this, &PageDialogs::ending, &loop, [&loop] { loop.exit(QDialog::Rejected); });
  connect(this, &PageDialogs::ending, &dialog, &QWidget::hide);
  dialog.setWindowModality(Qt::NonModal);
  dialog.show();
  const int result = ended_ ? int(QDialog::Rejected) : loop.exec();
  dialog.hide();
  --waiting_;
  if (ended_ && waiting_ == 0) emit allReturned();
  return ended_ ? int(QDialog::Rejected) : result;
}

}  // namespace tavrilo
