#pragma once

#include "support/authemulator.h"

#include <gtest/gtest.h>

// A suite that signs in against the real Auth emulator: one emulator for the whole suite, and
// every test starts with no accounts and the auth and secure-token endpoints pointed at it.
// A subclass that overrides SetUp() calls this one first and stops on a fatal failure.
class AuthEmulatorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static inline AuthEmulator* emulator = nullptr;
    static inline QString startError;
};
