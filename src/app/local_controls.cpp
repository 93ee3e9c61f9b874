/*
 * Reads this player's keyboard and first joystick through the bindings and button map that capture
 * takes from gs; word ORs the two into one packed input word.
 */
#include "app/local_controls.h"

#include "app/net_packets.h"
#include "platform/joystick.h"
#include "shell/input.h"

void LocalControls::capture() {
    bindings_ = gs.keyBindings;
    joyMap_ = gs.joy1ButtonMap;
}

std::uint16_t LocalControls::word(bool idle) const {
    if (idle) return 0;
    std::uint16_t w = packInput(keyboardSnapshot(bindings_, held_));
    JoyInfo info;
    // A nonzero joyGetPos result leaves the word to the keyboard alone.
    if (joyGetPos(0, info) == 0) w |= packInput(mappedButtons(joystickSnapshot(info), joyMap_));
    return w;
}

namespace {

bool bound(const Slots<KeyBinding, keyStateCount>& bindings, std::uint8_t vk, int state) {
    if (vk == 0) return false;
    for (u8 key : bindings[static_cast<std::size_t>(state)])
        if (key == vk) return true;
    return false;
}

} // namespace

bool LocalControls::isButton(std::uint8_t vk, int b) const {
    // Slots 1 to 4 hold the directions, so button b is slot 4 + b, from 5 to 14.
    return b >= 1 && b <= 10 && bound(bindings_, vk, 4 + b);
}

bool LocalControls::isDirection(std::uint8_t vk, int d) const {
    return d >= 1 && d <= 4 && bound(bindings_, vk, d);
}

InputSnapshot LocalControls::pad() const {
    JoyInfo info;
    if (joyGetPos(0, info) != 0) return {};
    return mappedButtons(joystickSnapshot(info), joyMap_);
}
