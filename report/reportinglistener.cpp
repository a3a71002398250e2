/*
 * Forwards each call to the inner listener first and then, at the hooks where a table or formula
 * is due, writes to the report.
 */
#include "reportinglistener.h"

#include "reportwriter.h"

namespace pluvex {

ReportingListener::ReportingListener(CalculationListener &inner, ReportWriter &writer, const CalculationResult &data)
    : m_inner(inner), m_writer(writer), m_data(data)
{
}

void ReportingListener::log(const QString &line, bool overwrite)
{
    m_inner.log(line, overwrite);
}

void ReportingListener::step()
{
    m_inner.step();
}

bool ReportingListener::stopRequested() const
{
    return m_inner.stopRequested();
}

void ReportingListener::filtered()
{
    m_inner.filtered();
}

void ReportingListener::filterLogged()
{
    m_inner.filterLogged();
    // The filtered and the sorted table both read m_data, so the moment of the call decides which
    // state is written.
    m_writer.writeFiltered(m_data);
}

void ReportingListener::sorted()
{
    m_inner.sorted();
}

void ReportingListener::sortLogged()
{
    m_inner.sortLogged();
    m_writer.writeSorted(m_data);
}

void ReportingListener::rated(const RateTerms &terms)
{
    m_inner.rated(terms);
    // Only collects the line; ratesLogged writes them all at once.
    m_writer.addFormula(terms);
}

void ReportingListener::ratesLogged()
{
    m_inner.ratesLogged();
    m_writer.writeDailyTable();
}

} // namespace pluvex
