#pragma once

// What the user waits for the first time: figures of a process that has done nothing before.
// The program runs itself again, once per measurement, with only one benchmark selected and
// told what to measure; that benchmark finds itself in such a child, measures once, prints its
// figures and ends the process. The parent reports their medians beside its own warm figures.

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Figures = std::map<std::string, double>;

inline constexpr char kFreshProcessVariable[] = "QUILLORY_BENCH_FRESH";

// Whether this process is a child made to measure its first steps.
inline bool inFreshProcess()
{
    return qEnvironmentVariableIsSet(kFreshProcessVariable);
}

// What the parent made this child to measure, in the benchmark's own words.
inline QString freshMeasurement()
{
    return qEnvironmentVariable(kFreshProcessVariable);
}

// Prints the child's figures for its parent and ends the child at once: nothing it would tear
// down matters to the figures.
[[noreturn]] inline void reportFreshFigures(const Figures& figures)
{
    for (const auto& [name, value] : figures)
        std::printf("fresh %s %.6f\n", name.c_str(), value);
    std::fflush(stdout);
    std::_Exit(0);
}

// The figures of one child that runs `benchmark` (its name and arguments) alone to measure
// `measurement`; empty when the child failed.
inline Figures freshProcessFigures(
    const QString& benchmark, const QString& measurement = QStringLiteral("first"))
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFreshProcessVariable), measurement);
    environment.remove(QStringLiteral("QUILLORY_HOME")); // the child makes its own
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--benchmark_filter=^%1(/|$)").arg(benchmark) });
    Figures figures;
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3 && fields[0] == "fresh")
            figures[fields[1].toStdString()] = fields[2].toDouble();
    }
    return figures;
}

// Collects the figures of several children and gives the median of each.
class FreshProcessFigures
{
public:
    void add(const Figures& figures)
    {
        for (const auto& [name, value] : figures)
            m_values[name].push_back(value);
    }
    [[nodiscard]] int runs() const
    {
        return m_values.empty() ? 0 : int(m_values.begin()->second.size());
    }
    [[nodiscard]] double median(const std::string& name) const
    {
        const auto found = m_values.find(name);
        if (found == m_values.end() || found->second.empty())
            return 0;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }
    [[nodiscard]] std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& entry : m_values)
            result.push_back(entry.first);
        return result;
    }

private:
    std::map<std::string, std::vector<double>> m_values;
};

} // namespace bench
