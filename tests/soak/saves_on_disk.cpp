/*
 * Reads the player's save files independently of the game and judges whether the progress in them
 * is possible. Bytes pass through Slurp and Decode, which accept a file only if its checksum and
 * all its fields fit; Progress::Of then picks one mode's numbers out of the decoded entries.
 * Limits::OfTheGame works out from the balance files what each level can pay, and BrokenRules
 * holds the progress against it. Broken saves come back as empty optionals, while unreadable
 * balance files throw.
 */
#include "saves_on_disk.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Soak {
namespace {

// The first line is "savefile 1 " and the CRC-32 of the rest; then each key and value as LENGTH:BYTES\n.
std::uint32_t Crc32(std::string_view bytes) {
    // The usual reflected CRC-32, begun with all bits set and inverted at the end: the text
    // "123456789" gives cbf43926, and no bytes at all give 0.
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) {
        // A char may be signed, and without the cast a byte from 0x80 up would spread its sign
        // over the upper bits.
        crc ^= static_cast<std::uint8_t>(byte);
        // Subtracting the lowest bit from 0 makes a mask of all ones or all zeros, so the
        // polynomial is applied only when that bit is set.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

std::optional<std::string> Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened differs from an empty one: StateOf calls the first absent and
    // the second damaged.
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Takes one field off the front of the body and leaves the body as it was on failure. With "3:abc"
// and a line break, the colon is at 1, the field is "abc", and six bytes are removed. The result
// is a view into the same bytes, so it lives no longer than they do.
std::optional<std::string_view> Field(std::string_view& body) {
    const std::size_t colon = body.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + colon, length);
    // The number has to reach right up to the colon, so "3x:abc" fails, and so does a length
    // without digits. "3:abc" at the very end fails too, as no room is left for its line break.
    if (error != std::errc() || end != body.data() + colon || colon + 1 + length >= body.size())
        return std::nullopt;
    const std::string_view field = body.substr(colon + 1, length);
    if (body[colon + 1 + length] != '\n') return std::nullopt;
    body.remove_prefix(colon + 2 + length);
    return field;
}

std::optional<Entries> Decode(std::string_view bytes) {
    const std::size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string_view::npos) return std::nullopt;
    std::string_view body = bytes.substr(headerEnd + 1);
    // The whole header is compared as text, so the format's number, the spacing and the eight
    // lower-case digits must all match. This comes before any field is read.
    if (bytes.substr(0, headerEnd) != fmt::format("savefile 1 {:08x}", Crc32(body))) return std::nullopt;
    Entries entries;
    while (!body.empty()) {
        const auto key = Field(body);
        const auto value = Field(body);
        // A key without its value makes the whole file damaged; entries read before it are not
        // handed out.
        if (!key || !value) return std::nullopt;
        entries.emplace(*key, *value);
    }
    return entries;
}

nlohmann::json ParseContent(const std::string& name) {
    const auto text = Slurp(std::filesystem::path(PRALO_SOURCE_DIR) / "content/balance" / name);
    if (!text) throw std::runtime_error("cannot read the balance file " + name);
    // The last argument lets the balance files contain comments; a malformed file throws.
    return nlohmann::json::parse(*text, nullptr, true, true);
}

// Values that are not numbers are skipped, and anything but an object gives an empty map.
template <typename Number>
std::map<std::string, Number> NumbersIn(const nlohmann::json& object) {
    std::map<std::string, Number> numbers;
    if (!object.is_object()) return numbers;
    for (const auto& [key, value] : object.items()) {
        if (value.is_number()) numbers[key] = value.template get<Number>();
    }
    return numbers;
}

}  // namespace

CopyState StateOf(const std::filesystem::path& file) {
    const auto bytes = Slurp(file);
    if (!bytes) return CopyState::Absent;
    return Decode(*bytes) ? CopyState::Whole : CopyState::Damaged;
}

std::optional<Entries> ReadWhole(const std::filesystem::path& file) {
    const auto bytes = Slurp(file);
    return bytes ? Decode(*bytes) : std::nullopt;
}

// A damaged current copy is passed over just like an absent one, so the result is empty only if
// neither copy is whole.
std::optional<Entries> LastWholePlayer(const std::filesystem::path& folder) {
    if (auto current = ReadWhole(folder / "player.sav")) return current;
    return ReadWhole(folder / "player.bak");
}

