#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdio>
#include <optional>

namespace pluvex {

// Writes the bytes to the stream as they are and flushes it; on failure returns the system's
// reason. Text for the user goes through writeStreamText (platform.h) instead.
std::optional<QString> writeStreamBytes(std::FILE *stream, QByteArrayView bytes);

} // namespace pluvex
