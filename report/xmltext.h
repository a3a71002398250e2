#pragma once

#include <QString>
#include <QStringView>

namespace pluvex {

// Appends `text` as XML character data. Characters that XML cannot hold (control characters,
// unpaired surrogates) become U+FFFD, so the document always stays readable.
void appendXmlText(QString &xml, QStringView text);

} // namespace pluvex
