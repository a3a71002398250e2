/*
 * Writes a volume project as JSON and reads it back, and also takes a plain list of surfaces as a
 * project. Reading narrows step by step: size, byte order mark, format, version, shape, then the
 * single values, where a missing key and a null both mean that nothing was given. The tables of
 * keys and members serve reading and writing alike, so a field added to one is carried both ways.
 * Errors from a single entry gain its number and then the file name on their way out.
 */
#include "volumeprojectfile.h"

#include "citydesignrainfall.h"
#include "error.h"
#include "facilitytexts.h"
#include "messagequote.h"
#include "numbers.h"
#include "strictjson.h"
#include "surfacesfile.h"
#include "volumeprojectshape.h"
#include "volumetexts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace pluvex {

namespace {

// Written to new files and the highest version accepted on reading. The tests for a version below
// 2 in facilityOf and projectOf depend on it keeping its meaning.
constexpr int projectVersion = 2;

// The project's text fields and their keys, in the order they are written.
const std::pair<const char *, QString ProjectInfo::*> infoFields[] = {
    {"name", &ProjectInfo::name},         {"location", &ProjectInfo::location},
    {"landArea", &ProjectInfo::landArea}, {"organisation", &ProjectInfo::organisation},
    {"designer", &ProjectInfo::designer}, {"checker", &ProjectInfo::checker},
    {"reviewer", &ProjectInfo::reviewer}, {"date", &ProjectInfo::date},
    {"targetSource", &ProjectInfo::targetSource},
};

// The keys of the surface classes that a surface of the designer's own kind carries.
const std::pair<const char *, SurfaceClass> classKeys[] = {
    {"green", SurfaceClass::Green},
    {"roof", SurfaceClass::Roof},
    {"greenRoof", SurfaceClass::GreenRoof},
    {"hard", SurfaceClass::Hard},
    {"permeablePaving", SurfaceClass::PermeablePaving},
    {"other", SurfaceClass::Other},
};

// The targets of the 规划条件 and their keys; all but the unit volume are in %.
const std::pair<const char *, std::optional<double> PlanTargets::*> targetFields[] = {
    {"ssRemoval", &PlanTargets::ssRemoval},
    {"sunkenGreen", &PlanTargets::sunkenGreen},
    {"permeablePaving", &PlanTargets::permeablePaving},
    {"greenRoof", &PlanTargets::greenRoof},
    {"unitVolume", &PlanTargets::unitVolume},
};

// The keys are plain ASCII, for which the Latin-1 conversion is exact.
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A missing text reads as empty, so the caller has to refuse it where one is required: catchmentOf
// does so for a surface's name, checkFacility for a facility's. Trimming also makes " A " and "A"
// the same zone.
QString textAt(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined() || value.isNull())
        return QString();
    // Nothing is converted: a date typed as the bare number 2024 is refused.
    if (!value.isString())
        throw Error(volumetexts::projectFieldNotText.arg(key(name)));
    return value.toString().trimmed();
}

std::optional<double> numberAt(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // A quoted number such as "85" is refused as well. An absent value stays distinct from 0,
    // which matters for the optional quantities.
    if (!value.isDouble())
        throw Error(volumetexts::projectFieldNotNumber.arg(key(name)));
    return value.toDouble();
}

double requiredNumberAt(const QJsonObject &object, const char *name)
{
    // A missing number gets the same message as one of the wrong type.
    const std::optional<double> value = numberAt(object, name);
    if (!value)
        throw Error(volumetexts::projectFieldNotNumber.arg(key(name)));
    return *value;
}

QJsonArray arrayAt(const QJsonObject &object, const char *name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    // A missing list is an empty one, but another type in its place is an error.
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        throw Error(volumetexts::projectFieldNotList.arg(key(name)));
    return value.toArray();
}

// A percentage of the file, 0 to 100, or nothing.
std::optional<double> percentAt(const QJsonObject &object, const char *name)
{
    const std::optional<double> value = numberAt(object, name);
    // 0 and 100 themselves pass, and a missing value skips the test.
    if (value && !(*value >= 0 && *value <= 100))
        throw Error(volumetexts::projectPercentOutOfRange.arg(key(name)).arg(*value));
    return value;
}

