#include "inputfile.h"

#include "error.h"
#include "textlines.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace pluvex {

namespace {

QString decodeUtf16(const QByteArray &bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    // An odd last byte is half a character: it becomes U+FFFD, so the line shows it and
    // the calculation refuses it instead of losing it silently.
    return decoder.decode(bytes.sliced(2));
}

QString decodeText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = decoder.decode(bytes.sliced(3));
        if (decoder.hasError())
            throw Error(QStringLiteral("No mapping for the Unicode character exists in the target multi-byte code page"));
        return text;
    }
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes, QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes, QStringConverter::Utf16BE);

    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gbk("GBK", QStringConverter::Flag::Stateless);
    if (gbk.isValid())
        return gbk.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QStringList decodeRainfallText(const QByteArray &bytes)
{
    const QString text = decodeText(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}

namespace {

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return bytes;
}

} // namespace

QStringList readRainfallFile(const QString &path)
{
    return decodeRainfallText(readWholeFile(path));
}

RainfallList rawListFromBytes(QByteArray bytes)
{
    // Valid UTF-8, with or without its mark, is the list's own text: no decoding, no copy.
    if (bytes.startsWith("\xEF\xBB\xBF") && QByteArrayView(bytes).sliced(3).isValidUtf8())
        return RainfallList::fromUtf8Lines(std::move(bytes.remove(0, 3)));
    if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF") && !bytes.startsWith("\xEF\xBB\xBF")
        && QByteArrayView(bytes).isValidUtf8())
        return RainfallList::fromUtf8Lines(std::move(bytes));
    return RainfallList::fromUtf8Lines(decodeText(bytes).toUtf8());
}

RainfallList readRainfallList(const QString &path)
{
    return rawListFromBytes(readWholeFile(path));
}

RainfallList rawListFromLines(const QStringList &lines)
{
    return RainfallList::fromUtf8Lines(lines.join(QLatin1Char('\n')).toUtf8());
}

} // namespace pluvex
