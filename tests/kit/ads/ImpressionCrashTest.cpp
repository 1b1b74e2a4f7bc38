/*
 * Kills a helper process again and again while it queues and uploads impressions, then lets a last
 * one finish and compares what was queued with what the collector received. The helper reports
 * each id on its standard output, which Spawn connects to a pipe and RunChild reads. All runs
 * share one data folder and one collector, so a run can pick up what a killed one left behind.
 */
#include "app/servers/SampleImpressionCollector.h"
#include "base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>

namespace {

struct Child {
    pid_t pid = -1;
    FILE* output = nullptr;
};

Child Spawn(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    // The pointers refer to the strings in arguments, which must stay alive until execv. The list
    // has to end with a null.
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    // Without this the parent would hold the pipe open itself, and fgets would never see its end.
    close(pipeEnds[1]);
    return { pid, fdopen(pipeEnds[0], "r") };
}

// Reads "queued <id>" lines until `stopAfter` of them (or the end), then kills the child.
void RunChild(Child child, int stopAfter, std::set<std::string>& queued, int& exitCode)
{
    char line[256];
    int read = 0;
    while ((stopAfter < 0 || read < stopAfter) && std::fgets(line, sizeof line, child.output)) {
        std::string text(line);
        if (text.starts_with("queued ")) {
            // The prefix has 7 characters. In "queued ab" and a newline the last id character is
            // at index 8, so the length is 8 - 6 = 2.
            queued.insert(text.substr(7, text.find_last_not_of("\n") - 6));
            ++read;
        }
    }
    // A negative stopAfter lets the child end by itself, so its real exit code can be read. A
    // killed child gives -1.
    if (stopAfter >= 0) kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    std::fclose(child.output);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ImpressionCrashTest, KillsWhileQueueingAndUploadingLoseNoImpressionAndCountNoneTwice)
{
    app::SampleImpressionCollector collector;
    base::TemporaryFolder data;
    std::set<std::string> queued;
    // A fixed seed repeats the same kill points on each run of the test.
    std::mt19937 random(20261226);
    int kills = 0;
    for (int run = 0; run < 8; ++run) {
        int exitCode = 0;
        RunChild(
            Spawn({ ADS_IMPRESSION_HELPER, data.Path().string(), collector.BaseAddress(), std::to_string(run), "25" }),
            std::uniform_int_distribution<int>(1, 20)(random), queued, exitCode);
        ++kills;
    }
    int exitCode = -1;
    RunChild(Spawn({ ADS_IMPRESSION_HELPER, data.Path().string(), collector.BaseAddress(), "final", "5" }), -1, queued,
        exitCode);
    ASSERT_EQ(exitCode, 0);

    std::set<std::string> received;
    for (const auto& key : collector.RecordKeys())
        received.insert(key.substr(0, key.find('@')));
    for (const auto& id : queued)
        EXPECT_TRUE(received.contains(id)) << id << " was queued and never arrived";
    // Each id arrives as one record: a redelivery after a kill carries the same event time.
    std::multiset<std::string> perId;
    // Keys have the form id@time. An id stored under two times would be cut to the same text twice
    // and counted as 2.
    for (const auto& key : collector.RecordKeys())
        perId.insert(key.substr(0, key.find('@')));
    for (const auto& id : received)
        EXPECT_EQ(perId.count(id), 1u) << id;
    // A kill between the server's answer and the forced removal sends that record once more at most.
    EXPECT_LE(collector.Deliveries().size(), received.size() + kills);
    // Keeps the test from passing with nothing queued: eight runs must bring at least eight ids.
    EXPECT_GE(queued.size(), 8u);
}

} // namespace
