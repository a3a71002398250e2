/*
 * Edits the texts of a ProjectInfo in a form built from one table. Each row of the table gives a
 * field's object name, its label and the member it fills, and m_fields holds the edits in the same
 * order, so info() and setInfo() copy by index. Values stay plain text and are not checked.
 */
#include "projectinfoform.h"

#include "uitexts.h"

#include <QFormLayout>
#include <QLineEdit>

namespace pluvex {

namespace {

// The labels of ProjectInfo's fields, with the object names the tests find them by.
struct InfoField
{
    const char *name;
    // A pointer, so the label is read when the form is built and not while the table is
    // initialised.
    const QString *label;
    // A pointer to member lets the loops reach each text without naming it.
    QString ProjectInfo::*field;
};

// The order of the rows is the order on the page. A new row needs nothing more for its value to be
// shown and read back.
const InfoField infoFields[] = {
    {"EditProjectName", &volumeuitexts::projectName, &ProjectInfo::name},
    {"EditLocation", &volumeuitexts::location, &ProjectInfo::location},
    {"EditLandArea", &volumeuitexts::landArea, &ProjectInfo::landArea},
    {"EditOrganisation", &volumeuitexts::organisation, &ProjectInfo::organisation},
    {"EditDesigner", &volumeuitexts::designer, &ProjectInfo::designer},
    {"EditChecker", &volumeuitexts::checker, &ProjectInfo::checker},
    {"EditReviewer", &volumeuitexts::reviewer, &ProjectInfo::reviewer},
    {"EditDate", &volumeuitexts::date, &ProjectInfo::date},
    {"EditTargetSource", &volumeuitexts::targetSource, &ProjectInfo::targetSource},
};

} // namespace

ProjectInfoForm::ProjectInfoForm(QWidget *parent)
    : QWidget(parent)
{
    auto *form = new QFormLayout(this);
    for (const InfoField &info : infoFields) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(info.name));
        form->addRow(*info.label, field);
        m_fields.append(field);
        // Only typing emits textEdited, so loading a project through setInfo does not count as an
        // edit.
        connect(field, &QLineEdit::textEdited, this, &ProjectInfoForm::edited);
    }
}

ProjectInfo ProjectInfoForm::info() const
{
    ProjectInfo info;
    // Spaces around an entry are dropped on reading, while the field itself keeps them.
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        info.*(infoFields[i].field) = m_fields.at(i)->text().trimmed();
    return info;
}

void ProjectInfoForm::setInfo(const ProjectInfo &info)
{
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_fields.at(i)->setText(info.*(infoFields[i].field));
}

} // namespace pluvex
