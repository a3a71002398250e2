#include "inputfiles.h"

#include "uitexts.h"

#include "core/replacedinput.h"

#include <QDir>
#include <QHash>

namespace pluvex::inputfiles {

namespace {

QHash<const void *, QStringList> &held()
{
    static QHash<const void *, QStringList> files;
    return files;
}

} // namespace

void set(const void *holder, const QStringList &files)
{
    held().insert(holder, files);
}

void clear(const void *holder)
{
    held().remove(holder);
}

QString refusal(const QString &path)
{
    QStringList inputs;
    for (const QStringList &files : std::as_const(held()))
        inputs += files;
    if (const std::optional<QString> input = replacedInput(path, inputs))
        return texts::outputIsInput.arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(*input));
    return QString();
}

} // namespace pluvex::inputfiles
