/*
 * Runs race servers as child processes with posix_spawn and finds them free UDP ports. The process
 * id returned by a launch is the handle for polling and killing, and it works only for children of
 * this process. A kill does not wait; a later poll collects the exit status.
 */
#include "process_launcher.h"

#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <utility>

extern char** environ;

ChildProcessLauncher::ChildProcessLauncher(std::filesystem::path program, const int hostingPort,
                                           std::vector<std::string> extraArguments)
    : m_program(std::move(program)), m_hostingPort(hostingPort), m_extraArguments(std::move(extraArguments)) {}

std::optional<long> ChildProcessLauncher::Launch(const Request& request) {
    std::vector<std::string> arguments{m_program.string(), "--config", "server.cfg",
                                       "--port", std::to_string(request.port),
                                       "--hosting-port", std::to_string(m_hostingPort)};
    arguments.insert(arguments.end(), m_extraArguments.begin(), m_extraArguments.end());
    // These pointers lead into the strings of `arguments`, so that vector must not change until
    // the spawn is done. The same holds for `envp` and `environment`.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // Drops an inherited token, so the child finds just the one added below.
        if (std::strncmp(*entry, kTokenVariable, std::strlen(kTokenVariable)) != 0) environment.emplace_back(*entry);
    }
    environment.push_back(std::string(kTokenVariable) + "=" + request.processToken);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child changes folder before the program starts, so "server.cfg" is found there. A
    // relative program path would be resolved there too, which is why main passes an absolute one.
    posix_spawn_file_actions_addchdir_np(&actions, request.workingFolder.c_str());
    pid_t child = 0;
    // Reports failure through its return value, an error number, and not through errno.
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return std::nullopt;
    return static_cast<long>(child);
}

bool ChildProcessLauncher::Running(const long processId) {
    int status = 0;
    // With WNOHANG the result is 0 while the child runs, its id once it has exited and -1 when
    // there is no such child; the last two both count as ended.
    return waitpid(static_cast<pid_t>(processId), &status, WNOHANG) == 0;
}

void ChildProcessLauncher::Kill(const long processId) { kill(static_cast<pid_t>(processId), SIGKILL); }

std::optional<int> FirstFreeUdpPort(const int from, const std::set<int>& taken) {
    for (int port = from; port <= 65535; ++port) {
        // Skips ports promised to servers that have not bound them yet, which the bind test cannot
        // see.
        if (taken.contains(port)) continue;
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        // Without a socket no port can be tested, so trying further ones is pointless.
        if (socket < 0) return std::nullopt;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        // The probe socket is closed again, so the port is found free but not reserved.
        if (bound) return port;
    }
    return std::nullopt;
}
