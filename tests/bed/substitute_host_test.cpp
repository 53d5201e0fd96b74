// The substitute host itself: the record and tables at their offsets, guard pages, the
// counters and the fault switches, as the plug-in tests rely on them.
#include "substitute_host.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace subhost;

namespace {

// True when VirtualQuery succeeds and the page holding the address is either not committed or
// committed with PAGE_NOACCESS; an address that VirtualQuery cannot describe counts as accessible.
bool noAccess(const void* address) {
    MEMORY_BASIC_INFORMATION info;
    return VirtualQuery(address, &info, sizeof info) &&
           (info.State != MEM_COMMIT || (info.Protect & PAGE_NOACCESS));
}

TEST(SubstituteHost, RecordAndTablesSitAtTheirOffsets) {
    Host host;
    auto* bytes = reinterpret_cast<uint8_t*>(host.record());
    // Writing 0x1234 and finding 0x34 at byte 0x5c shows that the version field starts there, low
    // byte first.
    host.record()->recordVersion = 0x1234;
    EXPECT_EQ(0x34, bytes[0x5c]);
    HostTables* tables;
    // The tables pointer sits at 0x6c, which is not a multiple of 8, so it is read with memcpy
    // rather than through a pointer cast.
    std::memcpy(&tables, bytes + 0x6c, 8);
    auto* t = reinterpret_cast<uint8_t*>(tables);
    void* utility;
    std::memcpy(&utility, t + 0x1c, 8);
    // The broker function is read from offset 0x38 of the utility table, which is itself found at
    // offset 0x1c of the tables.
    auto brokerFn = *reinterpret_cast<SuiteBroker* (**)()>(static_cast<uint8_t*>(utility) + 0x38);
    ASSERT_NE(nullptr, brokerFn());
    // The same function pointer is called again after the switch is set and now returns null, so
    // the fault is checked on each call rather than when the tables are built.
    host.faults.noBroker = true;
    EXPECT_EQ(nullptr, brokerFn());
}

TEST(SubstituteHost, FramesSitBetweenGuardPages) {
    // Once with the default row size and once with 32-byte rows, which is 20 bytes more than three
    // four-byte pixels need.
    for (int rowBytes : {0, 4 * 3 + 20}) {
        HostFrame f(3, 5, PixelFormatBgra8, rowBytes);
        const size_t size = size_t(f.rowBytes()) * 5;
        // With the guard at the end, the byte just past the last row is inaccessible while the
        // block's last byte is not.
        EXPECT_TRUE(noAccess(f.pixels() + size));
        EXPECT_FALSE(noAccess(f.pixels() + size - 1));
        HostFrame g(3, 5, PixelFormatBgra8, rowBytes, GuardEdge::start);
        EXPECT_TRUE(noAccess(g.pixels() - 1));
        EXPECT_FALSE(noAccess(g.pixels()));
        EXPECT_TRUE(f.paddingIntact());
        if (rowBytes) {
            // Only the padded case writes here: byte 12 of the first row lies just past its three
            // four-byte pixels.
            f.row8(0)[12] = 0;
            EXPECT_FALSE(f.paddingIntact());
        }
    }
}

TEST(SubstituteHost, CountsFetchesFramesAndHandles) {
    Host host;
    HostFrame out(4, 2, PixelFormatBgraFloat);
    host.setFrames(nullptr, nullptr, &out);
    SuiteBroker* broker = host.broker();
    const void* suite = nullptr;
    broker->fetchSuite(PPIX_CREATOR_SUITE_NAME, 1, &suite);
    ASSERT_NE(nullptr, suite);
    PPixHand frame = nullptr;
    RECT bounds{0, 0, 4, 2};
    static_cast<const PPixCreatorSuite*>(suite)->createFrame(&frame, 2, PixelFormatBgraFloat, &bounds);
    ASSERT_NE(nullptr, frame);
    // Not balanced while the frame is live and the creator suite is still held.
    EXPECT_FALSE(host.balanced());
    broker->dropSuite(PPIX_CREATOR_SUITE_NAME, 1);
    broker->fetchSuite(PPIX_SUITE_NAME, 1, &suite);
    static_cast<const PPixSuite*>(suite)->disposeFrame(frame);
    broker->dropSuite(PPIX_SUITE_NAME, 1);
    std::string why;
    // Once the frame is disposed and both suites are dropped, the counts match.
    EXPECT_TRUE(host.balanced(&why)) << why;

    // A suite listed as missing leaves the caller's pointer null, which is why it is reset first.
    host.faults.missingSuites.insert(PPIX_SUITE_NAME);
    suite = nullptr;
    broker->fetchSuite(PPIX_SUITE_NAME, 1, &suite);
    EXPECT_EQ(nullptr, suite);

    host.faults.allocateHandleFails = true;
    EXPECT_EQ(nullptr, host.record()->hostTables->memoryFunctions->allocateHandle(28));
    host.faults.allocateHandleFails = false;
    HostHandle h = host.record()->hostTables->memoryFunctions->allocateHandle(28);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(28, host.handleSize(h));
    // A 28-byte handle's block ends right at a guard page, so an overrun of even one byte faults.
    EXPECT_TRUE(noAccess(*h + 28));
    host.record()->hostTables->memoryFunctions->releaseHandle(h);
    EXPECT_EQ(1, host.counters().handlesReleased);
}

TEST(SubstituteHost, CreateFrameFailsAtTheNthCall) {
    Host host;
    // Only the second creation fails and the third succeeds again, which is why frames 0 and 2 are
    // the ones disposed.
    host.faults.createFrameFailAt = 2;
    RECT bounds{0, 0, 2, 2};
    PPixHand frames[3] = {};
    for (auto& f : frames) host.createFrame(&f, 2, PixelFormatBgraFloat, &bounds);
    EXPECT_NE(nullptr, frames[0]);
    EXPECT_EQ(nullptr, frames[1]);
    EXPECT_NE(nullptr, frames[2]);
    host.disposeFrame(frames[0]);
    host.disposeFrame(frames[2]);
}

// Operations run side by side in a render, each fetching suites and the frames' pixels from
// its own thread: no count may be lost and no map entry mixed up.
TEST(SubstituteHost, SuitesAndFramesFromTwoThreadsAtOnceAreCountedExactly) {
    Host host;
    const int rounds = 2000;
    struct Work {
        static DWORD WINAPI run(void*) {
            // Each thread reaches the host through Host::current(), since CreateThread hands it a
            // null argument, and it asks for the broker only once, outside the loop.
            SuiteBroker* broker = Host::current()->record()->hostTables->utilityFunctions->suiteBroker();
            for (int i = 0; i < rounds; ++i) {
                const void* ppix = nullptr;
                const void* creator = nullptr;
                broker->fetchSuite(PPIX_SUITE_NAME, 1, &ppix);
                broker->fetchSuite(PPIX_CREATOR_SUITE_NAME, 1, &creator);
                PPixHand frame = nullptr;
                const RECT size = {0, 0, 2, 1};
                static_cast<const PPixCreatorSuite*>(creator)->createFrame(&frame, 2, PixelFormatBgraFloat, &size);
                static_cast<const PPixSuite*>(ppix)->disposeFrame(frame);
                broker->dropSuite(PPIX_CREATOR_SUITE_NAME, 1);
                broker->dropSuite(PPIX_SUITE_NAME, 1);
            }
            return 0;
        }
    };
    HANDLE threads[2];
    for (HANDLE& t : threads) t = CreateThread(nullptr, 0, Work::run, nullptr, 0, nullptr);
    WaitForMultipleObjects(2, threads, TRUE, INFINITE);
    for (HANDLE t : threads) CloseHandle(t);
    const HostCounters n = host.counters();
    // Two threads of 2000 rounds each give 4000 fetches, drops and frames, while the broker is
    // requested only twice, once per thread.
    EXPECT_EQ(2 * rounds, n.fetched.at(PPIX_SUITE_NAME));
    EXPECT_EQ(2 * rounds, n.dropped.at(PPIX_CREATOR_SUITE_NAME));
    EXPECT_EQ(2 * rounds, n.framesCreated);
    EXPECT_EQ(2, n.brokerCalls);
    EXPECT_EQ(2 * rounds, n.framesDisposed);
    EXPECT_EQ(0, host.liveCreatedFrames());
    std::string why;
    EXPECT_TRUE(host.balanced(&why)) << why;
}

TEST(SubstituteHost, PiplDecodingChecksLengths) {
    std::vector<uint8_t> bytes = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_FALSE(decodePipl(bytes).valid);
    const uint8_t prop[] = {'M', 'I', 'B', '8', 'e', 'm', 'a', 'n', 0, 0, 0, 0, 4, 0, 0, 0, 2, 'h', 'i', 0};
    // The header bytes alone do not decode, but appending one property makes the list valid.
    bytes.insert(bytes.end(), prop, prop + sizeof prop);
    PiplInfo info = decodePipl(bytes);
    ASSERT_TRUE(info.valid) << info.error;
    EXPECT_EQ("hi", info.name);
    // The vendor's four bytes are stored reversed, so 'M','I','B','8' read back as 8BIM.
    EXPECT_EQ("8BIM", info.properties[0].vendor);
}

}  // namespace
