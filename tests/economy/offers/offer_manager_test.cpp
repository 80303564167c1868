/*
 * Takes offers through their life in the manager: added, started with fixed moments, expired or
 * removed, and then listed in a history of finished ids. Results are read from the manager, from
 * the texts it stores in the preferences and from journals of the start and end events. Advance
 * moves the clock that offers are dated by but runs no frames, while RunSeconds and the world's
 * step calls let the expiry check and the countdowns run. An overdue offer therefore stays known
 * until frames have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/offers/offer_texts.h"
#include "offers_world.h"
#include "support/log_capture.h"

namespace {

using test::EventJournal;
using Clock = engine::Clock;

class OfferManagerTest : public test::OffersWorld {
protected:
    // A manager that has run its start-up frame.
    OfferManager& StartedManager() {
        // Stored offers are loaded by the time these frames are done, so a test that prepares
        // preferences must write them before calling this.
        OfferManager& manager = AddManager<OfferManager>();
        world->StepFrames(2);
        return manager;
    }
};

TEST_F(OfferManagerTest, StartsWithNoOffersWhenNothingIsStored) {
    const OfferManager& manager = StartedManager();
    EXPECT_TRUE(manager.GetOffers().empty());
    EXPECT_FALSE(manager.IsAvailable("starterpack1"));
    // An unknown id gives 0, the same as an offer exactly at its finish moment, so the time alone
    // does not tell whether an offer exists; IsAvailable does.
    EXPECT_EQ(manager.GetTimeAvailable("starterpack1"), 0);
    EXPECT_EQ(manager.GetOffer("starterpack1"), nullptr);
}

TEST_F(OfferManagerTest, AddedOfferIsKnownButNotStartedAndIsNotSaved) {
    OfferManager& manager = StartedManager();
    manager.AddOffer("starterpack1", 4320);
    // An empty id is refused and does not show up in the list below.
    manager.AddOffer("", 10);
    manager.AddOffer("starterpack1", 99);  // already known: unchanged
    EXPECT_EQ(manager.GetOffers(), std::vector<std::string>{"starterpack1"});
    EXPECT_DOUBLE_EQ(manager.GetOffer("starterpack1")->duration(), 4320);
    EXPECT_FALSE(manager.IsInitialized("starterpack1"));
    EXPECT_FALSE(manager.IsAvailable("starterpack1"));
    // Adding changes memory alone; the list reaches the preferences with a later save, such as the
    // one StartOffer makes.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("offers_ids"));
}

TEST_F(OfferManagerTest, StartOfferFixesTheMomentsSavesAndBroadcastsOnce) {
    OfferManager& manager = StartedManager();
    // The journal has to exist before the start, or it would miss the broadcast.
    const EventJournal starts(TovoEvent::OfferEvents::OfferStarts);
    const std::int64_t now = Clock::NowTicks();
    manager.AddOffer("starterpack1", 60);
    manager.StartOffer("starterpack1");
    // Moves the clock between the two starts, so a second start that set the moments again would
    // show up as a finish one minute later.
    Advance(Clock::kTicksPerMinute);
    manager.StartOffer("starterpack1");  // started already: nothing changes
    manager.StartOffer("unknown");

    const Offer* const offer = manager.GetOffer("starterpack1");
    EXPECT_EQ(offer->dateStart(), now);
    EXPECT_EQ(offer->dateFinish(), now + 60 * Clock::kTicksPerMinute);
    EXPECT_EQ(starts.ids, std::vector<std::string>{"starterpack1"});
    EXPECT_EQ(FilePlayerPrefs::GetString("offers_ids", ""), "starterpack1");
    // The record holds duration in minutes, start, finish and the started flag, joined by
    // semicolons; the two moments are in ticks.
    EXPECT_EQ(FilePlayerPrefs::GetString("offer_data_starterpack1", ""),
              "60;" + std::to_string(now) + ";" + std::to_string(now + 60 * Clock::kTicksPerMinute) + ";1");
    // Starting also flushes the preferences, so a crash right afterwards does not lose the offer.
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
}

TEST_F(OfferManagerTest, OfferIsAvailableUntilItsFinishMomentHasPassed) {
    OfferManager& manager = StartedManager();
    manager.AddOffer("o", 60);
    manager.StartOffer("o");
    // Lands exactly on the finish moment, which still counts as available with 0 ticks left. One
    // tick more makes the span -1 and ends the availability.
    Advance(60 * Clock::kTicksPerMinute);
    EXPECT_TRUE(manager.IsAvailable("o"));
    EXPECT_EQ(manager.GetTimeAvailable("o"), 0);
    Advance(1);
    EXPECT_FALSE(manager.IsAvailable("o"));
    EXPECT_EQ(manager.GetTimeAvailable("o"), -1);
}

TEST_F(OfferManagerTest, ResetStartsOnlyANotStartedOfferWithoutSaveOrEvent) {
    OfferManager& manager = StartedManager();
    const EventJournal starts(TovoEvent::OfferEvents::OfferStarts);
    manager.AddOffer("o", 60);
    manager.ResetOffer("o");
    const std::int64_t finish = manager.GetOffer("o")->dateFinish();
    Advance(Clock::kTicksPerMinute);
    // The offer is started by now, so this call must leave it alone; otherwise the finish would
    // move on by the minute just passed.
    manager.ResetOffer("o");
    EXPECT_TRUE(manager.IsInitialized("o"));
    EXPECT_EQ(manager.GetOffer("o")->dateFinish(), finish);
    EXPECT_TRUE(starts.ids.empty());
    EXPECT_FALSE(FilePlayerPrefs::HasKey("offers_ids"));
}

TEST_F(OfferManagerTest, RemovingTwiceRecordsTheHistoryOnceAndEndsOnce) {
    OfferManager& manager = StartedManager();
    const EventJournal ends(TovoEvent::OfferEvents::OfferEnds);
    manager.AddOffer("a", 60);
    manager.AddOffer("b", 60);
    manager.StartOffer("a");
    manager.StartOffer("b");
    manager.RemoveOffer("a");
    // The second removal finds no such offer, so it adds neither a history entry nor an event.
    manager.RemoveOffer("a");
    EXPECT_EQ(ends.ids, std::vector<std::string>{"a"});
    EXPECT_EQ(FilePlayerPrefs::GetString("offers_finished_ids", ""), "a");
    EXPECT_EQ(FilePlayerPrefs::GetString("offers_ids", ""), "b");
    // Removal deletes the offer's own record as well as its id from the list, so no orphaned data
    // stays in the save.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("offer_data_a"));
    EXPECT_TRUE(manager.OfferFinished("a"));
    EXPECT_FALSE(manager.Contains("a"));
}

TEST_F(OfferManagerTest, EndedOfferCanRunAgainAndTheHistoryKeepsDuplicates) {
    OfferManager& manager = StartedManager();
    // The history does not stop an id from being added and started again, and each finished round
    // appends its own entry, giving "a;a".
    for (int round = 0; round < 2; ++round) {
        manager.AddOffer("a", 1);
        manager.StartOffer("a");
        manager.RemoveOffer("a");
    }
    EXPECT_EQ(FilePlayerPrefs::GetString("offers_finished_ids", ""), "a;a");
    // Takes out a single entry, not every match: "a;a" becomes "a", and OfferFinished would still
    // be true for it.
    manager.RemoveHistoryOffer("a");
    EXPECT_EQ(FilePlayerPrefs::GetString("offers_finished_ids", ""), "a");
    EXPECT_FALSE(manager.OfferFinished("a;"));
    manager.CleanHistory();
    EXPECT_FALSE(manager.OfferFinished("a"));
}

TEST_F(OfferManagerTest, FindOffersMatchesSubstringsInTheOrderAdded) {
    OfferManager& manager = StartedManager();
    // "starterpack2" goes in before "starterpack1", so a sorted result would differ from the
    // expected order of adding.
    for (const char* id : {"starterpack2", "coinspack1", "starterpack1"}) manager.AddOffer(id, 10);
    EXPECT_EQ(manager.FindOffers("starterpack"), (std::vector<std::string>{"starterpack2", "starterpack1"}));
    EXPECT_EQ(manager.GetOffers(), (std::vector<std::string>{"starterpack2", "coinspack1", "starterpack1"}));
}

TEST_F(OfferManagerTest, SavedOffersComeBackAfterARestart) {
    {
        OfferManager& manager = StartedManager();
        manager.AddOffer("known", 4320);
        // A fraction of a minute must survive the save: 1.5 minutes are the 90 seconds expected
        // after the restart, as the clock does not move in between.
        manager.AddOffer("running", 1.5);
        manager.StartOffer("running");
    }
    Restart();
    // An offer that was never started is stored with zero moments and a 0 flag, which is how it
    // comes back as known but not initialized.
    EXPECT_EQ(FilePlayerPrefs::GetString("offer_data_known", ""), "4320;0;0;0");
    const OfferManager& manager = StartedManager();
    EXPECT_EQ(manager.GetOffers(), (std::vector<std::string>{"known", "running"}));
    EXPECT_FALSE(manager.IsInitialized("known"));
    EXPECT_TRUE(manager.IsAvailable("running"));
    EXPECT_EQ(manager.GetTimeAvailable("running"), 90 * Clock::kTicksPerSecond);
}

TEST_F(OfferManagerTest, CorruptRecordIsSkippedTheRestLoadAndExpiryStillRuns) {
    const std::int64_t past = Clock::NowTicks() - Clock::kTicksPerMinute;
    FilePlayerPrefs::SetString("offers_ids", "a;bad;c");
    // A started offer whose finish lies a minute back, as if it ran out while the game was closed.
    FilePlayerPrefs::SetString("offer_data_a", "10;1;" + std::to_string(past) + ";1");
    // Refused twice over: it has three parts instead of four, and "x" is not a number.
    FilePlayerPrefs::SetString("offer_data_bad", "10;x;0");
    FilePlayerPrefs::SetString("offer_data_c", "20;0;0;0");
    // The capture and the journal are set up before the manager exists, because the corrupt record
    // is reported while it loads.
    const test::LogCapture log;
    const EventJournal ends(TovoEvent::OfferEvents::OfferEnds);
    const OfferManager& manager = StartedManager();
    // The overdue "a" is still loaded; ending it is left to the first expiry check, so its end
    // event is broadcast as usual.
    EXPECT_EQ(manager.GetOffers(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(log.Contains(std::string(OfferTexts::kCorruptOffer) + "bad"));
    RunSeconds(OfferManager::kFirstCheckSeconds + 1);
    EXPECT_EQ(ends.ids, std::vector<std::string>{"a"});
}

TEST_F(OfferManagerTest, ExpiryCheckRunsAfterTwentySecondsThenEveryMinute) {
    OfferManager& manager = StartedManager();
    std::vector<std::string> finished;
    // Notes whether the manager still holds the id when the callback runs, which shows the order
    // of callback and removal.
    const int listener = manager.AddListeners([&](const std::string& id) {
        finished.push_back(id + (manager.Contains(id) ? " known" : " gone"));
    });
    const EventJournal ends(TovoEvent::OfferEvents::OfferEnds);
    manager.AddOffer("never", 1);  // not started: never expires
    manager.AddOffer("a", 1);
    manager.StartOffer("a");
    Advance(2 * Clock::kTicksPerMinute);
    // The offer is already overdue, so waiting is all that holds it back. The 19 and 2 seconds
    // step over the 20-second mark with a margin on both sides.
    RunSeconds(19);
    EXPECT_TRUE(ends.ids.empty()) << "before the first check";
    RunSeconds(2);
    EXPECT_EQ(ends.ids, std::vector<std::string>{"a"});
    EXPECT_EQ(finished, std::vector<std::string>{"a known"}) << "callbacks run before the removal";

    manager.AddOffer("b", 1);
    manager.StartOffer("b");
    Advance(2 * Clock::kTicksPerMinute);
    // From here on "b" can still end and raise its event, but the finished list must stay at one
    // entry.
    manager.RemoveListeners(listener);
    // About 21 seconds have run, and the second check is due near 80. This brings the total to 79,
    // and the next 3 seconds pass the mark at 82.
    RunSeconds(58);
    EXPECT_EQ(ends.ids.size(), 1U) << "the next check comes a minute after the first";
    RunSeconds(3);
    EXPECT_EQ(ends.ids, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(finished.size(), 1U);
    EXPECT_TRUE(manager.Contains("never"));
}

TEST_F(OfferManagerTest, DisablingTheManagerSavesItsOffers) {
    OfferManager& manager = StartedManager();
    manager.AddOffer("a", 5);
    // "a" was only added, so nothing has saved it yet; disabling must write and flush it.
    manager.SetEnabled(false);
    EXPECT_EQ(FilePlayerPrefs::GetString("offer_data_a", ""), "5;0;0;0");
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
}

TEST_F(OfferManagerTest, CountdownPassesTheSpanEveryFrameAndRemovesTheOfferOnceNegative) {
    OfferManager& manager = StartedManager();
    const EventJournal ends(TovoEvent::OfferEvents::OfferEnds);
    manager.AddOffer("a", 1);
    manager.StartOffer("a");
    std::vector<std::int64_t> spans;
    // The callback runs at once with the full minute, before any frame is stepped. The next frames
    // pass 0 and then -1; the negative span is still delivered, after which the offer is removed
    // and the routine ends.
    const engine::Coroutine routine =
        manager.UpdateTimer("a", [&spans](const std::int64_t span) { spans.push_back(span); });
    Advance(Clock::kTicksPerMinute);
    world->Step();
    Advance(1);
    world->Step();
    // Extra frames show that nothing more is passed on after the negative span.
    world->StepFrames(2);
    EXPECT_EQ(spans, (std::vector<std::int64_t>{Clock::kTicksPerMinute, 0, -1}));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(ends.ids, std::vector<std::string>{"a"});
    EXPECT_EQ(FilePlayerPrefs::GetString("offers_finished_ids", ""), "a");
}

TEST_F(OfferManagerTest, CountdownTextFollowsTheClockAndUnknownIdsEndAtOnce) {
    OfferManager& manager = StartedManager();
    manager.AddOffer("a", 60);
    manager.StartOffer("a");
    Advance(30 * Clock::kTicksPerSecond);
    std::vector<std::string> texts;
    // The returned routine is not kept, yet the countdown goes on with the next step.
    manager.UpdateTimer("a", "Mm Ss", [&texts](const std::string& text) { texts.push_back(text); });
    // 30 and 59 seconds of the hour are gone by now, 89 in all, which leaves 3511 seconds or "58m
    // 31s".
    Advance(Clock::kTicksPerMinute - Clock::kTicksPerSecond);
    world->Step();
    EXPECT_EQ(texts, (std::vector<std::string>{"59m 30s", "58m 31s"}));

    std::vector<std::string> unknown;
    // A missing offer is shown once as a span of 0 and then the routine stops, so a caller still
    // gets a text to display.
    const engine::Coroutine routine =
        manager.UpdateTimer("missing", "Mm Ss", [&unknown](const std::string& text) { unknown.push_back(text); });
    world->StepFrames(2);
    EXPECT_EQ(unknown, std::vector<std::string>{"0m 0s"});
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