Surface surfaceOf(const QJsonObject &object)
{
    // Braced values are evaluated from left to right, so with both numbers missing the area is the
    // one reported.
    Surface surface{textAt(object, "name"), requiredNumberAt(object, "area"), requiredNumberAt(object, "coefficient"),
                    textAt(object, "zone")};
    if (const QString name = textAt(object, "class"); !name.isEmpty()) {
        // The match is exact, including case: "roof" is found, "Roof" is refused below. An empty
        // class leaves surfaceClass unset.
        const auto *found = std::find_if(std::begin(classKeys), std::end(classKeys),
                                         [&name](const auto &entry) { return name == key(entry.first); });
        if (found == std::end(classKeys))
            throw Error(volumetexts::projectUnknownClass.arg(name));
        surface.surfaceClass = found->second;
    }
    // Called for its checks of name, area and coefficient, the result is dropped. Running it on
    // one surface at a time lets projectOf say which entry is wrong.
    catchmentOf({surface});
    return surface;
}

PlanTargets targetsOf(const QJsonObject &object)
{
    PlanTargets targets;
    // The unit volume is the one target that is not a percentage, so it is read without the limit
    // of 100 and gets its own bounds below.
    for (const auto &[name, field] : targetFields)
        targets.*field = field == &PlanTargets::unitVolume ? numberAt(object, name) : percentAt(object, name);
    // Zero is allowed here, unlike for a provided storage, which has to reach MinStorage.
    if (targets.unitVolume && !(*targets.unitVolume >= 0 && *targets.unitVolume <= MaxStorage))
        throw Error(volumetexts::projectNegative.arg(key("unitVolume")).arg(*targets.unitVolume));
    return targets;
}

// The kind of a version-1 facility, which its name chose: the kinds offered then by their
// names, 植草沟 as 转输型 until the designer picks its kind, 生物滞留设施/雨水花园 as 简易型.
FacilityKind versionOneKind(const QString &name)
{
    if (name == QStringLiteral("植草沟"))
        return FacilityKind::ConveyanceSwale;
    if (name == QStringLiteral("生物滞留设施/雨水花园"))
        return FacilityKind::SimpleBioretention;
    // A name that matches no kind becomes Own, whose storage counts in full, so a freely named
    // facility keeps its volume.
    return facilityKindNamed(name).value_or(FacilityKind::Own);
}

// What changed for a version-1 facility, or nothing.
QString versionOneNote(const Facility &facility)
{
    // Judges by the kind that versionOneKind chose, so it makes sense for version-1 facilities
    // alone. An empty result tells projectOf to leave the facility out of the notes.
    switch (facility.kind) {
    case FacilityKind::PermeablePaving:
    case FacilityKind::GreenRoof:
        return facilitytexts::versionOneSurfaceKind.arg(facility.name, facilityKindInfo(facility.kind).name);
    case FacilityKind::ConveyanceSwale:
        return facilitytexts::versionOneSwale.arg(facility.name);
    case FacilityKind::SimpleBioretention:
        return facilitytexts::versionOneBioretention.arg(facility.name);
    default:
        return QString();
    }
}