// A counter that was never written counts as 0, which lets the rules run on a player who has only
// begun.
long long Progress::Counter(const std::string& key) const {
    const auto found = Counters.find(key);
    return found == Counters.end() ? 0 : found->second;
}

long long Progress::Balance(const std::string& currency) const {
    const auto found = Balances.find(currency);
    return found == Balances.end() ? 0 : found->second;
}

// The list is stored as a string that itself holds JSON, so it is parsed a second time here. A
// missing, empty or non-string value gives an empty array, and malformed text throws.
nlohmann::json Progress::List(const std::string& key) const {
    if (!Data.contains(key) || !Data[key].is_string() || Data[key].get<std::string>().empty()) {
        return nlohmann::json::array();
    }
    return nlohmann::json::parse(Data[key].get<std::string>());
}

// Empty if the models or this mode are missing. Missing sections within the mode count as empty,
// so the level can come out as 0.
std::optional<Progress> Progress::Of(const Entries& player, const std::string& mode) {
    const auto models = player.find("PlayerInfoModels");
    if (models == player.end()) return std::nullopt;
    const auto all = nlohmann::json::parse(models->second);
    if (!all.contains(mode)) return std::nullopt;
    const auto& model = all[mode];
    Progress progress;
    progress.Counters = NumbersIn<long long>(model.value("Counters", nlohmann::json::object()));
    progress.Balances = NumbersIn<long long>(model.value("Currencies", nlohmann::json::object()));
    progress.Data = model.value("Data", nlohmann::json::object());
    progress.Level = static_cast<int>(progress.Counter("CurrentProgressionLevel"));
    progress.Finished = model.value("Flags", nlohmann::json::object()).value("REACHED_MAX_LEVEL", false);
    return progress;
}

// The files are read on the first call only; the reference stays valid until the program ends.
const Limits& Limits::OfTheGame() {
    static const Limits limits = [] {
        const auto tasks = ParseContent("tasks.json");
        std::map<int, long long> renovationOfTask;
        for (const auto& task : tasks["Tasks"]) {
            const auto reward = task.value("Reward", nlohmann::json::object());
            if (reward.value("CurrencyKey", "") == "renovation") {
                renovationOfTask[task["TaskId"].get<int>()] = reward["Amount"].get<long long>();
            }
        }
        Limits made;
        for (const auto& level : ParseContent("progression.json")) {
            const int number = level["LevelNumber"].get<int>();
            made.Tasks[number] = static_cast<int>(level["TaskIds"].size());
            for (const auto& id : level["TaskIds"]) {
                // A task without a "renovation" reward is not in the map and comes out as 0, so it
                // adds nothing to the level and stays off the list of rewards.
                const long long paid = renovationOfTask[id.get<int>()];
                made.Renovation[number] += paid;
                if (paid > 0) made.RenovationRewards[number].push_back(paid);
            }
            // Largest first, so that BrokenRules can take the first few as the most that so many
            // tasks may have paid.
            std::ranges::sort(made.RenovationRewards[number], std::greater<>());
        }
        for (const auto& task : ParseContent("renovation/MetaLevelsTasks.json")) {
            made.RenovationCosts[task["Id"].get<int>()] = task["Cost"].get<long long>();
        }
        // The shop sells a little in bundles: one stock of them, which lasts longer than a play-through.
        std::map<std::string, long long> renovationInBundle;
        for (const auto& item : ParseContent("items.json")) {
            for (const auto& content : item.value("Items", nlohmann::json::array())) {
                if (content.value("CurrencyKey", "") == "renovation") {
                    renovationInBundle[item["ItemName"].get<std::string>()] +=
                        content["Amount"].get<long long>();
                }
            }
        }
        const auto shop = ParseContent("live/shop.json");
        for (const auto& offer : shop["ShopItems"]) {
            const auto bundle = renovationInBundle.find(offer.value("ItemName", ""));
            if (bundle == renovationInBundle.end()) continue;
            // A bundle that holds 50, offered 3 times, adds 150.
            made.RenovationInShop += bundle->second * offer.value("Amount", 1);
            for (const auto& prerequisite : offer.value("Prereqs", nlohmann::json::array())) {
                if (prerequisite.value("Key", "") == "CurrentProgressionLevel") {
                    made.ShopSellsRenovationFrom = prerequisite["Amount"].get<int>();
                }
            }
        }
        // The first renovation's lesson tops the paint up once.
        const auto lessons = std::filesystem::path(PRALO_SOURCE_DIR) / "content/templates/tutorials/stages";
        for (const auto& file : std::filesystem::recursive_directory_iterator(lessons)) {
            if (file.path().extension() != ".json") continue;
            const auto stage = nlohmann::json::parse(*Slurp(file.path()), nullptr, true, true);
            const auto components = stage.value("Components", nlohmann::json::object());
            const auto grant =
                components.value("TutorialGrantCurrencyWithRevealStage", nlohmann::json::object());
            // A stage without such a grant passes this test as well, but adds an amount of 0. A
            // grant that names no currency is counted as "renovation".
            if (grant.value("CurrencyKey", "renovation") == "renovation") {
                made.RenovationFromLessons += grant.value("Amount", 0LL);
            }
        }
        return made;
    }();
    return limits;
}

