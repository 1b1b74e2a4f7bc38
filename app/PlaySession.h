#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// One `larkhaven play` run: boots the game from its first scene on the virtual clock, runs the
// asked number of frames, quits (which saves progress) and prints a summary.
class PlaySession {
public:
    PlaySession(PlayOptions options, std::ostream& out);
    ~PlaySession();

    int Run();

private:
    std::filesystem::path PrepareDataDir();

    PlayOptions options_;
    std::ostream& out_;
    std::filesystem::path temporaryDataDir_;  // removed at the end; empty when the caller named one
};

} // namespace app
