#pragma once

#include <QRgb>
#include <QString>

namespace pluvex {

// The GDI pen styles that both metafile formats share.
enum class MetafilePenStyle : quint16 { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

// A GDI pen: colour, width in logical units and style.
struct MetafilePen
{
    QRgb color = 0;
    int width = 1;
    MetafilePenStyle style = MetafilePenStyle::Solid;

    bool operator==(const MetafilePen &) const = default;
};

// A GDI brush: solid in a colour, or null (no fill).
struct MetafileBrush
{
    QRgb color = 0;
    bool isNull = true;

    bool operator==(const MetafileBrush &) const = default;
};

// A GDI logical font. `height` is the character height in logical units (em size, written
// negative), `escapement` the baseline's angle in tenths of a degree counter-clockwise from the
// x axis, `weight` on the 100 (thin) to 900 (black) scale that GDI and QFont share.
struct MetafileFont
{
    QString family;
    int height = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false;

    bool operator==(const MetafileFont &) const = default;
};

} // namespace pluvex
