#pragma once
// Problems found in the course sources, each as "file: where: message", the way an author
// reads them next to the file.

#include <string>
#include <vector>

namespace course {

class Diagnostics {
public:
    void error(const std::string& file, const std::string& where, const std::string& message);
    void error(const std::string& file, const std::string& message) { error(file, "", message); }
    /// Adds the problems of `other` after these, in their order.
    void append(const Diagnostics& other) { _lines.insert(_lines.end(), other._lines.begin(), other._lines.end()); }
    bool empty() const { return _lines.empty(); }
    const std::vector<std::string>& lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

}  // namespace course
