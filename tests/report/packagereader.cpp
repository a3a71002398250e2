#include "packagereader.h"

#include <zip.h>

QByteArray readPackagePart(const QByteArray &package, const QString &name)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return QByteArray();
    }
    QByteArray bytes;
    zip_stat_t stat;
    const QByteArray utf8Name = name.toUtf8();
    if (zip_stat(archive, utf8Name.constData(), 0, &stat) == 0) {
        if (zip_file_t *file = zip_fopen(archive, utf8Name.constData(), 0)) {
            bytes.resize(qsizetype(stat.size));
            if (zip_fread(file, bytes.data(), stat.size) != zip_int64_t(stat.size))
                bytes.clear();
            zip_fclose(file);
        }
    }
    zip_close(archive);
    return bytes;
}
