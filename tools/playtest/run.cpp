/*
 * Drives one child through one game and reports how it went. Each turn of Run goes towards the
 * scene through the menus, makes a move of the player, or runs wild, until the game congratulates
 * or time runs out. After each frame the hand calls back into Run, which counts rewards and may
 * break off a move by throwing Distracted. Rewards and steps not seen before renew the patience
 * that decides whether a run is stuck.
 */
#include "playtest/run.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/codec.h"
#include "engine/scene/scene_manager.h"
#include "engine/timing/time.h"
#include "game/core/candies/candy_collector.h"
#include "playtest/child/menus.h"
#include "playtest/child/mischief.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float WildSeconds = 60;
/// A run has stuck if, for this long, the game has rewarded nothing and the child has seen no new step.
constexpr double PatienceSeconds = 240;
constexpr double LongestRunSeconds = 3600;

std::unique_ptr<Player> PlayerOf(const std::string& scene) {
    auto player = MakePlayer(scene);
    if (!player) {
        throw std::runtime_error("'" + scene + "' is no game that a child could play.");
    }
    return player;
}

class Run {
public:
    // Both callbacks use members declared after the hand and the child, so neither may fire while
    // these two are being built.
    Run(Session& session, Player& player, const std::string& scene, std::uint64_t seed, const RunOptions& options)
        : m_Session(session),
          m_Player(player),
          m_Options(options),
          m_Report{scene, seed, options.Child},
          m_Hand(session, [this] { AfterFrame(); }),
          m_Child(m_Hand, seed, options.Child == ChildKind::clumsy, [this](const auto& step) { OnNewStep(step); }) {
        if (options.Child == ChildKind::wild) {
            // For a player with 60 usual seconds, the wild moment falls within the first 60
            // seconds of the run, the way through the menus included.
            m_WildAt = m_Start + m_Child.Dice().Range(0.f, player.UsualSeconds());
        }
    }

    Report Finish() {
        while (!m_Report.Finished && !IsOutOfTime()) {
            TakeTurn();
        }
        if (!m_Report.Finished) {
            m_Report.WaitingFor = fmt::format("'{}' in {}{}", m_Child.Step(), SceneManager::Active().Name,
                                              IsPopupOpen() ? ", under a popup" : "");
        }
        m_Report.Seconds = Time::RealNow() - m_Start;
        // Taken before the errors are collected, so that anything logged during the picture still
        // lands in this report. Collecting empties the session's lists, and a next run in the same
        // session starts afresh.
        Shoot(m_Report.Finished ? "finished" : "stuck");
        m_Report.Errors = m_Session.TakeErrors();
        m_Report.Sounds = m_Session.TakeSounds();
        return m_Report;
    }

private:
    bool IsPlaying() const { return IsIn(m_Report.Scene) && !IsPopupOpen(); }
    bool IsWildDue() const { return m_WildAt && Time::RealNow() >= *m_WildAt; }
    bool IsOutOfTime() const {
        // Whichever limit comes first: with the last progress 3500 seconds in, patience would last
        // to 3740, but the run ends at 3600.
        return Time::RealNow() > std::min(m_LastProgress + PatienceSeconds, m_Start + LongestRunSeconds);
    }

    void TakeTurn() {
        const bool isOver = IsCongratulatedIn(m_Report.Scene);
        // A wild child whose game ends early still gets its wild time before the run may finish.
        // Resetting the moment makes it happen once, and renewing the progress keeps that time
        // from counting against patience.
        if (IsWildDue() || (isOver && m_WildAt)) {
            m_WildAt.reset();
            RunWild(m_Child, WildSeconds);
            m_LastProgress = Time::RealNow();
        } else if (isOver) {
            m_Report.Finished = true;
        } else if (IsPlaying()) {
            MakeMove();
        } else {
            StepTowards(m_Child, m_Report.Scene);
        }
    }

