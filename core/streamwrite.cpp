#include "streamwrite.h"

#include <QtGlobal>

#include <cerrno>

namespace pluvex {

std::optional<QString> writeStreamBytes(std::FILE *stream, QByteArrayView bytes)
{
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size());
    if (std::fflush(stream) == 0 && written)
        return std::nullopt;
    const int error = errno;
    std::clearerr(stream);
    return qt_error_string(error);
}

} // namespace pluvex
