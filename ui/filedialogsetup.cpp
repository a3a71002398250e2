#include "filedialogsetup.h"

#include "core/platform.h"

namespace pluvex {

QFileDialog *setUpFileDialog(QFileDialog *dialog, const char *name, QFileDialog::AcceptMode mode,
                             const QStringList &filters)
{
    dialog->setObjectName(QLatin1String(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog, !usesNativeFileDialogs());
    dialog->setAcceptMode(mode);
    dialog->setNameFilters(filters);
    return dialog;
}

} // namespace pluvex
