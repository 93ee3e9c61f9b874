/*
 * Runs a mosquitto broker as a child process on a free loopback port for test runs. The
 * constructor writes a config into a scratch directory, forks and execs the broker, then polls
 * until the port accepts connections. If any step fails, why_ holds the reason. freeze suspends or
 * resumes the process, stop ends it, and the destructor also removes the scratch directory.
 */
#include "broker.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game_runner.h"

namespace {

constexpr const char* mosquittoProgram = "/usr/sbin/mosquitto";

// A port nobody listens on now: the kernel's pick for a socket bound to port 0.
std::uint16_t freeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    std::uint16_t port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

} // namespace

bool loopbackPortListens(std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

Broker::Broker(const std::string& configFile) {
    // Without the program, no port, directory or process is set up; only why_ is set.
    if (access(mosquittoProgram, X_OK) != 0) {
        why_ = "mosquitto is not installed (scripts/install-deps.sh installs it)";
        return;
    }
    port_ = freeLoopbackPort();
    dir_ = scratchDir("broker-" + std::to_string(port_));
    const std::string config = dir_ + "/mosquitto.conf";
    std::ofstream out(config);
    // This listener is the only one, because listener lines from the given file are dropped below.
    // With no file given, the ifstream opens nothing and the loop adds no lines.
    out << "listener " << port_ << " 127.0.0.1\n";
    if (configFile.empty()) out << "allow_anonymous true\npersistence false\n";
    std::ifstream given(configFile);
    const std::string beside = std::filesystem::path(configFile).parent_path().string();
    for (std::string line; std::getline(given, line);) {
        if (line.rfind("listener ", 0) == 0) continue;
        // The config now lives in the scratch directory, so acl_file is rewritten against the
        // given file's directory. For example, "acl_file acl.txt" in tests/x/b.conf becomes
        // tests/x/acl.txt.
        if (line.rfind("acl_file ", 0) == 0) line = "acl_file " + beside + "/" + line.substr(9);
        out << line << "\n";
    }
    out << "log_dest file " << dir_ << "/mosquitto.log\n";
    // Closing flushes the file before the child reads it.
    out.close();
    pid_ = fork();
    if (pid_ == 0) {
        execl(mosquittoProgram, "mosquitto", "-c", config.c_str(), static_cast<char*>(nullptr));
        // Exit status 127 marks a failed exec.
        _exit(127);
    }
    // The port is polled up to 250 times 20 ms apart, about 5 s in all.
    for (int n = 0; n < 250 && !loopbackPortListens(port_); ++n) usleep(20 * 1000);
    if (!loopbackPortListens(port_)) {
        why_ = "mosquitto did not listen on port " + std::to_string(port_) + " within 5 s";
        stop();
    }
}

Broker::~Broker() {
    stop();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

std::string Broker::address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

void Broker::freeze(bool frozen) {
    if (pid_ > 0) kill(pid_, frozen ? SIGSTOP : SIGCONT);
}

void Broker::stop() {
    // A stopped process does not act on SIGTERM until it is continued, so it is resumed first.
    freeze(false);
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Up to 100 checks 20 ms apart give about 2 s to exit before SIGKILL. The blocking waitpid
    // then reaps the process.
    for (int n = 0; n < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++n) usleep(20 * 1000);
    if (waitpid(pid_, nullptr, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    // With pid_ at −1, later stop and freeze calls do nothing.
    pid_ = -1;
}
