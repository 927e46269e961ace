/*
 * Checks that saves survive faults, damage, slow disks and restarts, mostly by mounting a file
 * system that misbehaves on purpose. One such system breaks a chosen operation, another holds
 * writes back until it is released. Saves are written as versions, the same text under two keys,
 * so that a mixture of two saves shows when they are read. After each fault the tests read back
 * through SaveFile, as a later run would, and expect a complete version.
 */
#include "platform/storage/storage.h"

#include <condition_variable>
#include <limits>
#include <mutex>

#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace Platform;
using testing::AnyOf;
using testing::ElementsAre;

enum class Fault {
    // The operation fails and does nothing; later ones work.
    Refused,
    // The power goes in the middle of the operation, or right after it; nothing works until it is back.
    CutShort,
    CutAfter,
};

// Counts operations down and breaks the one that reaches zero, while Disk keeps what was really
// written. Tests arrange and read Disk directly without using up the countdown.
class FaultyFileSystem final : public FileSystem {
public:
    MemoryFileSystem Disk;

    void FailOperation(int index, Fault fault) {
        countdown_ = index;
        fault_ = fault;
    }
    // Whether the fault came about.
    bool Repair() { return std::exchange(countdown_, Never) < 0; }

    std::string Location() const override { return {}; }
    // The comma runs Attempt first, so reading operations are counted too and throw before they
    // return anything.
    bool Exists(const std::string& name) override { return Attempt(), Disk.Exists(name); }
    std::optional<std::string> Read(const std::string& name) override { return Attempt(), Disk.Read(name); }
    std::vector<std::string> List(const std::string& folder) override { return Attempt(), Disk.List(folder); }
    void Remove(const std::string& name) override {
        Attempt([&] { Disk.Remove(name); });
    }
    void Rename(const std::string& from, const std::string& to) override {
        Attempt([&] { Disk.Rename(from, to); });
    }
    void Write(const std::string& name, std::string_view bytes) override {
        // Looks at the countdown before Attempt lowers it. Half of the bytes reach the disk, then
        // Attempt throws without writing the rest.
        if (countdown_ == 0 && fault_ == Fault::CutShort) Disk.Write(name, bytes.substr(0, bytes.size() / 2));
        Attempt([&] { Disk.Write(name, bytes); });
    }

private:
    static constexpr int Never = std::numeric_limits<int>::max();

    void Attempt(const std::function<void()>& change = [] {}) {
        // With an index of 2 the turns are 2, 1, 0, -1 and so on. Refused fails only at 0; the two
        // cuts fail there and at every later turn. At 0, CutAfter still makes the change before it
        // throws, so the caller hears of a failure although the disk has changed.
        const int turn = countdown_--;
        const bool fails = turn == 0 || (turn < 0 && fault_ != Fault::Refused);
        if (!fails || (turn == 0 && fault_ == Fault::CutAfter)) change();
        if (fails) throw FileError("injected fault");
    }

    int countdown_ = Never;
    Fault fault_ = Fault::Refused;
};

// Holds every write of a draft until released, as a slow disk does with its flush.
class HeldFileSystem final : public MemoryFileSystem {
public:
    bool Full = false;

    void Write(const std::string& name, std::string_view bytes) override {
        std::unique_lock lock(mutex_);
        // The draft is recorded before the wait, so a test can learn that a write has begun while
        // it is still held. Waiting releases the mutex, which lets Release and Drafts in.
        drafts_.emplace_back(bytes);
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        if (Full) throw FileError("no space left");
        MemoryFileSystem::Write(name, bytes);
    }
    void Release() {
        const std::scoped_lock lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    // Returns once `count` drafts have begun.
    void AwaitDrafts(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return drafts_.size() >= count; });
    }
    std::vector<std::string> Drafts() {
        const std::scoped_lock lock(mutex_);
        return drafts_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = true;
    std::vector<std::string> drafts_;
};

WriteResult SaveVersion(SaveFile file, const std::string& version) {
    file.StoreText("First", version);
    file.StoreText("Second", version);
    return file.Sync();
}

void SaveVersions(std::initializer_list<const char*> versions) {
    for (const char* version : versions) ASSERT_TRUE(SaveVersion(SaveFile::Open("player"), version));
}

std::string StoredVersion() {
    const SaveFile file = SaveFile::Open("player");
    EXPECT_EQ(file.LoadText("First"), file.LoadText("Second"));
    return file.LoadText("First", "none");
}

using StorageTest = EngineTest;

