/*
 * Fixture hooks that give each suite one AuthEmulator, attached to the run's shared emulator when
 * QUILLORY_AUTH_EMULATOR_STATE names a state file and started privately otherwise.
 */
#include "support/authemulatortest.h"

#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"

void AuthEmulatorTest::SetUpTestSuite()
{
    emulator = new AuthEmulator;
    const QString stateFile = qEnvironmentVariable("QUILLORY_AUTH_EMULATOR_STATE");
    // The error is stored so that SetUp can fail each test with it.
    startError = stateFile.isEmpty() ? emulator->start() : emulator->attach(stateFile);
}

void AuthEmulatorTest::TearDownTestSuite()
{
    delete emulator;
    emulator = nullptr;
}

void AuthEmulatorTest::SetUp()
{
    ASSERT_TRUE(startError.isEmpty()) << startError.toStdString();
    ASSERT_TRUE(emulator->deleteAllAccounts());
    AppSettings::store().setString(FirebaseEndpoints::kAuthKey, emulator->identityToolkitBase());
    AppSettings::store().setString(FirebaseEndpoints::kSecureTokenKey, emulator->secureTokenBase());
}

void AuthEmulatorTest::TearDown()
{
    if (emulator && startError.isEmpty()) {
        EXPECT_TRUE(emulator->deleteAllAccounts());
    }
}
