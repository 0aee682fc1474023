#pragma once
// The problems found in a resource folder, each tied to the file it is in and, for lesson
// scripts, to the step.

#include <ostream>
#include <string>
#include <vector>

namespace lint {

struct Problem {
    std::string file;
    int step = 0;  // 1-based; 0 when the problem belongs to the whole file
    std::string message;

    /// "FILE: step N: message", or "FILE: message" without a step.
    std::string line() const;
};

class Report {
public:
    void add(std::string file, std::string message) { add(std::move(file), 0, std::move(message)); }
    void add(std::string file, int step, std::string message);

    bool clean() const { return _problems.empty(); }
    const std::vector<Problem>& problems() const { return _problems; }
    /// Every problem, one line each.
    void print(std::ostream& out) const;

private:
    std::vector<Problem> _problems;
};

}  // namespace lint
