#pragma once

#include <QJsonObject>

namespace pluvex {

// Checks the type of every entry of a project file that the program reads, before any is read:
// the project's fields are texts, the target, the provided volume and the targets numbers, the
// city a text, the surfaces and facilities lists of objects whose names, zones, kinds and
// classes are texts and whose quantities are numbers (null stands for an entry left out). A facility gives its volume, or its area and
// depth, not both. Throws Error naming the entry by its path, such as facilities[3].volume
// (lists counted from 0), the type it must have and the type it has. Entries the program does
// not know are left alone.
void checkProjectShape(const QJsonObject &root);

} // namespace pluvex
