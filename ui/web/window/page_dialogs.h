#pragma once

// The dialogs a page may ask for: alerts, confirmations, prompts and file
// choosers. None is modal, so the web window's close box answers whatever a
// page keeps asking; the call still waits for the user, in an event loop of
// its own. Ending them (the window is going) closes every open one at once
// and refuses the page any more.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

namespace tavrilo {

class PageDialogs : public QObject {
  Q_OBJECT

 public:
  explicit PageDialogs(QObject* parent = nullptr);

  // The window the dialogs stand over; they go with it.
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void Alert(const QString& title, const QString& text);
  bool Confirm(const QString& title, const QString& text);
  std::optional<QString> Prompt(const QString& title, const QString& text, const QString& suggestion);
  enum class Choice { OneFile, Files, Folder, NewFile };
  QStringList ChooseFiles(const QString& title, Choice choice, const QStringList& proposed);

  void EndAll();
  // Whether a dialog's call is still on the stack; the owner must outlive it.
  bool waiting() const { return waiting_ > 0; }

 signals:
  // After EndAll, once the last waiting call has returned.
  void allReturned();
  void ending();

 private:
  // The dialog's result; Rejected when ended or refused.
  int Run(QDialog& dialog);

  QWidget* owner_ = nullptr;
  bool ended_ = false;
  int waiting_ = 0;
};

}  // namespace tavrilo
