#pragma once

namespace engine {

/// Gives the system back the pages of the heap that nothing holds, wherever they lie. For when a
/// scene has gone: the next one would otherwise be laid around the holes of the last, and each
/// change of scene would leave the game larger.
void ReturnFreedMemory();

}  // namespace engine
