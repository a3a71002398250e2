/*
 * Turns rainfall input from a file, standard input or memory into a RainfallSeries. The file and
 * standard input differ only in how they open and how they word an error; both then go through
 * readAll, which feeds one RainfallReader until the input ends and calls finish last.
 */
#include "inputfile.h"

#include "error.h"
#include "platform.h"
#include "rainfallreader.h"

#include <QFile>

#include <cstdio>
#include <functional>

namespace pluvex {

namespace {

// Reads the device to its end in pieces; a read error throws `failure` with the reason.
RainfallSeries readAll(QIODevice &device, const std::function<FileError(const QString &)> &failure)
{
    RainfallReader reader;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        // The buffer starts uninitialised and is reused, so only the first `count` bytes of each
        // piece are valid.
        const qint64 count = device.read(buffer.data(), buffer.size());
        if (count < 0)
            throw failure(device.errorString());
        if (count == 0)
            break;
        reader.feed(QByteArrayView(buffer.constData(), count));
    }
    return reader.finish();
}

} // namespace

RainfallSeries readRainfallFile(const QString &path)
{
    // Holds `path` by reference, which is sound because the lambda is used only during this call.
    const auto failure = [&path](const QString &reason) { return FileError(FileAction::Open, path, reason); };
    if (namesUndecodableFile(path))
        throw FileError::nameNotText(FileAction::Open, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw failure(file.errorString());
    return readAll(file, failure);
}

RainfallSeries readRainfallStandardInput()
{
    const auto failure = [](const QString &reason) { return FileError(FileAction::ReadStandardInput, QString(), reason); };
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw failure(in.errorString());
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
    // Each value becomes one line, so a value must not contain a line break itself.
    return RainfallSeries::fromUtf8Lines(values.join(QLatin1Char('\n')).toUtf8());
}

} // namespace pluvex
