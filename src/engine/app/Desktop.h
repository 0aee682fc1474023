#pragma once
// What the desktop offers a program beyond its window: opening a link with the user's own
// programs (browser, mail client) and the clipboard. Every use is written to the events log;
// without a backend (headless runs, tests) that is all that happens.

#include <memory>
#include <string>

namespace engine {

class Desktop {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool openURL(const std::string& address) = 0;
        virtual bool setClipboardText(const std::string& text) = 0;
    };

    static Desktop& instance();

    /// Null: links and clipboard texts are only logged.
    void setBackend(std::unique_ptr<Backend> backend) { _backend = std::move(backend); }
    bool hasBackend() const { return _backend != nullptr; }

    /// Logs a "url" event and opens the link; false when nothing could open it (it is then
    /// logged as a warning: the user is told nothing, as with any link the platform refuses).
    /// Only http, https and mailto addresses are opened.
    bool openURL(const std::string& address);
    static bool isOpenable(const std::string& address);
    /// Logs a "clipboard" event and puts `text` on the clipboard.
    bool setClipboardText(const std::string& text);

private:
    std::unique_ptr<Backend> _backend;
};

}  // namespace engine
