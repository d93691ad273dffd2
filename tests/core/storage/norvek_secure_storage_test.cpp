#include "core/storage/file_secure_key_value_store.h"
#include "core/storage/memory_secure_key_value_store.h"
#include "core/storage/norvek_secure_storage.h"
#include "support/fake_clock.h"
#include "support/temp_app_support.h"
#include "support/wait_for_result.h"

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

using namespace std::chrono_literals;
using norvek::core::MemorySecureKeyValueStore;
using norvek::core::NorvekSecureStorage;
using norvek::core::SecureStorageException;
using norvek::testing::waitForResult;
using Operation = MemorySecureKeyValueStore::Operation;

namespace {

// Each test leaves the process-wide chain idle: every operation it queued has finished.
struct SecureStorageChain : ::testing::Test {
    norvek::testing::FakeClock clock;
    MemorySecureKeyValueStore store{clock};
    NorvekSecureStorage storage{store, clock};
};

QCoro::Task<void> runOperation(const NorvekSecureStorage* storage, Operation operation) {
    switch (operation) {
    case Operation::read: co_await storage->read("k"); break;
    case Operation::write: co_await storage->write("k", "x"); break;
    case Operation::remove: co_await storage->remove("k"); break;
    case Operation::readAll: co_await storage->readAll(); break;
    }
}

template <typename T>
bool isDone(const QCoro::Task<T>& task) {
    return task.isReady();
}

}  // namespace

TEST_F(SecureStorageChain, AWriteFollowedAtOnceByAReadReturnsTheValueJustWritten) {
    store.planNext(Operation::write, {.delay = 2s});
    auto write = storage.write("norvek_pos_device_api_key", "secret-1");
    auto read = storage.read("norvek_pos_device_api_key");
    EXPECT_EQ(store.started(), std::vector<std::string>{"write:norvek_pos_device_api_key"});
    clock.advance(2s);
    ASSERT_TRUE(isDone(read));
    EXPECT_EQ(waitForResult(std::move(read)), std::optional<std::string>("secret-1"));
    waitForResult(std::move(write));
}

TEST_F(SecureStorageChain, ReadOfAKeyNeverWrittenIsNoneNotAnError) {
    EXPECT_EQ(waitForResult(storage.read("norvek_pos_never_written")), std::nullopt);
    waitForResult(storage.write("norvek_pos_a", "1"));
    waitForResult(storage.write("norvek_pos_b", std::nullopt));
    EXPECT_EQ(waitForResult(storage.readAll()), (std::map<std::string, std::string>{{"norvek_pos_a", "1"}}));
}

TEST_F(SecureStorageChain, AFailingOperationFailsOnlyItselfAndTheNextOperationStillRuns) {
    struct Case {
        const char* name;
        Operation failing;
    } cases[] = {{"read", Operation::read},
                 {"write", Operation::write},
                 {"delete", Operation::remove},
                 {"readAll", Operation::readAll}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.planNext(c.failing, {.fail = true});
        auto failing = runOperation(&storage, c.failing);
        auto later = storage.write("after", c.name);
        try {
            waitForResult(std::move(failing));
            ADD_FAILURE() << "the planned failure did not reach the caller";
        } catch (const SecureStorageException& e) {
            EXPECT_EQ(e.userMessage(), MemorySecureKeyValueStore::kFailureMessage);
        }
        waitForResult(std::move(later));
        EXPECT_EQ(store.values().at("after"), c.name);
    }
}

TEST_F(SecureStorageChain, AHangingOperationHoldsTheChainForFiveSecondsFromWhenItWasQueued) {
    store.planNext(Operation::write, {.hang = true});
    store.planNext(Operation::remove, {.hang = true});
    auto hanging = storage.write("first", "1");  // queued at t=0 on an idle chain
    clock.advance(1s);
    auto second = storage.remove("second");  // queued at t=1, hangs too
    clock.advance(1s);
    auto third = storage.read("third");  // queued at t=2

    clock.advance(2999ms);  // t=4.999
    EXPECT_EQ(store.started(), std::vector<std::string>{"write:first"});
    clock.advance(1ms);  // t=5: five seconds after the first was queued
    EXPECT_EQ(store.started(), (std::vector<std::string>{"write:first", "remove:second"}));
    EXPECT_FALSE(isDone(hanging));

    // The second hangs as well; it was queued at t=1, so the third starts at t=6.
    clock.advance(999ms);
    EXPECT_EQ(store.started().size(), 2u);
    clock.advance(1ms);
    EXPECT_EQ(store.started().back(), "read:third");
    EXPECT_TRUE(isDone(third));
    EXPECT_FALSE(isDone(hanging));
    EXPECT_TRUE(store.finished() == std::vector<std::string>{"read:third"});

    store.releaseHung();  // the callers of hanging operations still get their own outcome
    waitForResult(std::move(hanging));
    waitForResult(std::move(second));
    EXPECT_EQ(store.values().at("first"), "1");
}

TEST_F(SecureStorageChain, OperationsStartInTheOrderTheyWereIssuedAcrossInstances) {
    NorvekSecureStorage other(store, clock);
    store.planNext(Operation::write, {.delay = 300ms});
    store.planNext(Operation::read, {.delay = 100ms});
    auto a = storage.write("k", "1");
    auto b = other.read("k");
    auto c = storage.remove("k");
    auto d = other.readAll();
    clock.advance(1s);
    EXPECT_EQ(store.started(), (std::vector<std::string>{"write:k", "read:k", "remove:k", "readAll"}));
    EXPECT_EQ(store.finished(), store.started());
    EXPECT_EQ(waitForResult(std::move(b)), std::optional<std::string>("1"));
    EXPECT_TRUE(waitForResult(std::move(d)).empty());
    waitForResult(std::move(a));
    waitForResult(std::move(c));
}

TEST(SecureStorageOverTheFileStore, KeepsTheIssueOrderOfWritesAndDeletes) {
    norvek::testing::TempAppSupport appSupport;
    auto file = norvek::core::FileSecureKeyValueStore::inApplicationSupport();
    const NorvekSecureStorage storage(*file, norvek::core::Clock::system());
    // Issued together, they still reach the store one after another.
    auto first = storage.write("norvek_pos_a", "1");
    auto second = storage.write("norvek_pos_b", "2");
    auto removal = storage.remove("norvek_pos_a");
    auto all = storage.readAll();
    EXPECT_EQ(waitForResult(std::move(all)), (std::map<std::string, std::string>{{"norvek_pos_b", "2"}}));
    waitForResult(std::move(first));
    waitForResult(std::move(second));
    waitForResult(std::move(removal));
}
