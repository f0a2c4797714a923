/*
 * Runs a child program with a changed environment, feeds its input through a socket and collects
 * its output and errors in two files. The constructor forks and executes, Write and EndInput feed
 * the child, and Wait reaps it and keeps the status. RunToEnd goes through that whole sequence
 * once.
 */
#include "support/process.h"

#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr int CannotStart = 127;

int Checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

// Changed names are left out first and then added with their new value, so none appears twice: A=1
// and B=2 with the changes A="" and C="3" give B=2 and C=3.
std::vector<std::string> Variables(const Environment& changes) {
    std::vector<std::string> variables;
    for (char** next = environ; *next; ++next) {
        const std::string variable = *next;
        if (!changes.contains(variable.substr(0, variable.find('='))))
            variables.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) variables.push_back(name + "=" + value);
    }
    return variables;
}

// The pointers reach into `texts`, which must outlive them unchanged. The null at the end is how
// exec finds the end of the list.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

int CreateFile(const std::filesystem::path& file) {
    return Checked(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), "open");
}

}  // namespace

bool Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

int WaitForChild(int id) {
    int status = 0;
    if (!Eventually([&] { return waitpid(id, &status, WNOHANG) == id; })) {
        kill(id, SIGKILL);
        waitpid(id, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Process::Process(const std::vector<std::string>& command, const Environment& environment) {
    // Everything is prepared first: after a fork, a process with threads must not allocate.
    const std::vector<std::string> variables = Variables(environment);
    const std::vector<char*> argv = Pointers(command);
    const std::vector<char*> envp = Pointers(variables);
    // Unlike a pipe, a socket can be written to without SIGPIPE once its reader has gone.
    int ends[2];
    // Close-on-exec keeps the child from inheriting the parent's end; holding it, the child would
    // never see its own input end. The copies made by dup2 lack the flag and stay open.
    Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), "socketpair");
    input = ends[1];
    const int streams[] = {ends[0], CreateFile(folder / "output"), CreateFile(folder / "errors")};

    id = Checked(fork(), "fork");
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (int stream = 0; stream < 3; ++stream) dup2(streams[stream], stream);
        execvpe(argv[0], argv.data(), envp.data());
        // _exit skips the exit handlers and buffered streams that the fork copied from the parent.
        _exit(CannotStart);
    }
    for (const int stream : streams) close(stream);
}

Process::~Process() {
    EndInput();
    Signal(SIGTERM);
    Wait();
}

void Process::Write(std::string_view text) {
    send(input, text.data(), text.size(), MSG_NOSIGNAL);
}

void Process::EndInput() {
    // The exchange makes a second call harmless, as when the destructor follows RunToEnd.
    if (input >= 0) close(std::exchange(input, -1));
}

void Process::Signal(int signal) {
    // Once the child is reaped, its id may belong to another process.
    if (!status) kill(id, signal);
}

int Process::Wait() {
    if (!status) status = WaitForChild(id);
    return *status;
}

Outcome RunToEnd(const std::vector<std::string>& command, std::string_view input,
                 const Environment& environment) {
    Process process(command, environment);
    process.Write(input);
    process.EndInput();
    // Braces evaluate from left to right, so the child has ended before its files are read.
    return {process.Wait(), process.Output(), process.Errors()};
}

}  // namespace test
