/*
 * Covers the way from a store page to an update box: the parsers for pages, lookups and versions,
 * the application record with its cache and downloads, and the check that compares the store's
 * version with the running one. The parser tests hand over text directly. The others start the
 * program against a local web server and a recording host, and start it again at later dates to
 * see what was remembered. Record, preferences and cached files carry over between those starts,
 * so the order of the steps within a test counts.
 */
#include <fstream>

#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "support/recording_host.h"
#include "support/web_server.h"
#include "zrq/core/const_settings.h"
#include "zrq/core/service_ui/warning_panel.h"
#include "zrq/core/store/check_version.h"
#include "zrq/core/store/store_pages.h"
#include "zrq/framework_test.h"

namespace zrq {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string DetailsPath = "/store/apps/details";
const std::string DetailsUrl = "https://android-store.example.com/store/apps/details?id=com.razuzodoru.yorla&hl=en";

// Spaces push the interesting text to a chosen offset without adding anything a parser could find.
std::string Filler(std::size_t bytes) {
    return std::string(bytes, ' ');
}

// The smallest page that holds all the fields the parser looks for. The arguments go in unescaped,
// the description inside an attribute and the version between tags, so a quote or an angle bracket
// in them would change the page.
std::string AppPage(const std::string& version, const std::string& description = "Tidy up") {
    return R"(<html><img src="icon.png"><h1 itemprop="name"><span>Fox&#39;s room</span></h1>)"
           R"(<a href="/store/apps/dev?id=7">us</a><b data-screenshot-item-index="0"><img srcset="shot.png 2x"></b>)"
           R"(<meta itemprop="description" content=")" +
           description + R"("><div>Current Version</div><span><b>)" + version + "</b></span>" + Filler(120);
}

TEST(StorePages, AnAndroidPageFillsTheRecord) {
    // The page does not name the bundle, so the identifier comes from the record passed in and
    // must survive the parsing.
    const auto record = StorePages::ParseAndroidApp(AppPage("12.0.3"), {.bundleId = "ours"});
    ASSERT_TRUE(record);
    EXPECT_EQ(StorePages::WriteRecord(*record),
              R"({"artworkUrl100":"icon.png","ipadScreenshotUrls":["shot.png"],"trackName":"Foxs room",)"
              R"("description":"Tidy up","trackId":"","artistId":"store/apps/dev?id=7","version":"12.0.3",)"
              R"("bundleId":"ours","updateDisabled":false})");
    // A version that is not a number leaves the field empty but does not spoil the rest of the
    // record.
    EXPECT_EQ(StorePages::ParseAndroidApp(AppPage("Varies. A lot"))->version, "");
}

