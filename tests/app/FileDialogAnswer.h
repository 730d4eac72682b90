#pragma once
// Answers the next file dialog with a path, as a user picking that file would.

#include <QDialog>
#include <QFileDialog>
#include <QString>
#include <gtest/gtest.h>

#include "AppFixture.h"

namespace apptest {

inline void AnswerFileDialog(const QString& path) {
  OnNextModal([path](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(d, nullptr);
    d->selectFile(path);
    static_cast<QDialog*>(d)->accept();
  });
}

}  // namespace apptest
