#pragma once

#include <QString>

namespace pluvex {

// One text per file, however its path is spelled: the device and inode where the file exists
// (on Windows its canonical path), otherwise the resolved folder and the name. Two paths name
// the same file when their identities are equal.
QString fileIdentity(const QString &path);

// The identity of the file behind standard input, or an empty text when it is no file.
QString standardInputIdentity();

} // namespace pluvex
