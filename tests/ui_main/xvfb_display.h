#pragma once

#include <QProcess>
#include <QString>

namespace tavrilo::testing {

// An X server of the test's own on the first free display of :41..:49,
// stopped again when the object goes.
class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool isRunning() const { return !name_.isEmpty(); }
  const QString& name() const { return name_; }  // ":41"

 private:
  QProcess server_;
  QString name_;
};

// Runs an X client tool on the display to its end; returns its output, or
// a null string when it failed.
QString RunOnDisplay(const XvfbDisplay& display, const QString& program, const QStringList& arguments,
                     int timeoutMs = 10000);

}  // namespace tavrilo::testing
