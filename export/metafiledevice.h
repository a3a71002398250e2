#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;

namespace pluvex {

class MetafilePaintEngine;

enum class MetafileFormat { Emf, Wmf };

// A paint device that records drawing as an EMF or WMF metafile of `size` pixels at 96 dpi
// and writes the file to `output` when painting ends. The records use finer logical units than
// pixels (unitsPerPixel()), so curves and glyph outlines keep their shape. Format, size and
// output are fixed at construction, so nothing can change while a painter is active.
// QPainter::begin() fails when the output cannot be opened for writing or the picture is too
// large for the format, QPainter::end() when it cannot be written; errorString() then says why.
class MetafileDevice : public QPaintDevice
{
public:
    MetafileDevice(MetafileFormat format, QSize size, QIODevice *output);
    ~MetafileDevice() override;

    MetafileFormat format() const { return m_format; }
    QSize size() const { return m_size; }
    QIODevice *output() const { return m_output; }
    // Logical units per pixel in the records: 16, or fewer where WMF's 16-bit coordinates
    // would not reach across the picture; 0 when not even whole pixels fit.
    int unitsPerPixel() const;
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString &text) { m_errorString = text; }

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    MetafileFormat m_format;
    QSize m_size;
    QIODevice *m_output;
    QString m_errorString;
    std::unique_ptr<MetafilePaintEngine> m_engine;
};

} // namespace pluvex
