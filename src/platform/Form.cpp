#include "Form.h"

namespace nbx {

void Form::DeliverKey(char key) {
    Control& target = activeControl_ != nullptr ? *activeControl_ : *this;
    target.KeyPress(key);
}

void Form::Close() {
    closeRequested_ = true;
    if (OnCloseRequested)
        OnCloseRequested();
}

}  // namespace nbx
