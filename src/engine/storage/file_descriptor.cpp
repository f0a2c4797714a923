/*
 * Closes the descriptor with its owner; zero is a valid one.
 */
#include "engine/storage/file_descriptor.h"

#include <unistd.h>

namespace engine {

FileDescriptor::~FileDescriptor() {
    if (number >= 0) close(number);
}

}  // namespace engine
