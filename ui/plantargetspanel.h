#pragma once

#include "core/planindicators.h"

#include <QChar>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace pluvex {

// The 规划条件指标 page of the volume dialog: the five targets of the 规划条件 as typed (each
// may be left empty), and the plan's rates zone by zone and for the site against them.
class PlanTargetsPanel : public QWidget
{
    Q_OBJECT

public:
    PlanTargetsPanel(QChar separator, QWidget *parent);

    // The targets as typed. Throws Error naming the field for an entry that does not read.
    PlanTargets targets() const;
    void setTargets(const PlanTargets &targets);
    void showIndicators(const PlanIndicators &indicators, const PlanTargets &targets);
    void clear();

Q_SIGNALS:
    void edited();

private:
    QChar m_separator;
    std::array<QLineEdit *, 5> m_fields;
    QLabel *m_rates;
};

} // namespace pluvex
