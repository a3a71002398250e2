#pragma once

#include "core/calculation.h"

namespace pluvex {

class ReportWriter;

// Passes everything on to another listener and writes the report's tables at the stage
// hooks of the calculation (see ReportWriter for the order). `data` is the result
// that the calculation fills.
class ReportingListener : public CalculationListener
{
public:
    ReportingListener(CalculationListener &inner, ReportWriter &writer, const CalculationResult &data);

    void log(const QString &line, bool overwrite) override;
    void step() override;
    bool stopRequested() const override;

    void filtered() override;
    void filterLogged() override;
    void sorted() override;
    void sortLogged() override;
    void rated(const RateTerms &terms) override;
    void ratesLogged() override;

private:
    CalculationListener &m_inner;
    ReportWriter &m_writer;
    const CalculationResult &m_data;
};

} // namespace pluvex