TEST(StorePages, ADescriptionIsCutByCharactersAndALongPageToItsMiddle) {
    // The first character takes two bytes, so 100 characters are 101 bytes. A limit counted in
    // bytes would already cut that text; counted in characters, 100 pass whole and 101 become 95
    // and three dots.
    const auto letters = [](int count) { return "é" + std::string(count - 1, 'a'); };
    EXPECT_EQ(StorePages::ParseAndroidApp(AppPage("1.0", letters(100)))->description, letters(100));
    EXPECT_EQ(StorePages::ParseAndroidApp(AppPage("1.0", letters(101)))->description, letters(95) + "...");

    EXPECT_EQ(StorePages::AndroidAppText(Filler(350'000)).size(), 350'000u);
    // One byte over the limit, the text loses its first 220,000 and last 30,000 bytes: 350,001 -
    // 250,000 = 100,001.
    EXPECT_EQ(StorePages::AndroidAppText(Filler(350'001)).size(), 100'001u);
    // Both ends of the middle fall inside a character.
    std::string page = Filler(400'000).replace(219'999, 2, "é").replace(369'999, 2, "é");
    // In 400,000 bytes the middle runs from 220,000 to 370,000, and each two-byte letter straddles
    // one of these borders. The application page at 230,000 lies inside, and every replacement
    // keeps the length, so the offsets hold.
    EXPECT_TRUE(StorePages::ParseAndroidApp(page.replace(230'000, AppPage("1.0").size(), AppPage("1.0"))));
}

TEST(StorePages, APageThatIsCutOffNeverGivesHalfAValue) {
    const std::string page = AppPage("1.2.5");
    // Tries each prefix, from the empty page up to the whole one, so a cut falls inside every tag,
    // entity and value once.
    for (std::size_t length = 0; length <= page.size(); ++length) {
        // The copy is exactly as long as the prefix. A parser that reads past the end leaves the
        // allocation instead of quietly finding the rest of the page.
        const std::vector<char> bytes(page.begin(), page.begin() + static_cast<long>(length));
        const std::string_view cut(bytes.data(), length);
        if (const auto record = StorePages::ParseAndroidApp(cut)) {
            EXPECT_EQ(record->iconURL(), "icon.png");
            // A field that is cut short must come out empty; part of a name or a version such as
            // "1.2" would pass for a real one.
            EXPECT_THAT(record->name(), testing::AnyOf("", "Foxs room"));
            EXPECT_THAT(record->version, testing::AnyOf("", "1.2.5"));
        }
        EXPECT_THAT(StorePages::FindVersion(cut).Text, testing::AnyOf("", "1.2.5"));
        EXPECT_FALSE(StorePages::ParseAndroidAccount(cut) || StorePages::ParseiOSAccount(cut, "root"));
    }
    // An empty list, an entry that is not an object and 100,000 unclosed brackets must all end as
    // no results. The last would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& lookup : {std::string(R"({"results": []})"), std::string(R"({"results": [7]})"),
                                      R"({"results": )" + std::string(100'000, '[')}) {
        EXPECT_TRUE(StorePages::ParseiOSLookup(lookup).results.empty());
    }
}

// Pages come from outside, and a stray byte that is not UTF-8 must not hide what the rest says.
TEST(StorePages, ABadByteSpoilsOnlyItself) {
    // Each entry breaks UTF-8 in its own way: an impossible byte, two sequences that stop early,
    // an encoded surrogate, a five-byte form and an overlong one.
    for (const std::string bad : {"\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xf8\x88\x80\x80\x80", "\xc0\xaf"}) {
        SCOPED_TRACE(testing::PrintToString(bad));
        const auto record = StorePages::ParseAndroidApp(bad + AppPage("1.2.5", "Tidy " + bad + "up"));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->name(), "Foxs room");
        // Only the ends are compared, because the number of replacement characters for one bad
        // sequence is left open.
        EXPECT_THAT(record->description,
                    testing::AllOf(testing::StartsWith("Tidy \uFFFD"), testing::EndsWith("\uFFFDup")));
        EXPECT_EQ(record->version, "1.2.5");
        EXPECT_EQ(StorePages::FindVersion(AppPage("1.2.5", bad)).Text, "1.2.5");

        const auto lookup = StorePages::ParseiOSLookup(R"({"results": [{"trackName": "Fox)" + bad + "\"}]}");
        ASSERT_EQ(lookup.results.size(), 1u);
        EXPECT_THAT(lookup.results[0].name(), testing::StartsWith("Fox\uFFFD"));

        const std::string link = R"(<a href="/store/apps/details?id=toys">)";
        // The page is long enough to be cut to its middle, and the bad bytes stand directly on
        // both sides of the link that must be found.
        EXPECT_EQ(StorePages::ParseAndroidAccount(Filler(190'000) + bad + link + bad + Filler(20'000)), "toys");
    }
}

TEST(StorePages, AVersionIsTwoToFourNumbers) {
    // Parts compare as numbers. As text, "1.10" would sort before "1.9".
    EXPECT_LT(*StorePages::ParseVersion("1.9"), *StorePages::ParseVersion("1.10"));
    // Parts left out count as zero.
    EXPECT_EQ(StorePages::ParseVersion("1.2"), StorePages::ParseVersion("1.2.0.0"));
    // Among these are empty parts, stray characters, too few or too many parts and a part too
    // large for an int, which has to fail and not wrap round.
    for (const char* text : {"", "1", "1.", ".1", "1..2", "1.2b", "1.-2", "1.2.3.4.5", "1.99999999999"}) {
        EXPECT_FALSE(StorePages::ParseVersion(text)) << text;
    }
}

class Store : public support::FrameworkTest {
protected:
    // Runs before a test boots anything, so each start uses this server and host. The running
    // version 1.2.4 is one step below the 1.2.5 that the version tests serve.
    Store() {
        Settings.Platform.Web = Server.Client();
        Settings.Platform.System = System;
        Settings.Product.Version = "1.2.4";
    }
    // The program has to stop while Server and System still exist, and members are destroyed after
    // this body.
    ~Store() override { Quit(); }

    // Starts the program anew at a fixed date plus later. The hours count from that same date and
    // not from the start before, so 23h followed by 13 days means day 13. The half second lets the
    // first requests and boxes settle.
    void StartOn(PlatformKind platform, std::chrono::hours later = 0h) {
        Settings.Platform.Device.Kind = platform;
        Settings.StartDate = std::chrono::sys_days(2030y / 1 / 1) + later;
        BootInto("A");
        Pass(0.5f);
    }

    // Notes the record's name, or "none" when the update gave no record. The callback holds this,
    // so it must not be called after the fixture is gone.
    ApplicationInfo::Callback NoteName() {
        return [this](const auto& record) { Calls.push_back(record ? record->name() : "none"); };
    }

    support::WebServer Server;
    const std::shared_ptr<support::RecordingHost> System = std::make_shared<support::RecordingHost>();
};

TEST_F(Store, TheCachedRecordComesBeforeTheShippedOneUnlessItIsDamaged) {
    Boot();
    EXPECT_EQ(ApplicationInfo::GetCurrent(), nullptr);
    StartOn(PlatformKind::Android);
    EXPECT_EQ(ApplicationInfo::GetCurrent()->bundleId, Application::Identifier());

    Settings.Platform.Device.Kind = PlatformKind::Ios;
    // A readable cached file wins over the shipped record. The lone brace cannot be parsed, so the
    // shipped id comes back and one error is logged.
    for (const auto& [cached, id] : {std::pair(R"({"trackId": "cached"})", "cached"), {"{", "1000000002"}}) {
        Boot();
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when GetCurrent reads it.
        std::ofstream(Application::CacheFolder() / "AppStoreInfo.json") << cached;
        EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, id);
    }
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "1000000002");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Read AppStore Info from Cache")));
}

TEST_F(Store, CallersShareOneUpdateWhichServesForTwoDays) {
    Server.Serve("/us/lookup", {.Body = R"({"results": [{"trackName": "Fresh", "trackId": 12345678901}]})"});
    StartOn(PlatformKind::Ios);
    const auto request = ApplicationInfo::UpdateCurrent(NoteName(), false);
    // The first request is still under way, so the second caller gets the same one. Both callbacks
    // are then answered from a single query.
    EXPECT_EQ(ApplicationInfo::UpdateCurrent(NoteName(), true), request);
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("Fresh", "Fresh"));
    ASSERT_EQ(Server.Queries.size(), 1u);
    EXPECT_EQ(Server.Queries[0].Url, "https://ios-lookup.example.com/us/lookup?bundleId=com.razuzodoru.yorla");
    EXPECT_THAT(Server.LastHeader("User-Agent"), testing::StartsWith("Mozilla/5.0 (Windows; U;"));

    // At 47 hours the stored record still serves: there is no request, and the callback has its
    // answer before any frame passes. At 49 hours the two days are over and a new request begins.
    StartOn(PlatformKind::Ios, 47h);
    EXPECT_EQ(ApplicationInfo::UpdateCurrent(NoteName(), false), nullptr);
    EXPECT_THAT(TakeCalls(), ElementsAre("Fresh"));
    // The lookup sent the id as a number too large for 32 bits; it must arrive as text with every
    // digit intact.
    EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, "12345678901");
    StartOn(PlatformKind::Ios, 49h);
    EXPECT_NE(ApplicationInfo::UpdateCurrent({}, false), nullptr);
}

TEST_F(Store, AFailedUpdateKeepsTheRecordAndLetsTheNextOneRun) {
    StartOn(PlatformKind::Android);
    // A server error, an empty body, a page without an application and one of 9 MiB. After each
    // the shipped record must still be current, and the failure must not block the update that
    // follows.
    for (const support::WebServer::Page& page :
         {support::WebServer::Page{.Status = 500}, {.Body = ""}, {.Body = "Moved house"}, {.Body = Filler(9 << 20)}}) {
        Server.Serve(DetailsPath, page);
        ApplicationInfo::UpdateCurrent(NoteName(), false);
        Step(2);
        EXPECT_EQ(ApplicationInfo::GetCurrent()->name(), "Yorla");
    }
    EXPECT_THAT(TakeCalls(), ElementsAre("none", "none", "none"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Application info loaded empty data"));
    // "Moved house" has 11 bytes, so the file still holds that page: the oversized one served
    // after it was not stored.
    EXPECT_EQ(std::filesystem::file_size(Application::CacheFolder() / "LastPageAdContent.data"), 11u);

    Server.Serve(DetailsPath, {.Body = AppPage("1.0")});
    ApplicationInfo::UpdateCurrent(NoteName(), false);
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("Foxs room"));
    // The new record took its name from the page but keeps our identifier, which the page does not
    // give.
    EXPECT_EQ(ApplicationInfo::GetCurrent()->bundleId, Application::Identifier());
}

TEST_F(Store, ADevelopersPageGivesTheFirstApplicationInItsMiddle) {
    const auto link = [](const char* id) { return R"(<a href="/store/apps/details?id=)" + std::string(id) + "\">"; };
    // The link to "menu" stands at the very start, outside the middle that is searched, so "toys"
    // is the first one that counts.
    Server.Serve("/store/apps/dev", {.Body = " " + link("menu") + Filler(190'000) + link("toys") + Filler(20'000)});
    Server.Serve("/us/developer/id7", {.Body = Filler(15'001) + "https://ios-store.example.com/us/app/x " +
                                               "&quot;targetId&quot;:&quot;42&quot;" + Filler(85'000)});
    Boot();
    // No page is served for the last account, so its answer is "none".
    for (const auto& [platform, account] : {std::pair(PlatformKind::Android, "store/apps/dev?id=7"),
                                            {PlatformKind::Ios, "7"},
                                            {PlatformKind::Ios, "8"}}) {
        // The AccountInfo is a temporary that is gone after this statement, while the frames for
        // the answer come in the next one. The load must not depend on it staying alive.
        AccountInfo(platform, [this](auto id) { Calls.push_back(id.value_or("none")); }).LoadMostImportantApp(account);
        Step(2);
    }
    EXPECT_THAT(Calls, ElementsAre("toys", "42", "none"));
    EXPECT_EQ(Server.Queries[0].Url, "https://android-store.example.com/store/apps/dev?id=7&hl=en");
    // Android pages are asked for by language, "sv", and the iOS lookup by country, "se".
    EXPECT_THAT(ApplicationInfoLoader::GetAndroidAppInfoURL("x", Language::Swedish), testing::EndsWith("=x&hl=sv"));
    EXPECT_THAT(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("4", Language::Swedish),
                testing::EndsWith("/se/lookup?id=4"));
}

class VersionCheck : public Store {
protected:
    // The base constructor has already connected the server. Here scene A gets an update button
    // and the store a newer version, so each StartOn meets both.
    VersionCheck() {
        Settings.Files["scenes/A.yaml"] = R"(
children:
  - components: [Canvas: {}]
    children: [{name: Update, rect: {size: 200}, components: [Image: {}, UpdateAppButton: {}]}])";
        Server.Serve(DetailsPath, {.Body = AppPage("1.2.5")});
    }

    // The newer version remembered between starts; empty when none is known.
    static std::string Known() { return Preferences::GetString("requereVersionUpdateStr"); }
};

TEST_F(VersionCheck, TheUpdateBoxCanBeClosedForFourteenDaysAndThenQuits) {
    const Vec2 background{20, 20};
    StartOn(PlatformKind::Android);
    EXPECT_EQ(Server.Queries.at(0).Url, DetailsUrl);
    // Within the first days the box can be declined, and declining it does not quit.
    Tap(NodeAt("Buttons/Cancel"));
    Pass(0.5f);
    EXPECT_FALSE(WarningPanel::IsShown());
    Tap(NodeAt("Update"));
    EXPECT_THAT(System->OpenedUrls, ElementsAre(HasSubstr("market://details?id=com.razuzodoru.yorla")));

    StartOn(PlatformKind::Android, 23h);
    // Less than a day after the last check no page is fetched, yet the box returns, because the
    // newer version was remembered.
    EXPECT_EQ(Server.Queries.size(), 1u);
    EXPECT_TRUE(WarningPanel::IsShown());

    StartOn(PlatformKind::Android, 13 * 24h);
    EXPECT_EQ(Server.Queries.size(), 2u);
    Tap(background);
    Pass(0.5f);
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_FALSE(Application::IsQuitRequested());

    // With no connection, the version and the date stored at the first start are all there is to
    // go by. On day 15 they are enough to make the box insist: the background tap no longer closes
    // it, and Cancel quits.
    Settings.Platform.Device.IsOnline = false;
    StartOn(PlatformKind::Android, 15 * 24h);
    Tap(background);
    Tap(NodeAt("Buttons/Cancel"));
    Pass(0.5f);
    EXPECT_TRUE(WarningPanel::IsShown());
    EXPECT_TRUE(Application::IsQuitRequested());

    // The installed version has now caught up with the remembered 1.2.5, so box and button stay
    // away without asking the store.
    Settings.Product.Version = "1.2.5";
    StartOn(PlatformKind::Android, 16 * 24h);
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_FALSE(NodeAt("Update").IsActiveSelf());
}

TEST_F(VersionCheck, APageEitherChangesOrKeepsOrForgetsTheKnownUpdate) {
    const std::string marker = " >Current Version<";
    // Each case starts with 1.2.5 known while 1.2.4 is running. A page may raise the known
    // version, leave it as it was or clear it; a store that offers 1.2.4 itself clears it, as that
    // is no update.
    const std::pair<support::WebServer::Page, const char*> cases[]{
        {{AppPage("1.10")}, "1.10"},
        {{AppPage("1.2.10")}, "1.2.5"},
        {{marker + "b>1.3.0<"}, "1.2.5"},
        {{marker + Filler(119) + ">1.3.0<"}, "1.2.5"},
        {{AppPage("1.3.0", "\xc3")}, "1.3.0"},
        {{AppPage("1.2.4")}, ""},
        {{AppPage("2beta")}, ""},
        {{AppPage("Varies")}, ""},
        {{"No such application"}, ""},
        {{AppPage("1.3.0"), 503}, ""},
    };
    StartOn(PlatformKind::Android);
    for (const auto& [page, known] : cases) {
        // Wipes what the case before left, including the date of the last check, which could keep
        // the next check from asking. CompareVersion then puts the known 1.2.5 back.
        Preferences::DeleteAll();
        CheckVersionModule::CompareVersion("1.2.5");
        Server.Serve(DetailsPath, page);
        CheckVersionModule::CheckVersion();
        Step(3);
        EXPECT_EQ(Known(), known) << page.Body;
        // The date that the fourteen days count from exists exactly when an update is known, so a
        // forgotten update does not leave an old deadline behind.
        EXPECT_EQ(Preferences::HasKey("dateFirstRequereUpdate"), !Known().empty());
        // A failed request leaves no check date, so it does not pass for a check made that day.
        EXPECT_EQ(Preferences::HasKey("dateVersLastCheck"), page.Status == 200);
    }
    // The counts run over all the cases together: each message may appear once in the whole table.
    EXPECT_EQ(LinesWith("Check version on market failed! Error: wrong version size 6 chars."), 1);
    EXPECT_EQ(LinesWith("Check version on market failed! Error: not found version"), 1);
}

TEST_F(VersionCheck, OnlyAndroidLooks) {
    for (const auto platform : {PlatformKind::Desktop, PlatformKind::Ios}) {
        StartOn(platform);
        EXPECT_FALSE(NodeAt("Update").IsActiveSelf());
    }
    // Neither platform may send a request, even though the server has a newer version ready and
    // the scene holds the button.
    EXPECT_THAT(Server.Queries, testing::IsEmpty());
}

}  // namespace
}  // namespace zrq
