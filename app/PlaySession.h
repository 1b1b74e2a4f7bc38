#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "app/CommandLine.h"
#include "base/TemporaryFolder.h"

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
    std::optional<base::TemporaryFolder> temporaryDataDir_; // when the caller named no data folder
};

} // namespace app
