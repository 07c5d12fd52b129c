/*
 * Picks display names from the option list of the shared settings instance, either at random or by
 * a number derived from an id. The constructor fills that list with the built-in names, so a fresh
 * instance can answer without further set-up. Both lookups read the list anew on each call and
 * return a copy of the name. They differ on an empty list: the random pick returns no value, while
 * the lookup by id throws.
 */
#include "toolkit/core/NicknameGenerator.h"

#include "platform/base/Random.h"

#include <stdexcept>
#include <utility>

namespace KestruneTools {

namespace {

// Supplies the starting list for new instances. Position matters as well as content: GetNickname
// turns an id into an index, so inserting, removing or reordering names gives existing ids other
// names. Even appending does so, because the count is the divisor: id 474 lands on index 1 of 473
// entries but on index 0 of 474.
const std::vector<std::string>& DefaultOptions() {
    // Built once, on the first call, and kept until the program ends, which keeps the returned
    // reference valid. Repeated names are separate entries, so removing the repeats would change
    // both the odds of the random pick and the indices used for ids.
    static const std::vector<std::string> names = {
        "Rusty", "Theo", "RedHedgehog", "FuzzyEagle", "Lady Bunny", "Old Pebble", "Mister Cupcake",
        "WildOtter", "Storm", "Big Needle", "ShinyFrog", "Willow", "QuickYarn", "JollyTiger",
        "Mister Muffin", "GoldenGoose", "BoldOtter", "Leo", "BraveThread", "Ayla", "SilverPanda",
        "Cookie", "Granny Button", "Miss Bear", "SweetLion", "CleverDragon", "Little Panda",
        "The Little Red Fox", "BigBunny", "SwiftLion", "RedGoose", "GentleOtter", "Mira", "Cora",
        "BoldPenguin", "Jasper", "Dusty", "LittleGoose", "Captain", "SunnyTeddy", "SwiftQuilt",
        "Knitty", "Oscar", "Mister Pickle", "ProudKitten", "CosmicHedgehog", "HappyQuilt", "Polly",
        "Professor Star", "BlueBadger", "QuickKoala", "Button", "BraveBeaver", "Ida", "Ian",
        "Big Cupcake", "Sleepy Pickle", "BraveMouse", "TinyGoose", "RedBeaver", "Happy",
        "GentleStitch", "SillyNeedle", "BigSock", "MightyDragon", "CosyFox", "Agent7", "SneakyQuilt",
        "Otto", "Poppy", "Mister Moon", "BigDragon", "SneakyTurtle", "Blaze", "Milo", "LuckyGoose",
        "ShinyThread", "Bo", "PurpleKoala", "Not a Robot", "Professor Sock", "Chipper", "BigButton",
        "SneakyLion", "SillyBunny", "Pins and Needles", "BigBunny", "TinyUnicorn", "Wiggles",
        "Big Moon", "Ruby", "SilentKoala", "Noodle", "MistyBadger", "Archie", "BlueTurtle", "Coco",
        "Uncle Bunny", "SunnyTeddy", "Professor Cupcake", "LuckyMitten", "LazySock", "Pepper",
        "PinkBadger", "SweetHawk", "PurpleMouse", "FuzzyKoala", "Fern", "Socks", "SwiftCat",
        "BigWhale", "Duke", "Rocket", "Sleepy Sock", "Tiny Pebble", "LonePuppy", "Ginger", "Scout",
        "JollyTeddy", "Cosy Thimble", "Toby", "LoneBeaver", "Whiskers", "Felix", "Baron",
        "GoldenSquirrel", "Milo", "Hole In One", "SleepySock", "Breeze", "QuickEagle",
        "Little Cupcake", "BraveTeddy", "Milly", "Pebble", "Echo", "HappyWhale", "Player2",
        "BoldPenguin", "PinkDragon", "Patches", "Granny Pickle", "GreenDuck", "MistyNeedle",
        "BoldTiger", "SilverCat", "Knot So Fast", "Ziggy", "Amy", "Doctor Panda", "BoldSquirrel",
        "Holly", "TinyOtter", "Captain Bunny", "Nora", "Tiny Teddy", "Wally", "SilverButton",
        "Sprinkles", "Yara", "Lucky Panda", "Thunder", "BigTurtle", "Doodle", "LittleBear",
        "SweetStitch", "CrazyQuilt", "TinySquirrel", "BigTurtle", "BouncyOwl", "Captain",
        "Silly Mittens", "SilentSquirrel", "BlueBadger", "Iris", "MightyYarn", "GoldenThread", "Luna",
        "JollyCat", "BraveBeaver", "Auntie Bear", "Molly", "Little Muffin", "ShinyBunny", "Sir Needle",
        "Sketch", "Sally", "Dash", "RoyalBunny", "Uncle Sock", "GreenHawk", "Uncle Muffin",
        "Big Bunny", "Little Cupcake", "SleepyMitten", "ProudCat", "ProudFox", "QuickTeddy",
        "ProudShark", "Big Fox", "Buddy", "Charlie", "CleverBear", "Tiny Thimble", "SunnyButton",
        "Remy", "CosmicUnicorn", "BlueFrog", "SunnyMitten", "Maple", "CleverBeaver", "SunnySquirrel",
        "SwiftCat", "Happy Bear", "RedSquirrel", "Just One More", "Big Muffin", "Uncle Noodle",
        "Lucky Star", "Knitty", "Granny Muffin", "Tiny Noodle", "BoldMoose", "Happy Bunny", "Frost",
        "Zoom", "Lady Pickle", "BoldCat", "SweetSeal", "SneakyFrog", "Lola", "LuckyBeaver",
        "Miss Thimble", "CleverSeal", "Zara", "CleverBear", "LoneCat", "Pixel", "TinyNeedle", "Jinx",
        "GoldenDuck", "Stella", "Tilly", "Lucky Teddy", "Bandit", "TinyShark", "Finn", "Lucky",
        "BoldButton", "BoldHedgehog", "Waffles", "Spool", "MistySeal", "Silly Bunny", "Fluffy",
        "ProudBear", "BraveThread", "MagicBear", "Bishop", "Nugget", "Uncle Thimble", "Granny Stitch",
        "Mittens", "JollyMoose", "Uncle Mittens", "SillyEagle", "Rosie", "WittyNeedle", "Zoe",
        "CosmicStitch", "BigSock", "Sunny", "Cosy Teddy", "SunnyButton", "Daisy", "Uncle Sock",
        "LoneQuilt", "Ember", "Rocky", "Happy Bunny", "Little Stitch", "LittleQuilt", "Jo", "Breeze",
        "SwiftQuilt", "BraveQuilt", "TinyEagle", "Uma", "BouncyBunny", "QuickOwl", "Teddy", "Bo",
        "RedPenguin", "SilentWhale", "SilverPenguin", "Hazel", "GoldenGoose", "WittyKitten",
        "Happy Needle", "Biscuit", "PurpleMitten", "Captain Noodle", "Vera", "SwiftBeaver",
        "SneakyCat", "WildOtter", "Jolly", "Pickles", "WildCat", "Stitch", "TinyEagle",
        "GentleHedgehog", "GoldenDuck", "Betty", "Eva", "Pickles", "Comet", "Buddy", "Pumpkin", "Bolt",
        "PurpleSeal", "JollyYarn", "Sir Sock", "Sir Moon", "JollySeal", "Sailor", "Fern",
        "Captain Muffin", "RoyalFox", "TinyBeaver", "RoyalPanda", "SilverPenguin", "Olive",
        "Brave Panda", "Ezra", "RoyalEagle", "GreenDragon", "Captain Fox", "SweetLion", "CosySquirrel",
        "MistyThread", "SillyWolf", "Auntie Star", "WildSeal", "Needles", "CleverBadger", "GentleHawk",
        "BraveKitten", "Sparky", "PurplePenguin", "Cosy Panda", "Sew What", "Ranger", "BoldTiger",
        "Penny", "Pepper", "SilentButton", "Lucky Cupcake", "CrazyHedgehog", "Just One More",
        "CrazyGoose", "Bubbles", "Player2", "CleverPuppy", "Lucky Pickle", "Lena", "Cat in a Hat",
        "BoldMoose", "BouncyNeedle", "WiseOtter", "JollyTurtle", "BigPuppy", "Professor Needle", "Kai",
        "GoldenEagle", "CosyFox", "Dolly", "Skipper", "Daisy", "PurpleGoose", "Bella", "Scruffy",
        "Hugo", "BraveMitten", "Tigger", "WildBear", "Lucky Stitch", "RoyalPenguin", "Cupcake",
        "BlueMouse", "Nova", "GentleMouse", "Peanut", "Flash", "Yarnie", "SillyTeddy", "CosmicFrog",
        "SwiftUnicorn", "LittlePanda", "SneakyMitten", "Snuggles", "Pilot", "RedMoose", "WittyQuilt",
        "Cosy Pebble", "Juniper", "Max", "Muffin", "RedStitch", "MagicKitten", "GentleNeedle",
        "WittyOtter", "King of Socks", "Miss Needle", "BouncyOwl", "PurpleOwl", "LittleStitch",
        "Tea for Two", "Thimble", "Rosie", "Ivy", "CrazyBeaver", "CleverKitten", "Ollie", "RedYarn",
        "Mira", "LazyDragon", "Misty", "LazyFox", "Mittens", "Clover", "SneakyKitten", "GreenWolf",
        "LazyTiger", "HappyButton", "MightyMouse", "Turbo", "Miss Bunny", "MistyTeddy", "MightyNeedle",
        "BouncyKoala", "SleepyWhale", "WiseFox", "Cora", "CleverMoose", "Whiskers", "Aurora",
        "SneakyFrog", "Cosy Star", "Up and Away", "Ada", "ProudFox", "Queen of Yarn", "LuckyTeddy",
        "Bobbin", "Shadow", "Nico", "Big Muffin", "ProudBeaver", "Quilty", "SweetWolf", "Blaze",
        "Granny Teddy", "ShinyStitch", "Big Waffle", "Fuzzy", "Sage", "SunnyQuilt", "GreenDragon",
        "PurpleDragon", "Tiny Mittens", "BravePuppy", "Lady Teddy",
    };
    return names;
}

}  // namespace

// Copies the built-in list, so that later changes to one instance's options leave the static list
// as it was.
NicknameGenerator::NicknameGenerator() : options(DefaultOptions()) {}

// Successive calls may return the same name, since nothing records earlier picks. Use GetNickname
// where a player must keep a name.
std::optional<std::string> NicknameGenerator::GetRandomNickname() {
    const auto& options = instance().options;
    // Leaves before the random call, so an empty list neither draws a number nor indexes into
    // nothing.
    if (options.empty()) return std::nullopt;
    // The count is passed as the upper bound, so the pick relies on Range leaving it out: with 473
    // entries the valid indices are 0 to 472.
    return options[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(options.size())))];
}

// Reduces the id to an index in three steps: low 32 bits, magnitude, remainder. The same id gives
// the same name for as long as the list is unchanged, with no table of assigned names. Different
// ids can share a name: 5 and -5 both reach index 5, "Old Pebble" in the built-in list.
std::string NicknameGenerator::GetNickname(std::int64_t id) {
    const auto& options = instance().options;
    // Must come before the remainder below, where a count of zero would be a division by zero.
    if (options.empty()) throw std::out_of_range("nickname list is empty");
    // The unsigned step drops the upper half, and the signed step reads bit 31 as the sign. An id
    // of 4294967295 thus becomes -1, and 4294967301, which is 2^32 + 5, becomes 5.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(id));
    // Widened before negating, because the magnitude of -2147483648 does not fit in 32 bits and
    // negating it there would overflow.
    const std::int64_t magnitude = low < 0 ? -static_cast<std::int64_t>(low) : low;
    // Both operands are 64-bit and the magnitude is not negative, so the remainder is a valid
    // index. With 473 entries, 2147483648 gives 266.
    return options[static_cast<std::size_t>(magnitude % static_cast<std::int64_t>(options.size()))];
}

}  // namespace KestruneTools