TEST_F(StorageTest, AFaultInAnyOperationLeavesTheOldSaveOrTheNewOne) {
    // Each name is the version that must still be readable if the new save fails. In "backup" the
    // latest file is rubbish, so the one before it is what counts.
    const std::map<std::string, std::function<void(FileSystem&)>> situations{
        {"none", [](FileSystem&) {}},
        {"only", [](FileSystem&) { SaveVersions({"only"}); }},
        {"second", [](FileSystem&) { SaveVersions({"first", "second"}); }},
        {"backup",
         [](FileSystem& disk) {
             SaveVersions({"backup", "lost"});
             disk.Write("player.sav", "rubbish");
         }},
    };
    Engine::Log::PrintFrom(Engine::LogType::Error);
    for (const auto& [old, arrange] : situations) {
        for (const Fault fault : {Fault::Refused, Fault::CutShort, Fault::CutAfter}) {
            int index = 0;
            // Moves the fault on by one operation per round until a save finishes without meeting
            // it, so no count of operations has to be kept here. The last round and the final
            // increment add two, so an index above 4 means the fault struck at least four times.
            for (bool struck = true; struck; ++index) {
                SCOPED_TRACE(fmt::format("over {}, fault {} at {}", old, static_cast<int>(fault), index));
                const auto files = std::make_shared<FaultyFileSystem>();
                Storage::Mount(files);
                arrange(files->Disk);

                files->FailOperation(index, fault);
                const bool saved = static_cast<bool>(SaveVersion(SaveFile::Open("player"), "new"));
                struck = files->Repair();

                // A save reported as done has to be there. After a reported failure either version
                // is right, since the power may have gone just after the change.
                EXPECT_THAT(StoredVersion(), AnyOf("new", saved ? "new" : old));
                // Whatever the fault left behind must not stand in the way of the next save.
                SaveVersions({"later"});
                EXPECT_EQ(StoredVersion(), "later");
            }
            EXPECT_GT(index, 4);
        }
    }
}

TEST_F(StorageTest, AnyDamageIsNoticedAndTheFileIsKeptAside) {
    SaveVersions({"old", "new"});
    const auto files = Storage::Files();
    const std::string whole = *files->Read("player.sav");
    Engine::Log::PrintFrom(Engine::LogType::Error);

    int copies = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        // Every byte in turn gets its lowest bit changed, and the file is also cut at every
        // length, beginning with an empty one.
        flipped[at] ^= 1;
        for (const std::string& damaged : {flipped, whole.substr(0, at)}) {
            files->Write("player.sav", damaged);
            EXPECT_EQ(StoredVersion(), "old");
            // Each damaged file gets the next number, so earlier ones are not overwritten.
            EXPECT_EQ(files->Read(fmt::format("player.sav.damaged-{}", ++copies)), damaged);
        }
    }
    EXPECT_TRUE(Logged("player.sav is damaged"));
    EXPECT_TRUE(Logged("using the previous copy"));
}

TEST_F(StorageTest, ReplacingADamagedFileUnreadSparesThePreviousCopy) {
    SaveVersions({"good", "lost"});
    Storage::Files()->Write("player.sav", "rubbish");

    // OpenEmpty does not read the old file, so the damage is found only when it is about to be
    // replaced. Rotating it in as the previous copy would destroy "good", which shows again once
    // the new file is removed below.
    ASSERT_TRUE(SaveVersion(SaveFile::OpenEmpty("player"), "imported"));
    EXPECT_TRUE(Logged("player.sav is damaged and was set aside"));
    EXPECT_EQ(StoredVersion(), "imported");
    EXPECT_EQ(Storage::ReadFile("player.sav.damaged-1"), "rubbish");
    Storage::Files()->Remove("player.sav");
    EXPECT_EQ(StoredVersion(), "good");
}

