/*
 * Names the integers that pick a screen and, for some screens, the page within it. The outer
 * constants are screen ids; each nested struct numbers its pages from 0 on its own, so an index
 * means something only together with its screen: 1 is mainMenu as an id, ConnectionError in Error
 * and connectMain in Facebook. All are plain ints, so the compiler does not notice an id passed as
 * an index or a page taken from another screen's struct.
 */
#pragma once

namespace UI {

// Screen ids (the keys of the screen database) and the page indexes of multi-page screens,
// which go into the extra "index".
struct ConstGUI {
    // A zero-initialized id equals this one, not mainMenu.
    static constexpr int noGui = 0;
    static constexpr int mainMenu = 1;
    static constexpr int inapStore = 2;
    static constexpr int consumableShop = 3;
    static constexpr int customizerStore = 4;
    static constexpr int config = 5;
    static constexpr int levelsMenu = 6;
    static constexpr int multiplayerHome = 7;
    // 8 is not assigned.
    static constexpr int noCoins = 9;
    static constexpr int ticketRandom = 10;
    static constexpr int transactionInfo = 11;
    // Pausing has ids for Endless and Missions only, while the gameover and ingame groups add
    // Multiplayer.
    static constexpr int pauseEndless = 12;
    static constexpr int pauseMissions = 13;
    static constexpr int basicTutorialIngame = 14;
    // One id for both modes: the page, Revive::Endless or Revive::Missions, tells them apart,
    // where pause, gameover and ingame use separate ids.
    static constexpr int revive = 15;
    static constexpr int gameoverEndless = 16;
    static constexpr int gameoverMissions = 17;
    static constexpr int gameoverMultiplayer = 18;
    static constexpr int highScore = 19;
    static constexpr int error = 20;
    static constexpr int ingameEndless = 21;
    static constexpr int ingameMissions = 22;
    static constexpr int ingameMultiplayer = 23;
    static constexpr int multiplayerLobby = 24;
    static constexpr int nicknameMultiplayer = 25;
    static constexpr int multiplayerTutorial = 26;
    static constexpr int buyPickupBox = 27;
    static constexpr int tovoStation = 28;
    static constexpr int selectLevel = 29;
    static constexpr int rate = 30;
    static constexpr int push = 31;
    static constexpr int popupGeneric = 32;
    static constexpr int counterDown = 33;
    static constexpr int loadingIngame = 34;
    static constexpr int dailyGift = 35;
    static constexpr int facebook = 36;
    // 37 is not assigned.
    static constexpr int sets = 38;
    // A screen id of its own, not to be mixed up with the page NoCoins::noPremiumAvailable.
    static constexpr int noCoinsPremium = 39;
    static constexpr int shareScreenshot = 40;
    static constexpr int shareImage = 41;
    static constexpr int tutorialPopUpLvls = 42;
    static constexpr int tutorialPopUpMP = 43;
    static constexpr int changeOrientation = 44;
    static constexpr int skateParkTutorial = 45;
    // The ids run from 0 to 46 with holes at 8 and 37, so a loop over the range meets numbers that
    // have no name here.
    static constexpr int languageSelect = 46;

    // Put into an ExtraValue, a page constant is stored as an int, and As finds it only when asked
    // for exactly int.
    struct CustomizerStore {
        static constexpr int characterSelection = 0;
        static constexpr int boardSelection = 1;
        static constexpr int bootsCustom = 2;
        static constexpr int hatCustom = 3;
        static constexpr int shirtCustom = 4;
        static constexpr int pantCustom = 5;
        static constexpr int setsCustom = 6;
    };
    struct NoCoins {
        static constexpr int noAvailableCoins = 0;
        static constexpr int noAvailableGems = 1;
        static constexpr int noAvailableCoinsGems = 2;
        static constexpr int noPremiumAvailable = 3;
    };
    struct TransactionInfo {
        static constexpr int purchaseFailed = 0;
        static constexpr int purchaseSuccess = 1;
        static constexpr int rewardedAds = 2;
        static constexpr int starterpackPuchased = 3;
    };
    struct Revive {
        static constexpr int Endless = 0;
        static constexpr int Missions = 1;
    };
    struct Error {
        static constexpr int pickupNoSelected = 0;
        static constexpr int ConnectionError = 1;
        static constexpr int pickupsInsufficient = 2;
    };
    struct Rate {
        static constexpr int rateStars = 0;
        static constexpr int rateFeedback = 1;
        static constexpr int thanksFeedback = 2;
        static constexpr int rateGooglePlay = 3;
        static constexpr int rateSingleGooglePlay = 4;
        static constexpr int rateSingleAppStore = 5;
    };
    struct Push {
        static constexpr int starterPack1 = 0;
        static constexpr int starterPack2 = 1;
        static constexpr int coinspack = 2;
        static constexpr int OneTimeOfferPack = 3;
        static constexpr int FreePremiumPack = 4;
        static constexpr int Subscription = 5;
        static constexpr int WeekendOfferPack = 6;
        static constexpr int FreePelminSet = 7;
    };
    // The values do not group related pages: the two noYest pages are 2 and 7, the two
    // acceptNoTitle pages 0 and 4, so compare with single values, not ranges.
    struct PopupGeneric {
        static constexpr int acceptNoTitle = 0;
        static constexpr int acceptWithTitle = 1;
        static constexpr int noYestWithTitle = 2;
        static constexpr int notification = 3;
        static constexpr int acceptNoTitleFacebook = 4;
        static constexpr int unlockModeNotitle = 5;
        static constexpr int selectOptionConsent = 6;
        static constexpr int noYestWithoutTitle = 7;
        static constexpr int purchaseProcessing = 8;
    };
    struct Facebook {
        static constexpr int connectLevels = 0;
        static constexpr int connectMain = 1;
        static constexpr int connected = 2;
        static constexpr int shareFeed = 3;
    };
    // The buy pages are 0, 2 and 5, with other pages between them.
    struct Sets {
        static constexpr int buyCustomSet = 0;
        static constexpr int equipCustomSet = 1;
        static constexpr int buyTuskoSet = 2;
        static constexpr int showGuiToEquip = 3;
        static constexpr int trySet = 4;
        static constexpr int buyPelminSet = 5;
    };
    // No screen id has this name, unlike the other nested structs, whose names match an id except
    // for the case of the first letter.
    struct shareScreen {
        static constexpr int shareEndless = 0;
        static constexpr int shareMultiplayer = 1;
    };
};

}  // namespace UI
