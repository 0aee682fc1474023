// The desktop opens web pages and mail only: an address from a settings file cannot make it run
// a file, a script or an option of the opener.

#include "engine/app/Desktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Desktop;

// Stands in for the system opener. Every address it receives is appended to a vector the test
// owns, and it always reports success, so a false result can only come from Desktop itself.
class RecordingBackend : public Desktop::Backend {
public:
    explicit RecordingBackend(std::vector<std::string>& opened) : _opened(opened) {}
    bool openURL(const std::string& address) override {
        _opened.push_back(address);
        return true;
    }
    bool setClipboardText(const std::string&) override { return true; }

private:
    // A reference, so the vector must outlive the backend; the test detaches the backend before
    // the vector goes out of scope.
    std::vector<std::string>& _opened;
};

TEST(Desktop, OpensOnlyWebAndMailAddresses) {
    struct Case {
        const char* address;
        bool opened;
    };
    // Accepted are http or https in any letter case, and mailto. Refused are other schemes, a
    // leading dash and text with no scheme, including the empty string.
    const Case cases[] = {
        {"https://velocade.example/news", true},
        {"HTTP://velocade.example", true},
        {"mailto:ask@velocade.example?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"file:///home/learner/x.desktop", false},
        {"javascript:alert(1)", false},
        {"--manual", false},
        {"-https://velocade.example", false},
        {"velocade.example", false},
        {"", false},
    };
    std::vector<std::string> opened;
    Desktop::instance().setBackend(std::make_unique<RecordingBackend>(opened));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        opened.clear();
        EXPECT_EQ(Desktop::instance().openURL(c.address), c.opened);
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << "the opener never sees a refused address";
    }
    Desktop::instance().setBackend(nullptr);
}

}  // namespace