TEST_F(StorageTest, AWriteInFlightHoldsUpNeitherTheFrameNorTheLaterSaves) {
    const auto files = std::make_shared<HeldFileSystem>();
    Storage::Mount(files);
    std::vector<std::string> heard;
    const auto hear = [&](const WriteResult& result) { heard.push_back(result ? "saved" : result.Error); };
    SaveFile file = SaveFile::OpenEmpty("player");
    const auto save = [&](const char* version) {
        file.StoreText("First", version);
        file.StoreText("Second", version);
        file.SyncInBackground(hear);
    };

    save("one");
    // Without this wait, "two" could replace "one" before its write had begun, and the count of
    // drafts would be wrong.
    files->AwaitDrafts(1);
    Frames(3);
    save("two");
    save("three");
    Frames(3);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_FALSE(files->Exists("player.sav"));

    files->Release();
    SaveFile::FinishWrites();
    // FinishWrites waits for the disk but calls nobody back; that is left to the next frame. The
    // save that gave way is then reported as saved as well, because the later one contains its
    // changes.
    EXPECT_THAT(heard, ElementsAre());
    Frames();
    EXPECT_THAT(heard, ElementsAre("saved", "saved", "saved"));
    // The second gave way to the third before it began.
    ASSERT_EQ(files->Drafts().size(), 2);
    EXPECT_THAT(files->Drafts()[1], testing::HasSubstr("5:three"));
    EXPECT_EQ(StoredVersion(), "three");

    heard.clear();
    files->Full = true;
    save("four");
    SaveFile::FinishWrites();
    Frames();
    EXPECT_THAT(heard, ElementsAre("no space left"));
    // A failed write leaves the changes pending, so a plain Sync can store them once there is
    // room.
    EXPECT_TRUE(file.HasChanges());
    EXPECT_EQ(StoredVersion(), "three");
    files->Full = false;
    EXPECT_TRUE(file.Sync());
    EXPECT_FALSE(file.HasChanges());
    EXPECT_EQ(StoredVersion(), "four");
}

TEST_F(StorageTest, ValuesReadBackExactlyFromDiskInALaterRun) {
    const TemporaryFolder folder;
    // The length is given because the text contains a zero byte, which would end it early: seven
    // bytes, with a digit and colon that look like the length prefix seen in "5:three".
    const std::string awkward("3:a\n\0\xff\n", 7);
    const std::string large(100'000, 'x');
    constexpr auto Smallest = std::numeric_limits<std::int64_t>::min();
    Storage::Mount(std::make_shared<DataFolder>(folder / "new/data"));
    {
        SaveFile file = SaveFile::Open("player");
        file.StoreText(awkward, awkward);
        file.StoreText("Empty", "");
        file.StoreText("Large", large);
        file.StoreInt("LastSave", Smallest);
        ASSERT_TRUE(file.Sync());
    }
    Preferences::SetInt("MusicBusOn", 0);
    Preferences::SetString("Gone", "soon");
    Preferences::Save();
    // The key was already on disk, so the second Save has to remove it there and not only from
    // memory.
    Preferences::DeleteKey("Gone");
    Preferences::Save();

    // Lets go of the folder before the restart, because a folder still held could not be opened a
    // second time.
    Storage::Mount(std::make_shared<MemoryFileSystem>());
    Restart();
    Storage::Mount(std::make_shared<DataFolder>(folder / "new/data"));
    const SaveFile file = SaveFile::Open("player");
    EXPECT_EQ(file.LoadText(awkward), awkward);
    EXPECT_EQ(file.LoadText("Empty", "absent"), "");
    EXPECT_EQ(file.LoadText("Large"), large);
    EXPECT_EQ(file.LoadInt("LastSave"), Smallest);
    EXPECT_EQ(Preferences::GetInt("MusicBusOn", 1), 0);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
}

TEST_F(StorageTest, PlainFilesStayInsideTheDataFolder) {
    const TemporaryFolder folder;
    Storage::Mount(std::make_shared<DataFolder>(folder / "data"));
    // A parent folder, a way out through an inner one, an absolute path, an empty name and an
    // empty part between slashes are each refused.
    for (const std::string name : {"../out", "Savefiles/../../out", "/out", "", "a//b"}) {
        EXPECT_FALSE(Storage::WriteFile(name, "x")) << name;
    }
    EXPECT_THAT(Storage::ListFiles("Savefiles"), ElementsAre());
    EXPECT_TRUE(Storage::WriteFile("Savefiles/b.json", "2"));
    EXPECT_TRUE(Storage::WriteFile("Savefiles/a.json", "1"));
    EXPECT_THAT(Storage::ListFiles("Savefiles"), ElementsAre("a.json", "b.json"));

    using std::filesystem::perms;
    // Only the owner may read or write the file, whatever the umask would have allowed.
    EXPECT_EQ(std::filesystem::status(folder / "data/Savefiles/a.json").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(StorageTest, ADataFolderHasOneHolderAtATime) {
    const TemporaryFolder folder;
    {
        const DataFolder first(folder / "data");
        // The second holder is refused even within the same process; the end of the block gives
        // the folder up again.
        EXPECT_THROW(DataFolder(folder / "data"), FileError);
    }
    EXPECT_NO_THROW(DataFolder(folder / "data"));
}

}  // namespace
