#pragma once

#include <cctype>
#include <string>

// A case's title as a test name ("fits up to 100 points" becomes "FitsUpTo100Points"), so a
// failing row of a parameterised suite reads as words.
inline std::string testNameFromTitle(const std::string& title)
{
    std::string name;
    bool startOfWord = true;
    for (const char c : title) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            startOfWord = true;
            continue;
        }
        name += startOfWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startOfWord = false;
    }
    return name.empty() ? std::string("Unnamed") : name;
}

// The name generator of a suite whose cases carry a `title`.
struct TitleName
{
    template<typename Info>
    std::string operator()(const Info& info) const
    {
        return testNameFromTitle(info.param.title);
    }
};
