/*
 * Keeps the properties of the facility kinds in one table and answers lookups by kind, by name and
 * by key from it. The table is built on the first call and then shared, so the references handed
 * out stay valid while the program runs. Lookup by kind goes by position, whereas the two text
 * lookups search from the front and give nothing when no entry matches.
 */
#include "facilitykind.h"

#include "facilitytexts.h"

namespace pluvex {

namespace {

using namespace facilitytexts;

// Builds an entry whose storage counts. The infiltration flag also selects the rule text and the
// page reference, so these three cannot disagree.
FacilityKindInfo countedKind(FacilityKind kind, const QString &name, bool infiltrates, const char *key)
{
    return {kind,
            name,
            FacilityContribution::Storage,
            infiltrates,
            infiltrates ? infiltrationRule : storageRule,
            infiltrates ? page49to52 : page49,
            QString::fromLatin1(key)};
}

// Builds an entry that adds nothing to the volume. Its infiltration flag is false throughout, for
// permeable paving too.
FacilityKindInfo uncountedKind(FacilityKind kind, const QString &name, const QString &rule, const char *key)
{
    return {kind, name, FacilityContribution::NotCounted, false, rule, page49, QString::fromLatin1(key)};
}

} // namespace

const QList<FacilityKindInfo> &facilityKindInfos()
{
    using K = FacilityKind;
    // The entries must stand in the order of the enumerators, because facilityKindInfo uses the
    // enumerator's value as the index. A kind inserted in only one of the two places would make
    // the later kinds return a neighbour's properties. The infiltration pipe and the own kind are
    // written out because neither helper gives their contribution.
    static const QList<FacilityKindInfo> kinds{
        countedKind(K::SunkenGreen, sunkenGreen, true, "sunkenGreen"),
        countedKind(K::SimpleBioretention, simpleBioretention, true, "simpleBioretention"),
        countedKind(K::ComplexBioretention, complexBioretention, true, "complexBioretention"),
        countedKind(K::InfiltrationPond, infiltrationPond, true, "infiltrationPond"),
        countedKind(K::InfiltrationWell, infiltrationWell, true, "infiltrationWell"),
        countedKind(K::WetPond, wetPond, false, "wetPond"),
        countedKind(K::Wetland, wetland, false, "wetland"),
        countedKind(K::Cistern, cistern, false, "cistern"),
        countedKind(K::RainBarrel, rainBarrel, false, "rainBarrel"),
        countedKind(K::DrySwale, drySwale, true, "drySwale"),
        countedKind(K::WetSwale, wetSwale, false, "wetSwale"),
        {K::InfiltrationPipe, infiltrationPipe, FacilityContribution::InfiltrationOnly, true, pipeRule, page49to52,
         QStringLiteral("infiltrationPipe")},
        uncountedKind(K::DetentionPond, detentionPond, detentionRule, "detentionPond"),
        uncountedKind(K::DetentionTank, detentionTank, detentionRule, "detentionTank"),
        uncountedKind(K::ConveyanceSwale, conveyanceSwale, smallContributionRule, "conveyanceSwale"),
        uncountedKind(K::FirstFlush, firstFlush, smallContributionRule, "firstFlush"),
        uncountedKind(K::BufferStrip, bufferStrip, smallContributionRule, "bufferStrip"),
        uncountedKind(K::SoilFiltration, soilFiltration, smallContributionRule, "soilFiltration"),
        uncountedKind(K::PermeablePaving, permeablePaving, surfaceRule, "permeablePaving"),
        uncountedKind(K::GreenRoof, greenRoof, surfaceRule, "greenRoof"),
        {K::Own, ownKind, FacilityContribution::Own, false, ownRule, QString(), QStringLiteral("own")},
    };
    return kinds;
}

const FacilityKindInfo &facilityKindInfo(FacilityKind kind)
{
    return facilityKindInfos().at(qsizetype(kind));
}

// Compares with the displayed name exactly, without trimming, so a changed name in the texts also
// changes what is recognised here.
std::optional<FacilityKind> facilityKindNamed(const QString &text)
{
    for (const FacilityKindInfo &info : facilityKindInfos()) {
        if (info.name == text)
            return info.kind;
    }
    return std::nullopt;
}

// Compares with the fixed Latin key, such as "wetPond", which does not depend on the displayed
// name. Case matters.
std::optional<FacilityKind> facilityKindOfKey(const QString &key)
{
    for (const FacilityKindInfo &info : facilityKindInfos()) {
        if (info.key == key)
            return info.kind;
    }
    return std::nullopt;
}

QString contributionText(FacilityContribution contribution)
{
    switch (contribution) {
    case FacilityContribution::Storage:
        return storageCounted;
    case FacilityContribution::InfiltrationOnly:
        return infiltrationCounted;
    case FacilityContribution::NotCounted:
        return facilitytexts::notCounted;
    // Own leaves the switch for the return at the end, which also gives the function a result for
    // a value outside the enumerators. Without a default branch, compilers can warn when a new
    // contribution is not handled.
    case FacilityContribution::Own:
        break;
    }
    return ownCounted;
}

} // namespace pluvex
