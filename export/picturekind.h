#pragma once

#include "picturewriter.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pluvex {

// One entry of the chart menu's picture kinds, numbered from 1 in the order of the save
// dialog's file types: EMF, WMF, BMP, PNG, SVG.
struct PictureKind
{
    PictureFormat format;
    QString extension; // ".emf"
    QString fileType;  // "增强型图元文件"
    QString mask;      // "*.emf"

    // The save dialog's name filter: "增强型图元文件 (*.emf)".
    QString nameFilter() const;
    // The name offered in the save dialog: "年径流总量控制率计算结果.emf".
    QString proposedName() const;
    // The chosen name with its extension replaced by this kind's, or the extension appended:
    // the file always gets the extension of the menu item, whatever type the dialog showed.
    QString pathFor(const QString &chosen) const;
};

// Kind 1 to 5, or nothing for any other number.
std::optional<PictureKind> pictureKind(int kind);

// The name filters of every kind, in kind order (the dialog's type index is the kind).
QStringList pictureNameFilters();

} // namespace pluvex
