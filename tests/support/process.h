#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace test {

/// Polls until `done`. False after a time so long that only a fault explains it.
bool Eventually(const std::function<bool()>& done);

/// Waits for a child to end, and kills one that does not. Returns its exit status, or 128 plus the
/// signal that ended it.
int WaitForChild(int id);

/// Changes to the test's own environment; an empty value removes the variable.
using Environment = std::map<std::string, std::string>;

/// A running program, whose output is kept. It never outlives this object or the test's process.
class Process {
public:
    explicit Process(const std::vector<std::string>& command, const Environment& environment = {});
    ~Process();

    void Write(std::string_view text);
    void EndInput();
    void Signal(int signal);
    /// See `WaitForChild`.
    int Wait();

    /// So far.
    std::string Output() const { return folder.Read("output"); }
    std::string Errors() const { return folder.Read("errors"); }

private:
    TempFolder folder;
    int id = 0;
    int input = -1;
    std::optional<int> status;
};

struct Outcome {
    int status = 0;
    std::string output;
    std::string errors;
};

Outcome RunToEnd(const std::vector<std::string>& command, std::string_view input = {},
                 const Environment& environment = {});

}  // namespace test
