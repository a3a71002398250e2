#pragma once

#include "sheetcontent.h"

#include "core/volumeplan.h"

#include <QString>

namespace pluvex {

// The figures of the calculation sheet as it prints them, always with the decimal point ".".
namespace sheetfigures {

QString fixed(double value, int decimals);
// Up to four decimals, without trailing zeros.
QString general(double value);
QString rate(double value);
// F in hm², as the formula takes it: every digit of the area in m² kept.
QString hectares(double area);

// A facility as the sheet names it: by its kind, or by its own name with the kind it is.
QString facilityName(const Facility &facility);
// The facility's number on the sheet and its name: "2. 蓄水池".
QString numbered(qsizetype index, const Facility &facility);
// A zone's name, 全场地 for the site.
QString zoneName(const QString &zone);

} // namespace sheetfigures

// Collects the sheet's blocks in reading order.
class SheetBuilder
{
public:
    void add(SheetBlock::Kind kind, const QString &text) { m_content.append({kind, text, {}, {}}); }
    void paragraph(const QString &text) { add(SheetBlock::Kind::Paragraph, text); }
    void table(SheetTable table) { m_content.append({SheetBlock::Kind::Table, QString(), std::move(table), {}}); }
    void picture(const QImage &image) { m_content.append({SheetBlock::Kind::Picture, QString(), {}, image}); }
    SheetContent take() { return std::move(m_content); }

private:
    SheetContent m_content;
};

} // namespace pluvex
