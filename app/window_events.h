// Reads the desktop's events: the mouse and keys go to the engine's input queue, and what happens to the
// window itself is kept here. It must not outlive the display.
#pragma once

union SDL_Event;

namespace Engine {
class Display;
}

namespace App {

class WindowEvents {
public:
    explicit WindowEvents(const Engine::Display& display);

    void Poll();
    /// Sleeps until there is an event to poll, but briefly enough for a signal to be noticed.
    static void Wait();

    bool Closed() const { return closed_; }
    bool Minimised() const { return minimised_; }
    bool Focused() const { return focused_; }

private:
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event) const;

    const Engine::Display& display_;
    bool closed_ = false;
    bool minimised_ = false;
    bool focused_ = true;
};

}  // namespace App
