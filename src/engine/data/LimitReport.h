#pragma once
// What one reading of a file cut to its limits, said once a cause: a file with a thousand
// over-long titles gives one line, not a thousand.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class LimitReport {
public:
    /// `file` names the file in the warnings.
    explicit LimitReport(std::string file) : _file(std::move(file)) {}
    /// Writes one warning for each cause met (see `write`).
    ~LimitReport() { write(); }
    LimitReport(const LimitReport&) = delete;
    LimitReport& operator=(const LimitReport&) = delete;

    /// `value` held to at most `limit`; `what` names the count ("lessons of a chapter").
    int atMost(int value, int limit, const std::string& what);
    /// `value` held to -`limit` … `limit`; `what` names the size.
    float within(float value, float limit, const std::string& what);
    /// `text` cut to at most `limitBytes`, never inside a character; `what` names the text.
    std::string cut(std::string text, std::size_t limitBytes, const std::string& what);

    /// True when nothing had to be held.
    bool clean() const { return _causes.empty(); }
    /// Writes the warnings of the causes met so far, once each, and forgets them.
    void write();

private:
    struct Cause {
        std::string what;
        std::string unit;  ///< "" or " bytes"
        double limit = 0;
        double largest = 0;
        int times = 0;
    };
    void note(const std::string& what, double limit, double asked, const char* unit);

    std::string _file;
    std::vector<Cause> _causes;
};

}  // namespace engine
