#pragma once

namespace engine {

/// Owns a file descriptor, and closes it.
class FileDescriptor {
public:
    /// A negative number stands for none.
    explicit FileDescriptor(int number) : number(number) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return number; }

private:
    int number;
};

}  // namespace engine
