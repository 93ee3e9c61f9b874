// "ONLINE": the scene the title's "ONLINE" row leads to. Live play hands over on it to the
// online menu, which the game state does not hold; when play comes back to the scene with
// nothing else asked of it, it goes on to the title under a closed curtain.
#pragma once

void onlineScene();
