/*
 * Forwards each call to the input of the current world, so nothing is stored here and the values
 * follow whichever world is current. Setting the orientation may also swap width and height.
 */
#include "engine/input/screen.h"

#include "engine/input/input.h"

namespace engine {

int Screen::width() { return Input::Current().screenWidth(); }
int Screen::height() { return Input::Current().screenHeight(); }
float Screen::dpi() { return Input::Current().dpi(); }
ScreenOrientation Screen::orientation() { return Input::Current().screenOrientation(); }
void Screen::SetOrientation(ScreenOrientation orientation) { Input::Current().SetScreenOrientation(orientation); }
int Screen::sleepTimeout() { return Input::Current().sleepTimeout(); }
void Screen::SetSleepTimeout(int timeout) { Input::Current().SetSleepTimeout(timeout); }

}  // namespace engine
