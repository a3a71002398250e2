#include "inputfile.h"

#include "error.h"
#include "rainfallreader.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace pluvex {

namespace {

// Reads the device to its end in pieces; a read error throws `failure` followed by the reason.
RainfallSeries readAll(QIODevice &device, const QString &failure)
{
    RainfallReader reader;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 count = device.read(buffer.data(), buffer.size());
        if (count < 0)
            throw Error(failure + device.errorString());
        if (count == 0)
            break;
        reader.feed(QByteArrayView(buffer.constData(), count));
    }
    return reader.finish();
}

} // namespace

RainfallSeries readRainfallFile(const QString &path)
{
    const QString failure = QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(failure + file.errorString());
    return readAll(file, failure);
}

RainfallSeries readRainfallStandardInput()
{
    const QString failure = QStringLiteral("Cannot read standard input. ");
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw Error(failure + in.errorString());
    return readAll(in, failure);
}

RainfallSeries rawListFromBytes(QByteArrayView bytes)
{
    RainfallReader reader;
    reader.feed(bytes);
    return reader.finish();
}

RainfallSeries rawListFromValues(const QStringList &values)
{
    return RainfallSeries::fromUtf8Lines(values.join(QLatin1Char('\n')).toUtf8());
}

} // namespace pluvex
