#pragma once

#include <algorithm>
#include <string>
#include <vector>

// What an input broke, each rule once, so a replay shows every fault.
class Violations {
public:
    void require(bool condition, const char* what)
    {
        if (!condition && std::find(found_.begin(), found_.end(), what) == found_.end())
            found_.emplace_back(what);
    }
    std::vector<std::string> found() const { return found_; }

private:
    std::vector<std::string> found_;
};
