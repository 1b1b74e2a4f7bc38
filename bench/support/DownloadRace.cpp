/*
 * Races a caller's download function against the curl program, both fetching the same body from a
 * server inside this process. The server runs on its own thread and handles one connection at a
 * time, so the two downloads follow each other and never overlap. Each iteration times both into
 * the same file; the sums become throughput counters once the loop ends.
 */
#include "bench/support/DownloadRace.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

// POSIX leaves this declaration to the program; it hands our environment, PATH included, to curl.
extern char** environ;

namespace bench {

namespace {

// 33,554,432 bytes.
constexpr size_t kBodySize = 32u * 1024 * 1024;

// A bare server answering every connection with one fixed body, so the figures are the clients'.
class BodyServer {
public:
    explicit BodyServer(size_t size) : body_(size, 'x'), socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // The port stays zero, so the system picks a free one and runs do not clash over a fixed
        // number.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The order matters: getsockname can report the chosen port only after bind. The first
        // call to fail ends the chain and throws.
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 8) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port_ = ntohs(address.sin_port);
        // The length lets a client tell a full body from a cut one, and the close header matches
        // Serve, which answers one request per connection.
        head_ = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\nContent-Length: " +
            std::to_string(size) + "\r\n\r\n";
        // Started last, because Serve reads the socket, head_ and body_ without a lock.
        thread_ = std::thread([this] { Serve(); });
    }

    // The shutdown wakes the thread blocked in accept, which then fails and ends Serve; without it
    // the join could wait forever.
    ~BodyServer()
    {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        // The thread must be gone before the strings it sends are destroyed.
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/body"; }

private:
    void Serve()
    {
        for (;;) {
            const int connection = ::accept(socket_, nullptr, nullptr);
            // Any accept failure ends the server, including the one the destructor causes.
            if (connection < 0) return;
            // A client that fails halfway costs only its own connection; the loop goes on to the
            // next.
            if (ReadRequestHead(connection) && SendAll(connection, head_)) SendAll(connection, body_);
            ::close(connection);
        }
    }

    static bool ReadRequestHead(int connection)
    {
        std::string head;
        char buffer[4096];
        // Searches all the text so far, since the blank line that ends the head may be split
        // between two reads.
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            // Zero means the client closed before finishing its request.
            if (got <= 0) return false;
            head.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }

    static bool SendAll(int connection, const std::string& data)
    {
        for (size_t sent = 0; sent < data.size();) {
            // send may take only part of the data, so the loop resumes at the offset reached.
            // MSG_NOSIGNAL turns a client that hung up into an error return instead of a signal
            // that would end the process.
            const ssize_t wrote = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) return false;
            sent += static_cast<size_t>(wrote);
        }
        return true;
    }

    std::string body_;
    std::string head_;
    int socket_;
    int port_ = 0;
    std::thread thread_;
};

bool FetchWithCurlTool(const std::string& url, const std::string& file)
{
    // Hides the progress meter but keeps error messages; the null ends the list.
    const char* arguments[] = { "curl", "-sS", "-o", file.c_str(), url.c_str(), nullptr };
    pid_t child = 0;
    if (posix_spawnp(&child, "curl", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) return false;
    int status = 0;
    // Waits for the exit, so the tool's time includes starting and ending a process.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

} // namespace

void RaceCurlTool(benchmark::State& state, std::string_view name, const Fetch& ours)
{
    BodyServer server(kBodySize);
    const auto folder =
        std::filesystem::temp_directory_path() / ("lark_bench_" + std::string(name) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "body.bin").string();
    double oursSeconds = 0;
    double toolSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool oursOk = ours(server.Url(), file);
        const auto middle = std::chrono::steady_clock::now();
        const bool toolOk = FetchWithCurlTool(server.Url(), file);
        const auto end = std::chrono::steady_clock::now();
        // The tool runs even when our fetch failed; if both fail, the message names ours.
        if (!oursOk || !toolOk) {
            state.SkipWithError(oursOk ? "curl tool download failed" : "our download failed");
            break;
        }
        oursSeconds += Seconds(middle - start);
        toolSeconds += Seconds(end - middle);
        // Counts only for benchmarks registered with manual time; curl's share stays out of it.
        state.SetIterationTime(Seconds(middle - start));
    }
    std::filesystem::remove_all(folder);
    // Decimal megabytes: ten iterations make 335.5, which over 0.5 s is 671 MB/s.
    const double megabytes = static_cast<double>(kBodySize) * static_cast<double>(state.iterations()) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(kBodySize) * state.iterations());
    // Both sums are still zero when the first iteration failed, so no counters are written.
    if (oursSeconds > 0 && toolSeconds > 0) {
        state.counters[std::string(name) + "_MBps"] = megabytes / oursSeconds;
        state.counters["curl_tool_MBps"] = megabytes / toolSeconds;
        // Above 1 means ours was faster: 1.0 s for the tool against 0.5 s gives 2.
        state.counters[std::string(name) + "_over_tool"] = toolSeconds / oursSeconds;
    }
}

} // namespace bench
