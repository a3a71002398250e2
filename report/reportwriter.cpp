#include "reportwriter.h"

#include "core/calculation.h"
#include "core/rainfalllist.h"
#include "formulaline.h"
#include "replaceinreport.h"
#include "reporttexts.h"

namespace pluvex {

namespace {

const QLatin1String lineEnd("\r\n");

// The names of the entries (the rainfall texts as they stand), each line ending in CR LF.
QString namesText(const RainfallList &list)
{
    QString text;
    text.reserve(list.count() * 8);
    for (qsizetype i = 0; i < list.count(); ++i) {
        text += QString::fromUtf8(list.nameUtf8(i));
        text += lineEnd;
    }
    return text;
}

QString linesText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

} // namespace

ReportWriter::ReportWriter(ReportDocument &document, CalculationListener &listener, int maxCharNum, QChar separator)
    : m_document(document), m_listener(listener), m_maxCharNum(maxCharNum), m_separator(separator),
      m_formulas(formulaHeading() + lineEnd)
{
}

void ReportWriter::writeRawData(const RainfallList &raw)
{
    replace(rawCountPlaceholder(), QString::number(raw.count()));
    m_listener.log(QStringLiteral("-正在把原始数据输出到WORD......"), false);
    replace(rawTablePlaceholder(), namesText(raw));
    m_listener.log(QStringLiteral("√把原始数据输出到WORD成功"), false);
    m_listener.step();
}

void ReportWriter::writeFiltered(const RainfallList &data)
{
    m_listener.log(QStringLiteral("-正在把去掉降雨量小于等于2mm的数据输出到WORD......"), false);
    replace(filteredCountPlaceholder(), QString::number(data.count()));
    replace(filteredTablePlaceholder(), namesText(data));
    m_listener.log(QStringLiteral("√把去掉降雨量小于等于2mm的数据输出到WORD成功"), false);
    m_listener.step();
}

void ReportWriter::writeSorted(const RainfallList &data)
{
    m_listener.log(QStringLiteral("-正在把排序后的数据输出到WORD......"), false);
    replace(sortedTablePlaceholder(), namesText(data));
    m_listener.log(QStringLiteral("√把排序后的数据输出到WORD成功"), false);
    m_listener.step();
}

void ReportWriter::addFormula(const RateTerms &terms)
{
    m_formulas += formulaLine(terms, m_separator);
    m_formulas += lineEnd;
}

void ReportWriter::writeDailyTable()
{
    m_listener.log(QStringLiteral("-正在把逐日计算的数据输出到WORD......"), false);
    replace(dailyTablePlaceholder(), m_formulas);
    m_listener.log(QStringLiteral("√把逐日计算的数据输出到WORD成功"), false);
    m_listener.step();
}

void ReportWriter::writeStandardTable(const QStringList &table)
{
    m_listener.log(QStringLiteral("-正在把标准数据输出到WORD......"), false);
    replace(standardTablePlaceholder(), linesText(table));
    m_listener.log(QStringLiteral("√把标准数据输出到WORD成功"), false);
    m_listener.step();
}

void ReportWriter::replace(const QString &placeholder, const QString &text)
{
    ReplaceInReport(m_document, placeholder, text, m_maxCharNum, m_separator, m_listener);
}

} // namespace pluvex
