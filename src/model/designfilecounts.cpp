#include "model/catalogbounds.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <vector>

// A hostile design file of millions of tiny values takes seconds and gigabytes to parse and
// decode whole; counted here first, in one pass that allocates nothing per value, it is
// refused at the first value over a bound.

namespace {
using namespace CatalogBounds;

// What a list or object is to the design, where it matters for a bound.
enum class Role { Other, Frame, Layers, Layer, Fills };

struct Container
{
    bool isObject = false;
    Role role = Role::Other;
    int elements = 0;
    bool expectsKey = false; // in an object: a key (or the end) comes next
    Role nextValueRole = Role::Other; // in an object: what the value of the last key is
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The role of the list under `key` in an object of role `owner`.
Role roleOfList(Role owner, const QByteArray& key)
{
    if (owner == Role::Frame && key == "children")
        return Role::Layers;
    if ((owner == Role::Frame || owner == Role::Layer) && key == "fills")
        return Role::Fills;
    return Role::Other;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A key's text with its escapes resolved, as far as it can be one of the keys above (a few
// ASCII letters); anything else reads as a key that matches none of them.
QByteArray keyText(QByteArrayView raw)
{
    constexpr qsizetype kLongestKey = 16;
    if (std::find(raw.begin(), raw.end(), '\\') == raw.end())
        return raw.size() <= kLongestKey ? raw.toByteArray() : QByteArray();
    QByteArray key;
    for (qsizetype i = 0; i < raw.size() && key.size() <= kLongestKey; ++i) {
        if (raw[i] != '\\') {
            key += raw[i];
            continue;
        }
        if (++i >= raw.size())
            return {};
        if (raw[i] != 'u') {
            key += raw[i] == '"' || raw[i] == '\\' || raw[i] == '/' ? raw[i] : '\x01';
            continue;
        }
        int code = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const int value = i + 1 < raw.size() ? hexDigit(raw[++i]) : -1;
            if (value < 0)
                return {};
            code = code * 16 + value;
        }
        key += code > 0 && code < 0x80 ? char(code) : '\x01';
    }
    return key;
}

class CountingReader
{
public:
    explicit CountingReader(QByteArrayView text)
        : m_text(text)
    { }

    Status read();

private:
    [[nodiscard]] char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    void skipByteOrderMark();
    void skipBlanks();
    // Past the closing quote of the text that starts at the cursor; false if it never closes.
    bool skipText();
    Status beginValue();
    Status countElement(Container& list);

    QByteArrayView m_text;
    qsizetype m_at = 0;
    int m_values = 0;
    int m_containers = 0;
    std::vector<Container> m_open;
};

void CountingReader::skipByteOrderMark()
{
    // The parser skips a UTF-8 byte-order mark before the text, so the counting does too.
    if (m_at == 0 && m_text.startsWith(QByteArrayView("\xEF\xBB\xBF", 3)))
        m_at = 3;
}

void CountingReader::skipBlanks()
{
    while (m_at < m_text.size() && isBlank(m_text[m_at]))
        ++m_at;
}

bool CountingReader::skipText()
{
    for (++m_at; m_at < m_text.size(); ++m_at) {
        if (m_text[m_at] == '\\')
            ++m_at;
        else if (m_text[m_at] == '"') {
            ++m_at;
            return true;
        }
    }
    return false;
}

Status CountingReader::countElement(Container& list)
{
    ++list.elements;
    if (list.role == Role::Layers && list.elements > kMaxDesignLayers)
        return Status::failure(
            QStringLiteral("The design has more than %1 layers.").arg(kMaxDesignLayers));
    if (list.role == Role::Fills && list.elements > kMaxLayerFills) {
        const Container& owner = m_open.at(m_open.size() - 2);
        const QString what = owner.role == Role::Frame
            ? QStringLiteral("The template")
            : QStringLiteral("Layer %1").arg(m_open.at(m_open.size() - 3).elements);
        return Status::failure(
            what + QStringLiteral(" has more than %1 fills.").arg(kMaxLayerFills));
    }
    return Done {};
}

// One value starts at the cursor: counted, and entered when it is a list or an object.
Status CountingReader::beginValue()
{
    if (++m_values > kMaxDesignValues)
        return Status::failure(
            QStringLiteral("The design file has more than %1 values.").arg(kMaxDesignValues));
    Role role = m_open.empty() ? Role::Frame : Role::Other;
    if (!m_open.empty()) {
        Container& owner = m_open.back();
        if (owner.isObject) {
            role = owner.nextValueRole;
        } else {
            if (Status counted = countElement(owner); !counted)
                return counted;
            role = owner.role == Role::Layers ? Role::Layer : Role::Other;
        }
    }
    const char c = peek();
    if (c == '{' || c == '[') {
        if (++m_containers > kMaxDesignContainers)
            return Status::failure(
                QStringLiteral("The design file has more than %1 objects and lists.")
                    .arg(kMaxDesignContainers));
        if (int(m_open.size()) >= kMaxDesignNesting)
            return Status::failure(
                QStringLiteral("The design file nests more than %1 deep.").arg(kMaxDesignNesting));
        const bool isObject = c == '{';
        // Only a list can hold layers or fills, only an object can be the frame or a layer.
        const bool fits = isObject == (role == Role::Frame || role == Role::Layer);
        m_open.push_back({ isObject, fits ? role : Role::Other, 0, isObject, Role::Other });
        ++m_at;
        return Done {};
    }
    if (c == '"') {
        skipText();
        return Done {};
    }
    while (
        m_at < m_text.size() && !isBlank(peek()) && peek() != ',' && peek() != ']' && peek() != '}')
        ++m_at;
    return Done {};
}

Status CountingReader::read()
{
    skipByteOrderMark();
    skipBlanks();
    if (peek() != '{')
        return Done {}; // not a design: the parser says so
    while (m_at < m_text.size()) {
        if (Status begun = beginValue(); !begun)
            return begun;
        // Past the value just begun, to where the next one begins.
        for (;;) {
            skipBlanks();
            if (m_open.empty())
                return Done {};
            Container& open = m_open.back();
            const char c = peek();
            if ((c == '}' && open.isObject) || (c == ']' && !open.isObject)) {
                m_open.pop_back();
                ++m_at;
                continue;
            }
            if (c == ',' && !open.expectsKey) {
                ++m_at;
                open.expectsKey = open.isObject;
                if (!open.isObject) {
                    skipBlanks();
                    break;
                }
                continue;
            }
            if (open.isObject && open.expectsKey && c == '"') {
                const qsizetype start = m_at + 1;
                if (!skipText())
                    return Done {};
                open.nextValueRole =
                    roleOfList(open.role, keyText(m_text.sliced(start, m_at - 1 - start)));
                skipBlanks();
                if (peek() != ':')
                    return Done {};
                ++m_at;
                open.expectsKey = false;
                skipBlanks();
                break;
            }
            if (!open.isObject && open.elements == 0 && c != '\0')
                break; // the first element of a list
            return Done {}; // not JSON: the parser says where
        }
    }
    return Done {};
}
} // namespace

Status CatalogBounds::checkDesignFileCounts(const QByteArray& utf8)
{
    return CountingReader(utf8).read();
}
