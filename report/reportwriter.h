#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace pluvex {

class CalculationListener;
class CalculationResult;
class RainfallSeries;
class ReportDocument;
struct RateTerms;
struct StandardTable;

// The most characters of text put into the document in one replacement.
inline constexpr int ReportMaxCharNum = 999999;

// Fills the report's placeholders while the calculation runs, logging each table and
// stepping the bar once per table. The calculation calls, in this order:
//   writeRawData      before the raw list is copied (right after the report is opened)
//   writeFiltered     when the removal of small days is logged and stepped (filterLogged)
//   writeSorted       when the sort is logged and stepped (sortLogged)
//   addFormula        for every rated entry (rated)
//   writeDailyTable   when every entry is rated and logged (ratesLogged; not after a stop)
//   writeStandardTable when the standard table is built
class ReportWriter
{
public:
    ReportWriter(ReportDocument &document, CalculationListener &listener, int maxCharNum, QChar separator);

    void writeRawData(const RainfallSeries &raw);
    void writeFiltered(const CalculationResult &data);
    void writeSorted(const CalculationResult &data);
    void addFormula(const RateTerms &terms);
    void writeDailyTable();
    void writeStandardTable(const StandardTable &table);

private:
    // Writes one table: logs `underWay`, makes the replacements (placeholder, text) in order,
    // logs `done` and steps the bar.
    void writeTable(const QString &underWay, std::initializer_list<std::pair<QString, QString>> replacements,
                    const QString &done);
    void replace(const QString &placeholder, const QString &text);

    ReportDocument &m_document;
    CalculationListener &m_listener;
    int m_maxCharNum;
    QChar m_separator;
    QStringList m_formulas; // the heading line, then one formula line per rated entry
};

} // namespace pluvex