Facility facilityOf(const QJsonObject &object, int version)
{
    // The fields not listed keep their defaults: kind Own, 2 h of infiltration, and no K, release
    // rate or emptying time.
    Facility facility{textAt(object, "name"), textAt(object, "zone"), 0, 0, std::nullopt};
    facility.volume = numberAt(object, "volume");
    // With a volume present, area and depth in the file are not read.
    if (!facility.volume) {
        const std::optional<double> area = numberAt(object, "area");
        const std::optional<double> depth = numberAt(object, "depth");
        // One of the two is not enough: an area of 20 without a depth is refused.
        if (!area || !depth)
            throw Error(volumetexts::facilityWithoutQuantity.arg(messageQuote(facility.name)));
        facility.area = *area;
        facility.depth = *depth;
    }
    // For a version-1 file the remaining fields are not read even if they are there, and the kind
    // follows from the name.
    if (version < 2) {
        facility.kind = versionOneKind(facility.name);
    } else {
        const QString kind = textAt(object, "kind");
        // A missing kind falls back to Own. A kind that is given but unknown gets the same value
        // for a moment and is then refused by the next test.
        facility.kind = facilityKindOfKey(kind).value_or(FacilityKind::Own);
        if (!kind.isEmpty() && !facilityKindOfKey(kind))
            throw Error(volumetexts::projectUnknownKind.arg(kind));
        facility.permeability = numberAt(object, "permeability");
        facility.infiltrationArea = numberAt(object, "infiltrationArea");
        // The writer leaves the hours out when there is no K, so the default has to be the same 2
        // h as in Facility.
        facility.infiltrationHours = numberAt(object, "infiltrationHours").value_or(2.0);
        facility.releaseRate = numberAt(object, "releaseRate");
        facility.emptyingHours = numberAt(object, "emptyingHours");
        facility.ssRemoval = percentAt(object, "ssRemoval");
    }
    // Comes last because it tests combinations, such as K against the kind or the ways of emptying
    // against each other, and so needs the facility filled in.
    checkFacility(facility);
    return facility;
}

VolumeProject projectOf(const QJsonObject &root, int version, QStringList *notes)
{
    VolumeProject project;
    // toObject gives an empty object when the key is missing, and the project's texts are then all
    // empty.
    const QJsonObject info = root.value(QStringLiteral("project")).toObject();
    for (const auto &[name, field] : infoFields)
        project.info.*field = textAt(info, name);
    project.targetRate = numberAt(root, "targetRate");
    // A project may have no target yet. If it has one, 0 and 100 are both accepted.
    if (project.targetRate && !(*project.targetRate >= 0 && *project.targetRate <= 100))
        throw Error(volumetexts::projectTargetOutOfRange.arg(*project.targetRate));
    project.targets = targetsOf(root.value(QStringLiteral("targets")).toObject());
    if (const QString city = textAt(root, "city"); !city.isEmpty()) {
        const CityDesignRainfall *row = cityNamed(city);
        if (!row)
            throw Error(unknownCityMessage(city));
        // Stores the name as the table has it, not the text from the file, so later lookups start
        // from the table's own spelling.
        project.city = row->city;
    }
    project.providedVolume = numberAt(root, "providedVolume");
    // Called for its bounds, MinStorage to MaxStorage. A project without this volume is valid.
    if (project.providedVolume)
        checkedStorage(*project.providedVolume, QString::number(*project.providedVolume));
    const QJsonArray surfaces = arrayAt(root, "surfaces");
    project.surfaces.reserve(surfaces.size());
    // The index is kept because the message counts entries from 1: the surface at index 0 is
    // reported as number 1. An entry that is no object reads as an empty one and fails for its
    // missing area.
    for (qsizetype i = 0; i < surfaces.size(); ++i) {
        try {
            project.surfaces.append(surfaceOf(surfaces.at(i).toObject()));
        } catch (const Error &error) {
            throw Error(volumetexts::projectSurfaceEntry.arg(i + 1).arg(error.message()));
        }
    }
    const QJsonArray facilities = arrayAt(root, "facilities");
    project.facilities.reserve(facilities.size());
    // As with the surfaces, the first bad entry ends the reading, and no partly read project is
    // returned.
    for (qsizetype i = 0; i < facilities.size(); ++i) {
        try {
            project.facilities.append(facilityOf(facilities.at(i).toObject(), version));
        } catch (const Error &error) {
            throw Error(volumetexts::projectFacilityEntry.arg(i + 1).arg(error.message()));
        }
    }
    // `notes` may be null when the caller does not want them. The kinds are converted either way.
    if (version < 2 && notes) {
        QStringList changed;
        for (const Facility &facility : std::as_const(project.facilities)) {
            if (const QString note = versionOneNote(facility); !note.isEmpty())
                changed.append(note);
        }
        // The opening and closing lines are added only around actual changes, so an untouched file
        // adds nothing. Notes the caller already holds are kept.
        if (!changed.isEmpty())
            *notes << facilitytexts::versionOneIntro << changed << facilitytexts::versionOneKept;
    }
    return project;
}