// Goes through all the rules and gives one line for each broken one; an empty text means that all
// are kept.
std::string BrokenRules(const Progress& progress, const Limits& limits) {
    std::string broken;
    const auto rule = [&](bool kept, const std::string& text) {
        if (!kept) broken += text + '\n';
    };

    for (const auto& [currency, balance] : progress.Balances) {
        rule(balance >= 0, fmt::format("the balance of {} is {}", currency, balance));
    }
    for (const auto& [level, tasks] : limits.Tasks) {
        const long long done = progress.Counter(fmt::format("TasksCompleted_{}", level));
        rule(done <= tasks, fmt::format("level {} counts {} tasks done of {}", level, done, tasks));
        rule(level <= progress.Level || done == 0,
             fmt::format("level {} is ahead and has tasks done", level));
    }
    // One soft reset ends each level.
    rule(progress.Counter("SoftResetAmount") <= progress.Level,
         fmt::format("{} soft resets by level {}", progress.Counter("SoftResetAmount"), progress.Level));

    for (const std::string key : {"MetaCompletedTasks", "MilestonesClaimed"}) {
        const auto list = progress.List(key);
        // The set drops repeats: a list of 3, 5 and 3 leaves two of three, which breaks the rule.
        const std::set<nlohmann::json> distinct(list.begin(), list.end());
        rule(distinct.size() == list.size(), fmt::format("{} holds one twice: {}", key, list.dump()));
    }

    // All "renovation" comes from the tasks of the levels so far, and is either held or spent on the house.
    long long spent = 0;
    for (const auto& id : progress.List("MetaCompletedTasks")) {
        const auto cost = limits.RenovationCosts.find(id.get<int>());
        if (cost != limits.RenovationCosts.end()) spent += cost->second;
    }
    // The levels before pay all their tasks' rewards, and this one at most its best ones for the tasks done.
    long long payable = limits.RenovationFromLessons;
    // The shop's stock counts in full from this level on, whether or not it was bought, since the
    // sum is an upper bound.
    if (progress.Level >= limits.ShopSellsRenovationFrom) payable += limits.RenovationInShop;
    for (const auto& [level, amount] : limits.Renovation) {
        if (level < progress.Level) payable += amount;
    }
    if (const auto rewards = limits.RenovationRewards.find(progress.Level);
        rewards != limits.RenovationRewards.end()) {
        // Once the game is finished, the last level is played again, its tasks counted from none.
        const long long done = progress.Finished
                                   ? static_cast<long long>(rewards->second.size())
                                   : progress.Counter(fmt::format("TasksCompleted_{}", progress.Level));
        // Which tasks were done is not known, only how many, so the best rewards are assumed. With
        // rewards of 50, 30 and 10 and two tasks done, 80 is added. Tasks beyond the list pay
        // nothing, and std::cmp_less compares the unsigned index correctly with a signed count.
        for (std::size_t task = 0; task < rewards->second.size() && std::cmp_less(task, done); ++task) {
            payable += rewards->second[task];
        }
    }
    // A player who holds 30 and has spent 200 must have earned 230. Earning less than the levels
    // can pay breaks no rule here.
    const long long earned = progress.Balance("renovation") + spent;
    rule(earned <= payable,
         fmt::format("{} renovation earned by level {}, which can pay {}", earned, progress.Level, payable));
    return broken;
}

}  // namespace Soak
