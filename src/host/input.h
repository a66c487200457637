#pragma once

union SDL_Event;

namespace host {

class DialogQueue;

/// Makes the mouse a finger and takes the keys to the dialog on screen or else to the edit box. False for
/// an event that is none of these.
bool handleInput(const SDL_Event& event, DialogQueue& dialogs);

bool isBackKey(const SDL_Event& event);

}  // namespace host
