/*
 * Sets up Qt's file dialogs for saving and opening, with TFileKinds supplying the names of the
 * file types. Both functions end in Ask, which runs the dialog and returns one path, or an empty
 * string when there is none.
 */
#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace app {

// Only real files are matched, by their last suffix in any case; a folder named "old.ovg" keeps
// the system's description, as do other suffixes.
QString TFileKinds::type(const QFileInfo& info) const {
  if (info.isFile()) {
    const QString suffix = info.suffix().toLower();
    if (suffix == "ovg") return "Ordavin Saved Game";
    if (suffix == "ovl") return "Ordavin Order Log";
    if (suffix == "pbm") return "Ordavin PBEM File";
    if (suffix == "scn") return "Ordavin Scenario";
    if (suffix == "set") return "Ordavin Symbol Set";
    if (suffix == "battle") return "Battle Source";
  }
  return QFileIconProvider::type(info);
}

namespace {

QString Ask(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

QString AskSaveFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                    const QString& suggested) {
  // Declared first: the dialog must not outlive the names it shows.
  TFileKinds kinds;
  QFileDialog dialog(parent, title, folder, filter);
  dialog.setIconProvider(&kinds);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (!suggested.isEmpty()) dialog.selectFile(suggested);
  return Ask(dialog);
}

QString AskOpenFile(QWidget* parent, const QString& title, const QStringList& folders, const QString& filter) {
  TFileKinds kinds;
  // value(0) gives an empty string for an empty list, where front() would not be allowed.
  QFileDialog dialog(parent, title, folders.value(0), filter);
  dialog.setIconProvider(&kinds);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (folders.size() > 1) {
    // The dialogs share their places: each folder is offered once, in the order given, and
    // folders that have gone since are not offered.
    QList<QUrl> places = dialog.sidebarUrls();
    // Only places with a local path that is no longer a folder are dropped; others, such as remote
    // ones, stay.
    places.removeIf([](const QUrl& place) {
      return place.isLocalFile() && !place.toLocalFile().isEmpty() && !QFileInfo(place.toLocalFile()).isDir();
    });
    // Removing first moves a folder that is already among the places to the end instead of showing
    // it twice.
    for (const QString& folder : folders) places.removeAll(QUrl::fromLocalFile(folder));
    for (const QString& folder : folders) places << QUrl::fromLocalFile(folder);
    dialog.setSidebarUrls(places);
  }
  return Ask(dialog);
}

}  // namespace app
