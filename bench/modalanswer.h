#pragma once

#include <functional>

class QWidget;

namespace pluvex::bench {

// Calls `answer` with the next modal dialog once it is shown.
void onNextModal(std::function<void(QWidget *)> answer);

} // namespace pluvex::bench