// The version of a file: a whole number this program writes. A larger one is a newer
// program's; anything else is no version at all.
int projectFileVersion(const QJsonValue &value, const QString &fileName)
{
    if (value.isUndefined() || value.isNull())
        throw Error(volumetexts::projectWithoutVersion.arg(fileName));
    // A quoted "2" is not taken as a number. The message quotes the text, so that the cause can be
    // seen.
    if (value.isString())
        throw Error(volumetexts::projectVersionNotWhole.arg(fileName, volumetexts::jsonQuotedText.arg(messageQuote(value.toString()))));
    // Values that are not numbers become -1 here and fail the next test along with 0 and fractions
    // such as 1.5. A version written as 2.0 is the same number as 2 and passes.
    const double version = value.toDouble(-1);
    if (!value.isDouble() || version != std::floor(version) || version < 1)
        throw Error(volumetexts::projectVersionNotWhole.arg(
            fileName, value.isDouble() ? formatGeneral(version, QLatin1Char('.')) : volumetexts::jsonObject));
    // Tested after wholeness, so 3 is reported as newer and 2.5 as no version.
    if (version > projectVersion)
        throw Error(volumetexts::projectNewerVersion.arg(fileName, formatGeneral(version, QLatin1Char('.'))));
    // Exact, since the tests above leave 1 or 2.
    return int(version);
}

} // namespace

