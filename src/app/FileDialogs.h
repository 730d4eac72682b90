#pragma once
// The program's file dialogs: its own kinds of file named in the Type column (the system
// knows none of them and would call them all "unknown"), and a name offered when saving.

#include <QFileIconProvider>
#include <QString>
#include <QStringList>

class QWidget;

namespace app {

class TFileKinds : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override;
};

// A file to write: the chosen path, or empty when cancelled. suggested is the name offered.
QString AskSaveFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                    const QString& suggested);
// An existing file to read: the chosen path, or empty when cancelled. The dialog opens in the
// first of folders and offers them all beside the system's places.
QString AskOpenFile(QWidget* parent, const QString& title, const QStringList& folders, const QString& filter);

}  // namespace app