    void MakeMove() {
        // Allows AfterFrame to throw. It is set only around the player's move, because menus and
        // wild play run outside the try block that catches Distracted.
        m_IsMoving = true;
        try {
            const int before = Time::Frame();
            m_Player.Move(m_Child);
            // A move that played no frame found nothing to do. Without this wait the loop would
            // ask again with the game standing still.
            if (Time::Frame() == before) {
                m_Child.Wait(0.1f);
            } else if (m_Child.IsClumsy()) {
                m_Child.LetGo();
                Dawdle(m_Child, m_Session);
            }
        } catch (const Distracted&) {
        } catch (const EmptyReference&) {
            // What the player was looking at is gone; it looks again.
        }
        // Cleared before the finger is lifted, so that the frames this takes can't throw.
        m_IsMoving = false;
        // The wild minute begins with the finger still down.
        if (!IsWildDue()) {
            m_Child.LetGo();
            m_Hand.NextFrame();
        }
    }

    void AfterFrame() {
        CountSuccesses();
        if (m_IsMoving && (!IsPlaying() || IsWildDue() || IsOutOfTime())) {
            throw Distracted();
        }
    }

    void CountSuccesses() {
        if (!game::CandyCollector::HaveInstance() || SceneManager::Active().Name != m_Report.Scene) {
            return;
        }
        auto& collector = game::CandyCollector::Instance();
        // The rewards are a running total of one collector, so a new collector is counted from
        // zero. With 2 counted and a total of 5, the lines below add 3.
        if (std::exchange(m_Collector, collector) != &collector) {
            m_Counted = 0;
        }
        if (collector.Rewards() > m_Counted) {
            m_Report.Successes += collector.Rewards() - std::exchange(m_Counted, collector.Rewards());
            m_LastProgress = Time::RealNow();
        }
    }

    void OnNewStep(const std::string& step) {
        // Must look before the step is appended, or no step would ever be new. Repeated steps are
        // still listed, but going round in the same steps without a reward uses up the patience.
        if (std::ranges::count(m_Report.Steps, step) == 0) {
            m_LastProgress = Time::RealNow();
            Shoot(step);
        }
        m_Report.Steps.push_back(step);
    }

    void Shoot(std::string name) {
        if (!m_Options.Shots.empty()) {
            // Makes the step fit for a file name: in a run with seed 7 the third picture may end
            // in "7-03-soap-the-toy.png". The letter is taken as unsigned because isalnum is
            // undefined for negative values.
            std::ranges::replace_if(
                name, [](unsigned char letter) { return !std::isalnum(letter); }, '-');
            std::filesystem::create_directories(m_Options.Shots);
            m_Session.Shot(m_Options.Shots /
                           fmt::format("{}-{}-{:02}-{}.png", m_Report.Scene, m_Report.Seed, ++m_Shots, name));
        }
    }

    Session& m_Session;
    Player& m_Player;
    const RunOptions& m_Options;
    Report m_Report;
    Hand m_Hand;
    Child m_Child;
    const double m_Start = Time::RealNow();
    double m_LastProgress = m_Start;
    std::optional<double> m_WildAt;
    bool m_IsMoving = false;
    Ref<game::CandyCollector> m_Collector;
    int m_Counted = 0;
    int m_Shots = 0;
};

}  // namespace

// Steps and sounds are left out. Seconds are rounded to tenths, so 12.34 becomes 12.3.
std::string Report::ToJson() const {
    std::string json = "{";
    const auto add = [&]<class T>(const char* key, const T& value) {
        DumpKey(key, json);
        Codec<T>::Dump(value, json);
    };
    add("scene", Scene);
    add("seed", Seed);
    add("child", Child);
    add("finished", Finished);
    add("seconds", std::round(Seconds * 10) / 10);
    add("successes", Successes);
    add("errors", Errors);
    if (!Finished) {
        add("waiting_for", WaitingFor);
    }
    return json + "}";
}

Report Play(Session& session, const std::string& scene, std::uint64_t seed, const RunOptions& options) {
    // Run keeps only a reference to the player, which is a temporary that lives to the end of this
    // statement; Finish has to be called within it.
    return Run(session, *PlayerOf(scene), scene, seed, options).Finish();
}

Report Play(SessionOptions game, const RunOptions& options) {
    // The scene is taken out of the options so that the session doesn't go there while booting:
    // Prepare must first set up what the scene will read. The player is looked up before the boot,
    // so an unknown scene fails early.
    const std::string scene = std::exchange(game.Scene, "");
    const auto player = PlayerOf(scene);
    Session session(game);
    player->Prepare(game.Seed);
    session.SwitchTo(scene);
    return Run(session, *player, scene, game.Seed, options).Finish();
}

}  // namespace playtest
