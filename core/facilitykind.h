#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace pluvex {

// The kinds of facility of the guideline's 表4-1 (p.46) and the designer's own kind.
enum class FacilityKind {
    SunkenGreen,
    SimpleBioretention,
    ComplexBioretention,
    InfiltrationPond,
    InfiltrationWell,
    WetPond,
    Wetland,
    Cistern,
    RainBarrel,
    DrySwale,
    WetSwale,
    InfiltrationPipe,
    DetentionPond,
    DetentionTank,
    ConveyanceSwale,
    FirstFlush,
    BufferStrip,
    SoilFiltration,
    PermeablePaving,
    GreenRoof,
    Own,
};

// What a kind adds to a zone's total storage (p.49): its effective storage (with what
// infiltrates during the rain, for an infiltration kind), only what infiltrates (渗管/渠),
// nothing, or, for the designer's own kind, the storage typed.
enum class FacilityContribution {
    Storage,
    InfiltrationOnly,
    NotCounted,
    Own
};

// A kind as the facility list and the sheet show it: its name, its contribution and the rule
// with its page; `infiltrates` when K and As may credit an infiltration Wp.
struct FacilityKindInfo
{
    FacilityKind kind;
    QString name;
    FacilityContribution contribution;
    bool infiltrates;
    QString rule;
    QString page;
    // The ASCII key of the kind in the project file.
    QString key;
};

// Every kind, in the order offered: counted storage, infiltration, not counted, the own kind.
const QList<FacilityKindInfo> &facilityKindInfos();
const FacilityKindInfo &facilityKindInfo(FacilityKind kind);

// The kind whose name or project-file key is `text`; nothing for any other text.
std::optional<FacilityKind> facilityKindNamed(const QString &text);
std::optional<FacilityKind> facilityKindOfKey(const QString &key);

// The contribution's words: 计入总调蓄容积, 不计入总调蓄容积 and so on.
QString contributionText(FacilityContribution contribution);

} // namespace pluvex
