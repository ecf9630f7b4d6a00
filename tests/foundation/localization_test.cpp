/*
 * Checks where the game's texts come from, which language they follow and how numbers, dates and
 * counts are written in them. A version is announced through SetCurrentVersion, which answers true
 * when its file has to be downloaded; HandleNewLocalizationFile then takes the answer, saves it
 * and puts it in use. Adopt performs those two steps in that order. Other tests skip them and hand
 * entries straight to ParseTrad on the same shared manager.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "foundation/helpers/time_stamps_converter.h"
#include "foundation/localization/localization_manager.h"
#include "standin/kits/simulated_kits.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string FileText(const std::string& version, std::vector<LocalizationKeyValue> entries) {
  return WriteJson(LocalizationFile{"en_US", version, std::move(entries)});
}

// The state is Finished even for a 404, so an HTTP error differs from a request that never got
// through.
HttpResult Answer(const std::string& body, int status = 200) {
  return {HttpState::Finished, "", HttpResponse{status, "", {}, ToBytes(body)}};
}

/// Its "%NAME%" and "{0}" marks.
std::set<std::string> MarksOf(std::string_view text) {
  std::set<std::string> marks;
  for (std::size_t at = 0; (at = text.find_first_of("%{", at)) != text.npos; ++at) {
    const std::size_t end = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_ ", at + 1);
    // The test for npos comes first because it also covers a sign at the very end, where text[at +
    // 1] would be out of range. The space rule keeps "5% OF %N%" from yielding the mark "% OF %".
    if (end == text.npos || text[at + 1] == ' ' || text[end] != (text[at] == '%' ? '%' : '}')) continue;
    marks.emplace(text.substr(at, end - at + 1));
    // Resumes after the closing sign, which would otherwise be taken for an opening one.
    at = end;
  }
  return marks;
}

std::map<std::string, std::set<std::string>> MarksByKey(const std::string& language) {
  const auto file = ReadJson<LocalizationFile>(
      ReadTextFile(TheHost().Settings().assetFolder / ("localization/messages-" + language + ".json")));
  std::map<std::string, std::set<std::string>> marks;
  for (const auto& [key, value] : file.data) {
    EXPECT_TRUE(marks.emplace(key, MarksOf(value)).second) << key << " is listed twice in " << language;
  }
  return marks;
}

struct Localization : EngineTest {
  // ASSERT_TRUE leaves only this method when it fails; the calling test runs on.
  void Adopt(const std::string& version, const std::string& text) {
    ASSERT_TRUE(texts.SetCurrentVersion(version));
    texts.HandleNewLocalizationFile(Answer(FileText(version, {{"A", text}})), "url");
  }

  LocalizationManager& texts = LocalizationManager::Instance();
};

TEST_F(Localization, BothLanguagesHaveTheSameKeysAndPlaceholders) {
  const auto english = MarksByKey("en_US");
  const auto french = MarksByKey("fr_FR");
  // Guards the comparison itself: if MarksOf found nothing, two empty sets would agree for any
  // text.
  EXPECT_THAT(english.at("POPUP_ROOM_LOCKED_DESC"), ElementsAre("%NB_CHIPS%", "%NB_GAMES%"));
  for (const auto& [key, marks] : french) EXPECT_TRUE(english.contains(key)) << key << " has no English text";
  for (auto [key, marks] : english) {
    if (french.contains(key)) {
      // French times run on a 24-hour clock: they need no AM or PM.
      if (!french.at(key).contains("%AMPM%")) marks.erase("%AMPM%");
      EXPECT_EQ(marks, french.at(key)) << key;
    } else {
      ADD_FAILURE() << key << " has no French text";
    }
  }
}

TEST_F(Localization, OnlyAKeyShownInPlaceOfItsTextIsReported) {
  // The first of two equal keys stays. A suffix is joined by an underscore, so A with T finds A_T,
  // while A with S falls back to A.
  texts.ParseTrad({{"A", "x"}, {"A", "second"}, {"A_T", "suffixed"}, {"LEAGUE_SEASON_NAME", "Season"}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Duplicated key : A")));
  EXPECT_EQ(Localize("A"), "x");
  // The caller's own text stands in, and the key is not counted as missing.
  EXPECT_EQ(texts.Get("B", "y"), "y");
  EXPECT_EQ(texts.TryGet("B").Error().ParamName, "key");
  EXPECT_EQ(texts.GetWithOrWithoutSuffix("A", "T"), "suffixed");
  EXPECT_EQ(texts.GetWithOrWithoutSuffix("A", "S"), "x");
  EXPECT_EQ(texts.GetSeasonName("WINTER"), "Season");
  EXPECT_THAT(texts.GetSeasonName("WINTER", "Winter"), testing::StartsWith("Winter"));
  EXPECT_THAT(texts.MissingKeys(), testing::IsEmpty());
  EXPECT_EQ(texts.GetWithOrWithoutSuffix("B", "S"), "B_S");
  EXPECT_THAT(texts.MissingKeys(), ElementsAre("B_S"));
  EXPECT_TRUE(WasLogged("Key \"B_S\" not found in trad dictionary"));
}

TEST_F(Localization, AValueIsNeverTakenForAPlaceholder) {
  texts.ParseTrad({{"A", "%NAME% won %N%, %NAME%!"}});
  // The text is filled in one pass: a second one would turn the inserted %N% into 5.
  EXPECT_EQ(Localize("A", {{"%NAME%", "%N%"}, {"%N%", 5}}), "%N% won 5, %N%!");
}

TEST_F(Localization, ACountTakesItsSingularWhereTheLanguageReadsItAsOne) {
  texts.ParseTrad({{"WON", "%N% games won"}, {"WON_ONE", "%N% game won"}, {"LEFT", "%N% left"}});
  texts.ForceLanguage(LocalizationManager::English);
  const auto won = [](int n) { return LocalizeCount("WON", n, {{"%N%", n}}); };
  EXPECT_EQ(won(0), "0 games won");
  EXPECT_EQ(won(1), "1 game won");
  EXPECT_EQ(won(2), "2 games won");
  // A text with one form serves every count.
  EXPECT_EQ(LocalizeCount("LEFT", 1, {{"%N%", 1}}), "1 left");
  texts.ForceLanguage(LocalizationManager::French);
  // French reads 0 as singular, where English took the plural.
  EXPECT_EQ(won(0), "0 game won");
  EXPECT_EQ(won(1), "1 game won");
  EXPECT_EQ(won(2), "2 games won");
  // A text that the file lacks in both forms is the caller's own.
  EXPECT_EQ(LocalizeCount("GONE", 1, {{"%N%", 1}}, "%N% to go"), "1 to go");
  EXPECT_EQ(LocalizeCount("GONE", 3, {{"%N%", 3}}, "%N% to go"), "3 to go");
  EXPECT_THAT(texts.MissingKeys(), testing::IsEmpty());
}

TEST_F(Localization, TheChosenLanguageWinsOverTheDevices) {
  const standin::SimulatedKits kits;
  kits.Install();
  // A regional variant, which has to lead to the French texts kept under fr_FR.
  kits.locale->locale = "fr_CA";
  int changes = 0;
  texts.LanguageChanged().Subscribe(owner, [&](Unit) { ++changes; });
  texts.RetrieveDeviceOrForcedLanguage();
  texts.FetchLocalizationFile("");
  EXPECT_EQ(Localize("CARDS_JACK"), "V");
  texts.ForceLanguage(LocalizationManager::English);
  // The device still says fr_CA; the forced choice must hold.
  texts.RetrieveDeviceOrForcedLanguage();
  texts.FetchLocalizationFile("");
  EXPECT_EQ(Localize("CARDS_JACK"), "J");
  EXPECT_EQ(changes, 3);
}

TEST_F(Localization, WritesNumbersOrdinalsAndDatesInEachLanguage) {
  texts.ParseTrad({{"WHEN", "%DAY%/%MONTH%/%YEAR% %HOUR%:%MINUTES% %AMPM%"}, {"TIMER_HOURS_SYMBOL", "h"}});
  // Day and month differ, so their order shows: 02/03 in English, 03/02 in French.
  const std::chrono::sys_days day = std::chrono::February / 3 / 2024;
  const auto noon = static_cast<int32_t>(std::chrono::sys_seconds(day + 12h).time_since_epoch().count());

  EXPECT_EQ(LocalizeNumber(1234567), "1,234,567");
  EXPECT_EQ(texts.GetNumberStringFormat(2.5, 2, false), "2.50");
  // 11, 12, 13 and 112 take "th" in spite of their last digit.
  for (const std::string ordinal : {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "112th", "103rd"}) {
    const std::string number = ordinal.substr(0, ordinal.size() - 2);
    EXPECT_EQ(number + texts.GetIntegerStringEnding(number), ordinal);
  }
  EXPECT_EQ(texts.GetDate(noon), "02/03/2024");
  EXPECT_EQ(texts.GetHourOfDay(noon - 3 * 3600), "9h");
  // Five past midnight is hour 0, which the English clock writes as 12 AM.
  EXPECT_EQ(TimeStampsConverter::GetFormatedDate(day + 5min, "WHEN"), "3/2/2024 12:05 AM");

  texts.ForceLanguage(LocalizationManager::French);
  EXPECT_EQ(texts.GetNumberStringFormat(2.5, 2, true), "2,5");
  // "1er", as French writes it.
  EXPECT_EQ(texts.GetIntegerStringEnding("1") + texts.GetIntegerStringEnding("21"), "erème");
  EXPECT_EQ(texts.GetDate(noon), "03/02/2024");
  EXPECT_THAT(texts.GetCurrentMonthYear(), testing::ContainsRegex("^[A-Z].* [0-9]{4}$"));
  EXPECT_EQ(TimeStampsConverter::GetDateFormatFromSeconds(noon + 5400, "WHEN"), "3/2/2024 13:30 PM");
  // The LL widens the product: about 1.7 billion seconds times 1000 does not fit in 32 bits.
  EXPECT_EQ(TimeStampsConverter::GetLongDateFormatWithoutYearFromMiliseconds(noon * 1000LL), "samedi 03 février");
}

TEST_F(Localization, ADownloadedVersionIsSavedAndNeverFetchedAgain) {
  Adopt("7", "seven");
  EXPECT_EQ(texts.GetCompletementURLDownload(), "translations/plugin/7/messages-en_US.json");
  EXPECT_TRUE(FileExists(home.Path() / "zedivi_7_en_US.json"));
  // An earlier version announced again comes from its saved copy.
  Adopt("8", "eight");
  // False means that nothing has to be downloaded: the copy saved for 7 is put back in use.
  EXPECT_FALSE(texts.SetCurrentVersion("7"));
  EXPECT_EQ(Localize("A"), "seven");
  Restart();
  auto& nextRun = LocalizationManager::Instance();
  EXPECT_EQ(nextRun.Get("A"), "seven");
  EXPECT_FALSE(nextRun.SetCurrentVersion("7"));
}

TEST_F(Localization, AFailedDownloadKeepsTheLastGoodTexts) {
  Adopt("7", "seven");
  const auto filesBefore = ListFiles(home.Path());
  // Failed or empty requests come first, then bad answers. The 404 carries a valid body, so its
  // status alone must refuse it. The last two are well formed, but their version is a path or
  // empty, and a version becomes part of a file name.
  const HttpResult failures[] = {
      {HttpState::Failed, "No route", {}},
      {},
      Answer(FileText("8", {{"A", "eight"}}), 404),
      Answer(""),
      Answer("<html>"),
      Answer(R"({"version": "8"})"),
      Answer(FileText("/../../8", {{"A", "eight"}})),
      Answer(FileText("", {{"A", "eight"}})),
  };
  for (const auto& failure : failures) {
    // True in each round, since a failure leaves 7 as the current version.
    ASSERT_TRUE(texts.SetCurrentVersion("8"));
    texts.HandleNewLocalizationFile(failure, "url");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Localization version 8\nError: ")));
    EXPECT_EQ(Localize("A"), "seven");
    EXPECT_EQ(Prefs().GetString("LocalizationVersion"), "7");
    EXPECT_EQ(ListFiles(home.Path()), filesBefore);
  }
  EXPECT_FALSE(texts.SetCurrentVersion("../8"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a plain name")));
  EXPECT_EQ(texts.CurrentVersion(), "7");
}

TEST_F(Localization, ADamagedSavedCopyGivesWayToTheBuiltInFile) {
  Adopt("7", "seven");
  WriteTextFile(home.Path() / "zedivi_7_en_US.json", "{\"lang\":");
  // The downloaded text held no CARDS_JACK, so J has to come from the built-in file. Version 7
  // then counts as one still to be downloaded.
  texts.FetchLocalizationFile("7");
  EXPECT_EQ(Localize("CARDS_JACK"), "J");
  EXPECT_TRUE(texts.SetCurrentVersion("7"));
}

}  // namespace
}  // namespace zedivi
