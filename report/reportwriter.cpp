/*
 * Fills the report template's placeholders with the data of a calculation, one method per stage.
 * Each table goes through writeTable, which logs a start line, replaces the placeholders, logs
 * success and advances the progress by one step. Formula lines are different: addFormula gathers
 * them in m_formulas, and writeDailyTable writes the list, so it must come after the last of them.
 * The data is read when a method is called, so the caller has to call at the right stage.
 */
#include "reportwriter.h"

#include "core/calculation.h"
#include "core/calculationresult.h"
#include "core/standardtable.h"
#include "core/textlines.h"
#include "formulaline.h"
#include "replaceplaceholder.h"
#include "reporttexts.h"

namespace pluvex {

// The list starts with the heading, so the daily table has its first line even if no formula is
// added.
ReportWriter::ReportWriter(ReportDocument &document, CalculationListener &listener, int maxCharNum, QChar separator)
    : m_document(document), m_listener(listener), m_maxCharNum(maxCharNum),
      m_separator(separator), m_formulas{formulaHeading()}
{
}

void ReportWriter::writeRawData(const RainfallSeries &raw)
{
    // The raw count is filled in before the first log line; the filtered count goes through
    // writeTable with its table.
    replace(rawCountPlaceholder(), QString::number(raw.count()));
    writeTable(QStringLiteral("-正在把原始数据输出到WORD......"), {{rawTablePlaceholder(), crlfLines(raw.names())}},
               QStringLiteral("√把原始数据输出到WORD成功"));
}

void ReportWriter::writeFiltered(const CalculationResult &data)
{
    writeTable(QStringLiteral("-正在把去掉降雨量小于等于2mm的数据输出到WORD......"),
               {{filteredCountPlaceholder(), QString::number(data.count())},
                {filteredTablePlaceholder(), crlfLines(data.names())}},
               QStringLiteral("√把去掉降雨量小于等于2mm的数据输出到WORD成功"));
}

void ReportWriter::writeSorted(const CalculationResult &data)
{
    writeTable(QStringLiteral("-正在把排序后的数据输出到WORD......"),
               {{sortedTablePlaceholder(), crlfLines(data.names())}}, QStringLiteral("√把排序后的数据输出到WORD成功"));
}

void ReportWriter::addFormula(const RateTerms &terms)
{
    m_formulas.append(formulaLine(terms, m_separator));
}

void ReportWriter::writeDailyTable()
{
    writeTable(QStringLiteral("-正在把逐日计算的数据输出到WORD......"),
               {{dailyTablePlaceholder(), crlfLines(m_formulas)}}, QStringLiteral("√把逐日计算的数据输出到WORD成功"));
}

void ReportWriter::writeStandardTable(const StandardTable &table)
{
    writeTable(QStringLiteral("-正在把标准数据输出到WORD......"), {{standardTablePlaceholder(), crlfLines(standardTableLines(table, m_separator))}},
               QStringLiteral("√把标准数据输出到WORD成功"));
}

// Progress moves once per table, not per placeholder: writeFiltered passes two replacements and
// still counts as one step.
void ReportWriter::writeTable(const QString &underWay, std::initializer_list<std::pair<QString, QString>> replacements,
                              const QString &done)
{
    m_listener.log(underWay, false);
    for (const auto &[placeholder, text] : replacements)
        replace(placeholder, text);
    m_listener.log(done, false);
    m_listener.step();
}

void ReportWriter::replace(const QString &placeholder, const QString &text)
{
    replacePlaceholder(m_document, placeholder, text, m_maxCharNum, m_separator, m_listener);
}

} // namespace pluvex
