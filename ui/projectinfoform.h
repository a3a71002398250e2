#pragma once

#include "core/volumeproject.h"

#include <QList>
#include <QWidget>

class QLineEdit;

namespace pluvex {

// The 项目概况 page of the volume dialog: the project's name, location, land area,
// organisation, designer, checker, reviewer, date and the 规划条件 its target comes from.
class ProjectInfoForm : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectInfoForm(QWidget *parent);

    ProjectInfo info() const;
    void setInfo(const ProjectInfo &info);

Q_SIGNALS:
    // A field was typed into.
    void edited();

private:
    QList<QLineEdit *> m_fields; // in the order of the fields' table
};

} // namespace pluvex
