/*
 * Keeps a small JSON record of a run in the data folder. Resume hands back the saved counters when
 * they belong to an unfinished run of the same size, and a fresh record otherwise. Save writes a
 * neighbouring temporary file and renames it over the old one, and Clear removes the record.
 */
#include "app/RunProgress.h"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

namespace app {

RunProgress RunProgress::Resume(const std::filesystem::path& dataDir, int wanted)
{
    RunProgress fresh;
    fresh.wanted = wanted;
    std::ifstream in(dataDir / FileName, std::ios::binary);
    if (!in) return fresh;
    try {
        nlohmann::json saved = nlohmann::json::parse(in);
        // Filled apart from `fresh`, so a key that is missing or of the wrong type half way
        // through leaves no half-read counters in the result.
        RunProgress run;
        run.wanted = saved.at("wanted").get<int>();
        run.housesSold = saved.at("housesSold").get<int>();
        run.upgrades = saved.at("upgrades").get<int>();
        run.stepsBuilt = saved.at("stepsBuilt").get<int>();
        // Save leaves this key out when there is no balance, so its absence is not an error.
        if (saved.contains("startBalance")) run.startBalance = saved.at("startBalance").get<float>();
        // Another number of houses starts another run.
        if (run.wanted != wanted || run.housesSold < 0 || run.housesSold >= wanted) return fresh;
        // With 3 houses wanted, a saved count of 0 to 2 gets here; a saved 3 is a finished run and
        // starts afresh.
        return run;
    } catch (const std::exception& error) {
        std::cerr << "larkhaven: " << (dataDir / FileName).string() << " cannot be read (" << error.what()
                  << "); a new run starts\n";
        return fresh;
    }
}

void RunProgress::Save(const std::filesystem::path& dataDir) const
{
    nlohmann::json saved = { { "wanted", wanted }, { "housesSold", housesSold }, { "upgrades", upgrades },
        { "stepsBuilt", stepsBuilt } };
    if (startBalance) saved["startBalance"] = *startBalance;
    std::filesystem::path file = dataDir / FileName;
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << saved.dump() << "\n";
        if (!out) return;
    }
    // The block above has closed the stream before the rename. A rename that fails leaves the
    // earlier record in place.
    std::error_code ignored;
    std::filesystem::rename(temporary, file, ignored);
}

void RunProgress::Clear(const std::filesystem::path& dataDir)
{
    std::error_code ignored;
    std::filesystem::remove(dataDir / FileName, ignored);
}

} // namespace app
