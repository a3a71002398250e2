#pragma once

#include <QFileDialog>

namespace pluvex {

// Names a kept file dialog of the window and sets its mode and types; the dialog is the
// system's own where the platform wants it.
QFileDialog *setUpFileDialog(QFileDialog *dialog, const char *name, QFileDialog::AcceptMode mode,
                             const QStringList &filters);

} // namespace pluvex
