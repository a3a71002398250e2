#include "fuzztargets.h"

#include "core/error.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/surfacesfile.h"

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace pluvex::fuzz {

namespace {

// A message quotes the file's text shortened and escaped: it stays short and holds nothing
// that a terminal would act on.
void checkMessage(const QString &message)
{
    check(message.size() < 1000);
    for (const QChar c : message)
        check(c.unicode() >= 0x20 && c.unicode() != 0x7F);
}

QString general(double value)
{
    return formatGeneral(value, QLatin1Char('.'));
}

// What was read is a catchment, and written back it reads as the same surfaces, as far as GBK
// holds their names.
void checkSurfaces(const QList<Surface> &surfaces)
{
    const Catchment catchment = catchmentOf(surfaces);
    check(catchment.area >= MinArea && catchment.area <= MaxArea);
    check(catchment.coefficient >= 0 && catchment.coefficient <= 1);
    // Written back, a row can only grow past the bound of a line by its doubled quotes, and the
    // sum of areas past its bound by their rounding to 15 digits.
    const QByteArray written = surfacesCsv(surfaces);
    QList<Surface> again;
    try {
        again = readSurfaces(written, QStringLiteral("again.csv"));
    } catch (const Error &) {
        qsizetype longest = 0;
        for (const QByteArray &line : written.split('\n'))
            longest = std::max(longest, line.size());
        check(longest > MaxSurfaceLineBytes || catchment.area > MaxArea * (1 - 1e-12));
        return;
    }
    check(again.size() == surfaces.size());
    for (qsizetype i = 0; i < surfaces.size(); ++i) {
        const Surface &surface = surfaces.at(i);
        check(!surface.name.isEmpty());
        check(surface.area >= MinArea && surface.area <= MaxArea);
        check(surface.coefficient >= 0 && surface.coefficient <= 1);
        if (decodeGbk(encodeGbk(surface.name)) == surface.name)
            check(again.at(i).name == surface.name);
        check(general(again.at(i).area) == general(surface.area));
        check(general(again.at(i).coefficient) == general(surface.coefficient));
    }
}

} // namespace

void surfacesFile(const uint8_t *data, std::size_t size)
{
    QList<Surface> surfaces;
    try {
        surfaces = readSurfaces(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)),
                                QStringLiteral("surfaces.csv"));
    } catch (const Error &error) {
        checkMessage(error.message());
        return;
    }
    checkSurfaces(surfaces);
}

} // namespace pluvex::fuzz

#ifdef PLUVEX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    pluvex::fuzz::surfacesFile(data, size);
    return 0;
}
#endif
