/*
 * Runs a whole online race with real processes on the loopback address: a matchmaker, the race
 * server it starts, and two headless clients. The test writes a certificate and a server
 * configuration into a temporary folder, starts the matchmaker, reads its ports from a pipe, and
 * points both clients at it. It then judges the race by exit codes, by the line each client prints
 * at its finish, and by the server's log. The order matters: certificate and configuration must
 * exist before the matchmaker starts, and its ports must be known before the clients do.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that children
// inherit the test's environment.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// An unset variable gives an empty string, since a std::string can't be built from a null pointer.
// The test treats unset and empty alike.
std::string Env(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

// A program built next to this test.
std::string Sibling(const char* name) {
    std::error_code error;
    // The link names the running binary, so the result doesn't depend on the working directory.
    // The error-code overload doesn't throw; a failure becomes an empty path, which the test
    // asserts against.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (self.parent_path() / name).string();
}

// A self-signed certificate for 127.0.0.1 and its key, as PEM files.
bool WriteTestCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    EVP_PKEY* const pkey = EVP_EC_gen("P-256");
    X509* const x509 = X509_new();
    if (!pkey || !x509) return false;
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a minute ago, so a small difference in clock readings can't make it "not yet
    // valid"; it expires after a day.
    X509_gmtime_adj(X509_getm_notBefore(x509), -60);
    X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME* const name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes it
    // self-signed.
    X509_set_issuer_name(x509, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509, x509, nullptr, nullptr, 0);
    // TLS clients match an IP address against this extension and not against the common name.
    // X509_add_ext stores a copy, so the extension made here is freed afterwards.
    X509_EXTENSION* const san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, san, -1);
    X509_EXTENSION_free(san);
    // Marked as a CA because the clients get this same file as the authority to verify the
    // matchmaker with.
    X509_EXTENSION* const basic = X509V3_EXT_conf_nid(nullptr, &context, NID_basic_constraints, "critical,CA:TRUE");
    X509_add_ext(x509, basic, -1);
    X509_EXTENSION_free(basic);
    // Signing comes last: the signature covers the names, dates and extensions, and a later change
    // would invalidate it.
    X509_sign(x509, pkey, EVP_sha256());
    FILE* const certFile = std::fopen(certificate.c_str(), "w");
    FILE* const keyFile = std::fopen(key.c_str(), "w");
    // No cipher and no passphrase are given, so the key is written unencrypted and can be loaded
    // without a prompt.
    const bool written = certFile && keyFile && PEM_write_X509(certFile, x509) == 1 &&
                         PEM_write_PrivateKey(keyFile, pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (certFile) std::fclose(certFile);
    if (keyFile) std::fclose(keyFile);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    return written;
}

// A child process, its standard output on a pipe when asked.
struct Child {
    // -1 means that no process was started.
    pid_t pid = -1;
    // Set only when the output was captured; whoever holds the Child closes it.
    FILE* output = nullptr;
};

// Starts a process; its standard output goes to a pipe (`captureOutput`) or to `outputFile`.
Child Spawn(std::vector<std::string> arguments, const bool captureOutput, const std::string& outputFile = {}) {
    // The pointers lead into the strings of `arguments`, which is taken by value and outlives the
    // spawn call. The list must end with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput && pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    } else if (!outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    Child child;
    // posix_spawn does no PATH search, so the first argument must be a path to the binary. After a
    // failure the pid's content is unspecified, hence the reset.
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0) {
        // The parent has to drop its copy of the write end. While it is open, a read would never
        // see the end of the stream, even after the child died without printing anything.
        close(pipeEnds[1]);
        child.output = fdopen(pipeEnds[0], "r");
    }
    return child;
}

// The exit code once the process ends within `limit`, else none.
std::optional<int> WaitFor(const pid_t pid, const std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        // WNOHANG returns 0 while the child still runs. Once it returns the pid, the child is
        // reaped and can't be waited for again. Death by a signal is reported as 128, so it never
        // passes for a clean 0.
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

// Ends the matchmaker (and with it its race servers) however the test leaves.
struct StopOnExit {
    pid_t pid;
    ~StopOnExit() {
        // The pid check is essential: kill with -1 would signal every process the user may signal.
        // SIGTERM comes first to let the matchmaker shut down in order; SIGKILL follows only after
        // ten seconds without an exit.
        if (pid > 0 && kill(pid, SIGTERM) == 0 && !WaitFor(pid, std::chrono::seconds(10))) kill(pid, SIGKILL);
    }
};

// "MM/dd/yyyy HH:mm:ss: message" lines: the seconds of the day and the message.
struct LogLine {
    int seconds;
    std::string message;
};

// A file that can't be opened yields no lines, so this can be polled before the server has created
// its log.
std::vector<LogLine> ReadLog(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<LogLine> lines;
    for (std::string line; std::getline(in, line);) {
        // The stamp with its ": " is 10 + 1 + 8 + 2 = 21 characters. Shorter lines, such as one
        // still being written, are skipped.
        if (line.size() < 21) continue;
        // Hours start at 11, minutes at 14, seconds at 17: 01:02:03 gives 3600 + 120 + 3 = 3723.
        const int seconds = std::stoi(line.substr(11, 2)) * 3600 + std::stoi(line.substr(14, 2)) * 60 + std::stoi(line.substr(17, 2));
        lines.push_back({seconds, line.substr(21)});
    }
    return lines;
}

// Compares only the beginning, so messages that go on with a player's details are counted too.
int Count(const std::vector<LogLine>& lines, const std::string& prefix) {
    int count = 0;
    for (const LogLine& line : lines) count += line.message.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

// Needs the whole message to be equal, unlike Count, and returns the first match.
std::optional<int> FirstTime(const std::vector<LogLine>& lines, const std::string& message) {
    for (const LogLine& line : lines) {
        if (line.message == message) return line.seconds;
    }
    return std::nullopt;
}

// The client's line "race client: finished place=P lanes=L jumps=J pickups=N map=M".
struct ClientMoves {
    bool finished = false;
    int laneChanges = 0;
    int jumps = 0;
    int pickups = 0;
    std::string map;
};

ClientMoves ReadMoves(const std::filesystem::path& path) {
    std::ifstream in(path);
    ClientMoves moves;
    for (std::string line; std::getline(in, line);) {
        int place = 0;
        char map[64] = {};
        // The width 63 leaves room for the terminating null in the 64-character buffer. Only a
        // line with all five values counts as a finish; other output leaves `finished` false.
        if (std::sscanf(line.c_str(), "race client: finished place=%d lanes=%d jumps=%d pickups=%d map=%63s", &place,
                        &moves.laneChanges, &moves.jumps, &moves.pickups, map) == 5) {
            moves.finished = true;
            moves.map = map;
        }
    }
    return moves;
}

TEST(OnlineRaceEndToEnd, TwoPlayersThroughTheirLobbiesAndTheServersBotRaceToTheEndAndTheServerQuitsAfterIt) {
    const std::string data = Env("GAME_DATA_DIR");
    const std::string matchmakerBinary = Sibling("matchmaker");
    const std::string serverBinary = Sibling("race_server");
    const std::string clientBinary = Sibling("e2e_race_client");
    ASSERT_FALSE(data.empty() || matchmakerBinary.empty() || serverBinary.empty() || clientBinary.empty());
    const test::TempFolder folder;
    const std::filesystem::path certificate = folder.path() / "cert.pem";
    const std::filesystem::path key = folder.path() / "key.pem";
    ASSERT_TRUE(WriteTestCertificate(certificate, key));
    const std::filesystem::path config = folder.path() / "server.cfg";
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the matchmaker starts. The short waits bring the bot in and the race on
    // quickly.
    std::ofstream(config) << R"({"secondsToAddBot": 1, "secondsToStartLoading": 1, "playerCollisionEnabled": true})";
    const std::filesystem::path fleet = folder.path() / "fleet";

    // Port 0 lets the system pick a free port, so the real one is known only from the matchmaker's
    // output.
    Child matchmaker = Spawn({matchmakerBinary, "--port", "0", "--cert", certificate.string(), "--key", key.string(),
                              "--server-binary", serverBinary, "--server-config", config.string(), "--data", data,
                              "--work-dir", fleet.string(), "--first-server-port", "47700"},
                             true);
    ASSERT_GT(matchmaker.pid, 0);
    // Set up right after the start, so any later ASSERT still ends the matchmaker.
    StopOnExit stop{matchmaker.pid};
    int port = 0;
    int hostingPort = 0;
    // Blocks until the matchmaker has printed its ports, which also makes the test wait for it to
    // come up.
    ASSERT_EQ(std::fscanf(matchmaker.output, "matchmaker port %d hosting port %d", &port, &hostingPort), 2);

    // Each client reaches the matchmaker through its lobby, at the address its remote values give.
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx";
    std::vector<Child> clients;
    std::vector<std::filesystem::path> outputs;
    for (int i = 0; i < 2; ++i) {
        outputs.push_back(folder.path() / ("client-" + std::to_string(i + 1) + ".txt"));
        // The seed also goes into the nickname, giving Racer1 and Racer2. A client's own limit of
        // 100 s is below the 120 s waited for it, so a stuck client normally reports exit code 4
        // instead of just running over.
        clients.push_back(Spawn({clientBinary, "--data", data, "--matchmaker-url", url, "--ca", certificate.string(),
                                 "--seed", std::to_string(i + 1), "--time-limit", "100"},
                                false, outputs.back().string()));
        // The second player finds the game session the first one opened.
        std::this_thread::sleep_for(300ms);
    }
    for (std::size_t i = 0; i < clients.size(); ++i) {
        // A wait that ran out holds no value and compares unequal to 0, so it fails just like a
        // wrong exit code. The clients run side by side; only the waiting is one after the other.
        EXPECT_EQ(WaitFor(clients[i].pid, 120s), 0) << "client " << i + 1 << "'s runner finished";
        // The player's runner changed lanes (the auto-play's driver or the scripted swipes) and the
        // scripted jumps lifted it.
        const ClientMoves moves = ReadMoves(outputs[i]);
        EXPECT_TRUE(moves.finished) << "client " << i + 1;
        EXPECT_GT(moves.laneChanges, 0) << "client " << i + 1;
        EXPECT_GT(moves.jumps, 0) << "client " << i + 1;
        EXPECT_TRUE(moves.map == "RaceMapCity" || moves.map == "RaceMapBeach") << moves.map;
        std::printf("client %zu: lanes=%d jumps=%d pickups=%d map=%s\n", i + 1, moves.laneChanges, moves.jumps,
                    moves.pickups, moves.map.c_str());
    }

    const std::filesystem::path log = fleet / "server-1" / "serverlogs" / "log-";
    std::vector<LogLine> lines;
    // Reads the log again every 100 ms for up to 30 s, until the quit message shows that the
    // server is done writing about the race.
    for (int i = 0; i < 300 && Count(lines, "OnApplicationQuit()") == 0; ++i) {
        std::this_thread::sleep_for(100ms);
        lines = ReadLog(log);
    }
    EXPECT_FALSE(std::filesystem::exists(fleet / "server-2")) << "both players raced on one server";
    EXPECT_EQ(Count(lines, "Player Accepted: "), 2);
    EXPECT_EQ(Count(lines, "Starting Game Now"), 1);
    // Three players are the two clients and the one bot the server added.
    EXPECT_EQ(Count(lines, "Game Finished with 3 Players!"), 1);
    EXPECT_EQ(Count(lines, "ShutDownServer Finished OK"), 1);
    EXPECT_EQ(Count(lines, "Player Refused: "), 0);
    if (HasFailure()) {
        for (const LogLine& line : lines) std::printf("server log: %s\n", line.message.c_str());
    }
    const std::optional<int> finished = FirstTime(lines, "Game Finished with 3 Players!");
    const std::optional<int> quit = FirstTime(lines, "OnApplicationQuit()");
    // Both values are dereferenced below, so a missing message has to end the test here.
    ASSERT_TRUE(finished && quit);
    EXPECT_GE(*quit - *finished, 15) << "15 s of game time after the finish";
    // The log's stamps are whole seconds and shutting down takes time, so up to 20 s are allowed.
    EXPECT_LE(*quit - *finished, 20);

    kill(matchmaker.pid, SIGTERM);
    // Code 0 shows that the matchmaker handled SIGTERM itself; being killed by the signal would
    // give 128.
    EXPECT_EQ(WaitFor(matchmaker.pid, 10s), 0);
    // The process has been waited for, and the system may give its number to another one, so the
    // guard is switched off.
    stop.pid = -1;
    if (matchmaker.output) std::fclose(matchmaker.output);
}

}  // namespace
