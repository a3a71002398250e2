/*
 * Builds a zip archive in memory with libzip and returns its bytes. The parts are added to an
 * archive opened over a growable buffer source, zip_close writes the archive into that buffer, and
 * readSource copies it out. Failures end in an Error that carries libzip's reason.
 */
#include "reportpackage.h"

#include "core/error.h"

#include <zip.h>

#include <cstdio>
#include <memory>

namespace pluvex {

namespace {

QString zipFailedMessage(const char *reason)
{
    return QStringLiteral("无法生成报告文档：%1").arg(QString::fromUtf8(reason));
}

struct SourceDeleter
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
using SourcePointer = std::unique_ptr<zip_source_t, SourceDeleter>;

// Reads the whole of a closed in-memory zip source.
QByteArray readSource(zip_source_t *source)
{
    if (zip_source_open(source) < 0)
        throw Error(zipFailedMessage(zip_error_strerror(zip_source_error(source))));
    QByteArray bytes;
    if (zip_source_seek(source, 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(source);
        if (size >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0) {
            bytes.resize(qsizetype(size));
            if (zip_source_read(source, bytes.data(), zip_uint64_t(size)) != size)
                bytes.clear();
        }
    }
    zip_source_close(source);
    // A failed seek or a short read leaves bytes empty, so this one test covers them all.
    if (bytes.isEmpty())
        throw Error(zipFailedMessage(zip_error_strerror(zip_source_error(source))));
    return bytes;
}

} // namespace

QByteArray zipPackage(const QList<PackagePart> &parts)
{
    zip_error_t error;
    zip_error_init(&error);
    SourcePointer buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        throw Error(zipFailedMessage(zip_error_strerror(&error)));
    // If opening fails, the source still belongs to buffer, which frees it.
    zip_t *archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        const QString message = zipFailedMessage(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw Error(message);
    }
    // The archive takes a reference; the buffer must outlive zip_close to be read back.
    zip_source_keep(buffer.get());

    for (const PackagePart &part : parts) {
        // The final 0 leaves the bytes with the caller, uncopied. They are read as late as
        // zip_close, so parts must stay unchanged until then.
        zip_source_t *data = zip_source_buffer(archive, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
        if (!data || zip_file_add(archive, part.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            // A source that was not added is still owned here.
            zip_source_free(data);
            const QString message = zipFailedMessage(zip_strerror(archive));
            zip_discard(archive);
            throw Error(message);
        }
    }
    if (zip_close(archive) < 0) {
        // The message is copied first, because zip_discard frees the archive that holds it.
        const QString message = zipFailedMessage(zip_strerror(archive));
        zip_discard(archive);
        throw Error(message);
    }
    return readSource(buffer.get());
}

} // namespace pluvex
