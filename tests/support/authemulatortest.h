#pragma once

#include "support/authemulator.h"

#include <gtest/gtest.h>

// A suite that signs in against the real Auth emulator. Under ctest every such suite shares
// the run's one emulator (a fixture starts it; its name must end in "SignInTest" so ctest gives
// it the emulator and runs it alone against it); a binary run by hand starts one of its own.
// Every test starts with no accounts and the auth and secure-token endpoints pointed at the
// emulator, and removes the accounts it made when it ends.
// A subclass that overrides SetUp() calls this one first and stops on a fatal failure.
class AuthEmulatorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Generous: on a small, busy machine one round trip to the emulator can take seconds.
    static constexpr int kAnswerTimeoutMs = 60'000;

    static inline AuthEmulator* emulator = nullptr;
    static inline QString startError;
};
