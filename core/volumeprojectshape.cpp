/*
 * Walks a parsed project file and throws Error at the first entry whose JSON type is not the one
 * its table gives. Tables of key and shape drive the walk: checkProjectShape hands each to
 * checkEntries, directly for a single object or through checkList for the items of a list, and the
 * comparison itself is made in checkEntry. Ranges and missing entries are not judged here. The
 * root table has to go first, because toObject() and toArray() turn a value of another type into
 * an empty one, and the later steps would then find nothing to refuse.
 */
#include "volumeprojectshape.h"

#include "error.h"
#include "volumetexts.h"

#include <QJsonArray>

#include <functional>

namespace pluvex {

namespace {

// No shape stands for a boolean, so true and false are refused wherever a table has a row.
enum class EntryShape { Text, Number, List, Object };

struct ShapeEntry
{
    const char *key;
    EntryShape shape;
};

// "version" has no row, so a wrong type there is not noticed by this check.
const ShapeEntry rootEntries[] = {
    {"format", EntryShape::Text},         {"project", EntryShape::Object},     {"targetRate", EntryShape::Number},
    {"providedVolume", EntryShape::Number}, {"surfaces", EntryShape::List},    {"facilities", EntryShape::List},
    {"targets", EntryShape::Object},      {"city", EntryShape::Text},
};
const ShapeEntry targetEntries[] = {
    {"ssRemoval", EntryShape::Number}, {"sunkenGreen", EntryShape::Number}, {"permeablePaving", EntryShape::Number},
    {"greenRoof", EntryShape::Number}, {"unitVolume", EntryShape::Number},
};
// landArea is a text like its neighbours: 1200 is refused, "1200" passes.
const ShapeEntry projectEntries[] = {
    {"name", EntryShape::Text},     {"location", EntryShape::Text}, {"landArea", EntryShape::Text},
    {"organisation", EntryShape::Text}, {"designer", EntryShape::Text}, {"checker", EntryShape::Text},
    {"reviewer", EntryShape::Text}, {"date", EntryShape::Text},     {"targetSource", EntryShape::Text},
};
const ShapeEntry surfaceEntries[] = {
    {"name", EntryShape::Text}, {"zone", EntryShape::Text}, {"area", EntryShape::Number}, {"coefficient", EntryShape::Number},
    {"class", EntryShape::Text},
};
const ShapeEntry facilityEntries[] = {
    {"name", EntryShape::Text},
    {"zone", EntryShape::Text},
    {"kind", EntryShape::Text},
    {"volume", EntryShape::Number},
    {"area", EntryShape::Number},
    {"depth", EntryShape::Number},
    {"permeability", EntryShape::Number},
    {"infiltrationArea", EntryShape::Number},
    {"infiltrationHours", EntryShape::Number},
    {"releaseRate", EntryShape::Number},
    {"emptyingHours", EntryShape::Number},
    {"ssRemoval", EntryShape::Number},
};

// Object is returned after the switch, which gives the function a value on every path; leaving out
// a default lets a compiler warn when an enumerator has no case.
QString entryShapeName(EntryShape shape)
{
    switch (shape) {
    case EntryShape::Text:
        return volumetexts::jsonText;
    case EntryShape::Number:
        return volumetexts::jsonNumber;
    case EntryShape::List:
        return volumetexts::jsonList;
    case EntryShape::Object:
        break;
    }
    return volumetexts::jsonObject;
}

// checkEntry returns early for null and undefined, so what is left after the four tests is a
// boolean.
QString valueShapeName(const QJsonValue &value)
{
    if (value.isString())
        return volumetexts::jsonText;
    if (value.isDouble())
        return volumetexts::jsonNumber;
    if (value.isArray())
        return volumetexts::jsonList;
    if (value.isObject())
        return volumetexts::jsonObject;
    return volumetexts::jsonBool;
}

bool hasEntryShape(const QJsonValue &value, EntryShape shape)
{
    switch (shape) {
    case EntryShape::Text:
        return value.isString();
    case EntryShape::Number:
        return value.isDouble();
    case EntryShape::List:
        return value.isArray();
    case EntryShape::Object:
        break;
    }
    return value.isObject();
}

// The entry as a value of its shape; throws when it has another, naming it by the path that
// `path` makes (only then, so that a long list costs no texts).
template<typename Path>
void checkEntry(const QJsonValue &value, EntryShape shape, const Path &path)
{
    if (value.isUndefined() || value.isNull() || hasEntryShape(value, shape))
        return;
    // A third surface with "coefficient": "0.9" is named surfaces[2].coefficient, with 数字 wanted
    // and 文字 found.
    throw Error(volumetexts::projectWrongType.arg(path(), entryShapeName(shape), valueShapeName(value)));
}

template<std::size_t N, typename Prefix>
void checkEntries(const QJsonObject &object, const ShapeEntry (&entries)[N], const Prefix &prefix)
{
    for (const ShapeEntry &entry : entries)
        checkEntry(object.value(QLatin1String(entry.key)), entry.shape,
                   [&] { return prefix() + QLatin1String(entry.key); });
}

// Each item of a list is an object of these entries.
template<std::size_t N>
void checkList(const QJsonObject &root, const char *key, const ShapeEntry (&entries)[N],
               const std::function<void(const QJsonObject &, const std::function<QString()> &)> &more = {})
{
    // A list left out or null becomes an empty array, and the loop does not run.
    const QJsonArray list = root.value(QLatin1String(key)).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto path = [key, i] { return QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i); };
        const QJsonValue item = list.at(i);
        checkEntry(item, EntryShape::Object, path);
        // A null item passes the check above and turns into an object without entries, which
        // passes too.
        const QJsonObject object = item.toObject();
        checkEntries(object, entries, [&path] { return path() + QLatin1Char('.'); });
        if (more)
            more(object, path);
    }
}

// An entry written as null counts as left out, so "volume": 12 beside "area": null is no conflict.
bool entryGiven(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return !value.isUndefined() && !value.isNull();
}

} // namespace

void checkProjectShape(const QJsonObject &root)
{
    checkEntries(root, rootEntries, [] { return QString(); });
    checkEntries(root.value(QStringLiteral("project")).toObject(), projectEntries,
                 [] { return QStringLiteral("project."); });
    checkEntries(root.value(QStringLiteral("targets")).toObject(), targetEntries,
                 [] { return QStringLiteral("targets."); });
    checkList(root, "surfaces", surfaceEntries);
    checkList(root, "facilities", facilityEntries,
              [](const QJsonObject &facility, const std::function<QString()> &path) {
                  // A depth alone beside a volume is enough to refuse; a facility that gives
                  // neither quantity passes here.
                  if (entryGiven(facility, "volume") && (entryGiven(facility, "area") || entryGiven(facility, "depth")))
                      throw Error(volumetexts::facilityVolumeAndArea.arg(path()));
              });
}

} // namespace pluvex
