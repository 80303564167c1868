#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Starts, watches and ends the race-server processes of the local fleet.
class IProcessLauncher {
public:
    struct Request {
        // Given to the process in its environment, so other users of the machine do not see it.
        std::string processToken;
        int port = 0;
        std::filesystem::path workingFolder;
    };

    virtual ~IProcessLauncher() = default;
    // The process id, or none when it could not start.
    virtual std::optional<long> Launch(const Request& request) = 0;
    // False once the process has ended (its exit status is collected).
    virtual bool Running(long processId) = 0;
    virtual void Kill(long processId) = 0;
};

// Runs the race-server program: `program --config server.cfg --port N --hosting-port H` plus
// `extraArguments`, in the request's working folder.
class ChildProcessLauncher final : public IProcessLauncher {
public:
    // The environment variable that carries the process token.
    static constexpr const char* kTokenVariable = "GAME_HOSTING_PROCESS_TOKEN";

    ChildProcessLauncher(std::filesystem::path program, int hostingPort, std::vector<std::string> extraArguments);

    std::optional<long> Launch(const Request& request) override;
    bool Running(long processId) override;
    void Kill(long processId) override;

private:
    std::filesystem::path m_program;
    int m_hostingPort;
    std::vector<std::string> m_extraArguments;
};

// The first UDP port from `from` on that is not in `taken` and can be bound on loopback now;
// none when every port up to 65535 fails.
std::optional<int> FirstFreeUdpPort(int from, const std::set<int>& taken);
