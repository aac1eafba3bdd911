#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

// Gives every test an empty private data folder (QUILLORY_HOME) and points the shared user
// defaults, settings and language at it before the test starts.
class PerTestDataFolder final : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo& info) override;
    void OnTestEnd(const ::testing::TestInfo& info) override;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

// The data folder of the running test.
[[nodiscard]] QString testDataFolder();
// The path of a fixture file under tests/data.
[[nodiscard]] QString fixturePath(const QString& name);
[[nodiscard]] QByteArray readFixture(const QString& name);
// Writes `bytes` as the file `name` in the data folder of the running test and gives its path.
QString writeTestFile(const QString& name, const QByteArray& bytes);
