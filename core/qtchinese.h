#pragma once

class QCoreApplication;

namespace pluvex {

// Installs Qt's own Simplified Chinese texts (qtbase_zh_CN.qm from Qt's translations folder),
// so file choosers, Qt's questions, the buttons of every box and the command line's option
// errors read in Chinese whatever the system's language. Returns false when the file is
// missing; the texts then stay English.
bool installQtChineseTexts(QCoreApplication &app);

} // namespace pluvex
