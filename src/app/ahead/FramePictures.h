#pragma once
// Group box frames drawn from kept pictures.
#include <QPointer>
#include <QStyle>

namespace qlx {

// From now on the default style draws a group box's frame on screen
// from a picture kept for its size, where a paint out of sight kept one: the
// same pixels its own drawing gives.
// That drawing stretches small pieces over the whole box, and each stretch
// taller than a few dozen lines is handed to helper threads and waited for:
// every page paints several boxes, and the wait grows with a busy processor.
// Printing and any scaled painting still draw the frame afresh. Call once,
// after the QApplication exists and before any window is built.
void installFramePictures();

// While one lives, frames without a kept picture get one; otherwise they are
// drawn afresh. For paints out of sight only.
class FramePicturesFilled {
public:
    FramePicturesFilled();
    ~FramePicturesFilled();
    FramePicturesFilled(const FramePicturesFilled &) = delete;
    FramePicturesFilled &operator=(const FramePicturesFilled &) = delete;

private:
    QPointer<QStyle> m_stile; // null when frames are drawn afresh anyway
};

} // namespace qlx
