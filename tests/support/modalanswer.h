#pragma once

#include <functional>

class QWidget;

// Calls `answer` with the next modal dialog once it is shown and active, as a person answers
// it. Schedule the answer before the action that opens the dialog; schedule the answer to a
// following dialog inside `answer`, before it closes the current one.
//
// From the first call on, a modal dialog that opens while no answer is waiting fails the
// running test at once with the dialog's title and text, and is closed, so that no test waits
// on a dialog that nobody answers. A program without a running test stops instead.
void onNextModal(std::function<void(QWidget *)> answer);

// Starts the watch for modal dialogs without scheduling an answer.
void watchModals();
