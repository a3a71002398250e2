#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pluvex {

// The input that writing `output` would replace: the first of `inputs` that is the same file,
// compared by the files' identities (fileIdentity), so also through "..", symbolic and hard
// links; "-" among the inputs is standard input. Nothing when `output` is none of them. Every
// save, of the command line and of the window, is checked by this before it asks or writes.
std::optional<QString> replacedInput(const QString &output, const QStringList &inputs);

} // namespace pluvex
