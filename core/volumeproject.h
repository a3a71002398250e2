#pragma once

#include "planindicators.h"
#include "volumeplan.h"

#include <QList>
#include <QString>

#include <optional>

namespace pluvex {

// The fields of a project that the calculation sheet shows as they are typed.
struct ProjectInfo
{
    QString name;         // 项目名称
    QString location;     // 建设地点
    QString landArea;     // 用地面积
    QString organisation; // 编制单位
    QString designer;     // 设计
    QString checker;      // 校对
    QString reviewer;     // 审核
    QString date;         // 日期
    QString targetSource; // 规划条件: where the target rate comes from

    bool operator==(const ProjectInfo &) const = default;
};

// A volume-method project: everything the storage-volume dialog keeps and its file holds.
struct VolumeProject
{
    ProjectInfo info;
    std::optional<double> targetRate;
    QList<Surface> surfaces;
    QList<Facility> facilities;
    // The site's provided storage in m³ when no facilities are listed.
    std::optional<double> providedVolume;
    // The targets of the 规划条件 beside the control rate.
    PlanTargets targets;
    // A city of the guideline's table (表F2-1): the source of H without a rainfall record, and
    // its published values beside the computed ones with one; empty for none.
    QString city;

    bool operator==(const VolumeProject &) const = default;
};

} // namespace pluvex
