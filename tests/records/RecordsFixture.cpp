/*
 * Moves whole files in and out as bytes, builds expected text and rank entries, and drives the
 * form through a game. Test data goes through the same byte reader as other files. Entries built
 * from scores can be handed straight to the form's ranking, where their order decides the places.
 */
#include "RecordsFixture.h"

#include <fstream>
#include <sstream>

#include "records/RankEntry.h"

std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps CR LF as stored, which tests of line ends depend on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TestData(const char* name) {
    return ReadBytes(std::filesystem::path(NIBBLOX_TEST_DATA_DIR) / name);
}

std::string CrLfLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

std::vector<std::string> EntriesScoring(std::initializer_list<std::int32_t> scores) {
    std::vector<std::string> entries;
    for (std::int32_t score : scores)
        entries.push_back(MakeRankEntry(score, "P" + std::to_string(entries.size() + 1)));
    return entries;
}

void RecordsFixture::SetRanking(const std::vector<std::string>& entries) {
    Form().RankList->Clear();
    for (const std::string& entry : entries) Form().RankList->Add(entry);
}

void RecordsFixture::PlayGameEndingWith(std::int32_t score) {
    Form().mnStart.Click();
    Form().State.Score = score;
    RunUntilGameOver();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE(Form().GameRunning());
}