QByteArray volumeProjectJson(const VolumeProject &project)
{
    QJsonObject info;
    // Empty texts are written too, unlike an empty zone or city, which is left out.
    for (const auto &[name, field] : infoFields)
        info.insert(key(name), project.info.*field);
    QJsonArray surfaces;
    for (const Surface &surface : project.surfaces) {
        QJsonObject object{{QStringLiteral("name"), surface.name},
                           {QStringLiteral("area"), surface.area},
                           {QStringLiteral("coefficient"), surface.coefficient}};
        // Leaving the key out loses nothing, since textAt reads a missing zone as an empty one.
        if (!surface.zone.isEmpty())
            object.insert(QStringLiteral("zone"), surface.zone);
        // An unset class equals no entry of the table, so no key is written. A set one matches a
        // single entry because each class is listed once.
        for (const auto &[name, surfaceClass] : classKeys) {
            if (surface.surfaceClass == surfaceClass)
                object.insert(QStringLiteral("class"), key(name));
        }
        surfaces.append(object);
    }
    QJsonArray facilities;
    for (const Facility &facility : project.facilities) {
        QJsonObject object{{QStringLiteral("name"), facility.name},
                           {QStringLiteral("kind"), facilityKindInfo(facility.kind).key}};
        if (!facility.zone.isEmpty())
            object.insert(QStringLiteral("zone"), facility.zone);
        // Absent values get no key at all instead of 0, because numberAt would read a 0 as given
        // and checkFacility would then refuse it for K, a rate or a time.
        const auto optional = [&object](const char *name, const std::optional<double> &value) {
            if (value)
                object.insert(key(name), *value);
        };
        optional("permeability", facility.permeability);
        optional("infiltrationArea", facility.infiltrationArea);
        // The hours mean nothing without K. When they are left out, reading puts 2 h in their
        // place.
        if (facility.permeability)
            object.insert(QStringLiteral("infiltrationHours"), facility.infiltrationHours);
        optional("releaseRate", facility.releaseRate);
        optional("emptyingHours", facility.emptyingHours);
        optional("ssRemoval", facility.ssRemoval);
        // Mirrors facilityOf: either the volume or both area and depth are written. An area and
        // depth held beside a volume do not survive saving.
        if (facility.volume) {
            object.insert(QStringLiteral("volume"), *facility.volume);
        } else {
            object.insert(QStringLiteral("area"), facility.area);
            object.insert(QStringLiteral("depth"), facility.depth);
        }
        facilities.append(object);
    }
    // These keys are present even when the lists are empty. The version is written as a number,
    // which projectFileVersion insists on.
    QJsonObject root{{QStringLiteral("format"), volumetexts::projectFormat},
                     {QStringLiteral("version"), projectVersion},
                     {QStringLiteral("project"), info},
                     {QStringLiteral("surfaces"), surfaces},
                     {QStringLiteral("facilities"), facilities}};
    if (project.targetRate)
        root.insert(QStringLiteral("targetRate"), *project.targetRate);
    if (project.providedVolume)
        root.insert(QStringLiteral("providedVolume"), *project.providedVolume);
    QJsonObject targets;
    for (const auto &[name, field] : targetFields) {
        if (project.targets.*field)
            targets.insert(key(name), *(project.targets.*field));
    }
    // Without a single target the object is left out, which targetsOf reads back as no targets.
    if (!targets.isEmpty())
        root.insert(QStringLiteral("targets"), targets);
    if (!project.city.isEmpty())
        root.insert(QStringLiteral("city"), project.city);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

VolumeProject readVolumeProject(QByteArrayView bytes, const QString &fileName, QStringList *notes)
{
    // A view on the caller's bytes: dropping the mark below copies nothing and leaves `bytes`
    // whole.
    QByteArrayView text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // Trimming serves this test alone; `text` keeps its leading blanks, so that positions in JSON
    // errors still match the file.
    if (!text.trimmed().startsWith('{')) {
        VolumeProject project;
        // Takes the original bytes, byte order mark included. Such a project has surfaces and
        // defaults for the rest, and `notes` stays as it was.
        project.surfaces = readSurfaces(bytes, fileName);
        return project;
    }
    // Positions count from the first character after the byte order mark.
    const QJsonObject root = readStrictJson(text, fileName).object();
    // Tested before the version, so JSON of some other kind is refused as no project and not for
    // its version number.
    if (root.value(QStringLiteral("format")).toString() != volumetexts::projectFormat)
        throw Error(volumetexts::notAProject.arg(fileName));
    const int version = projectFileVersion(root.value(QStringLiteral("version")), fileName);
    // Errors raised above already name the file; those from here on do not, so the name is added
    // in the handler. The shape is checked before projectOf takes values out.
    try {
        checkProjectShape(root);
        return projectOf(root, version, notes);
    } catch (const Error &error) {
        throw Error(volumetexts::projectEntry.arg(fileName, error.message()));
    }
}

VolumeProject readVolumeProjectFile(const QString &path, QStringList *notes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(volumetexts::cannotRead.arg(QDir::toNativeSeparators(path), file.errorString()));
    // Read up to one byte beyond the bound: a larger file, or an endless device, is refused
    // without being read whole.
    const auto tooLarge = [&path] {
        // The shift by 20 turns bytes into MiB for the message.
        return Error(volumetexts::projectTooLarge.arg(QDir::toNativeSeparators(path)).arg(MaxProjectFileBytes >> 20));
    };
    // Refuses a large regular file before reading. A device may report a size of 0 and pass, which
    // is why the bytes read are counted again below.
    if (file.size() > MaxProjectFileBytes)
        throw tooLarge();
    const QByteArray bytes = file.read(MaxProjectFileBytes + 1);
    // A failed read can still return the bytes it got, and without this test they would be parsed
    // as if they were the whole file.
    if (file.error() != QFileDevice::NoError)
        throw Error(volumetexts::cannotRead.arg(QDir::toNativeSeparators(path), file.errorString()));
    // The one byte read beyond the bound shows here: a file of exactly MaxProjectFileBytes passes,
    // a longer one does not, even if it grew after its size was taken.
    if (bytes.size() > MaxProjectFileBytes)
        throw tooLarge();
    return readVolumeProject(bytes, QDir::toNativeSeparators(path), notes);
}

} // namespace pluvex
