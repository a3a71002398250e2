#pragma once

#include <functional>

class QWidget;

// Calls `answer` with the next modal dialog once it is shown. Schedule the answer before
// the action that opens the dialog; schedule the answer to a following dialog inside
// `answer`, before it closes the current one.
void onNextModal(std::function<void(QWidget *)> answer);
