/*
 * Empties SDL's event queue on each Poll. Keys, text and the mouse are queued as engine input,
 * with the left button acting as a finger, while quit and window events change flags that the host
 * reads after polling. Minimising, hiding or losing focus also cancels the input in progress.
 */
#include "app/window_events.h"

#include <optional>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/display.h"

namespace App {
namespace {

namespace Input = Engine::Input;
using Engine::Key;

// The two console keys also count by their place, since many layouts have no such letter.
std::optional<Key> KeyFor(const SDL_Keysym& key) {
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) return Key::Back;
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return Key::Return;
    if (key.sym == SDLK_BACKSPACE) return Key::Backspace;
    if (key.sym == SDLK_BACKQUOTE || key.scancode == SDL_SCANCODE_GRAVE) return Key::BackQuote;
    if (key.sym == SDLK_BACKSLASH || key.scancode == SDL_SCANCODE_BACKSLASH) return Key::Backslash;
    // Other keys do nothing by themselves; the characters they type arrive as SDL_TEXTINPUT.
    return std::nullopt;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyFor(event.keysym);
    // A held key sends repeated presses, of which only those of Backspace count, so that holding
    // it goes on deleting. Releases have a repeat of 0 and pass.
    if (key && (event.repeat == 0 || key == Key::Backspace))
        Input::QueueKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

WindowEvents::WindowEvents(const Engine::Display& display) : display_(display) {
    // The click that brings the window to the front is a tap like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void WindowEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT:
                // Never reset: once asked to close, the window counts as closed.
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindow(event);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(event.key);
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(event.text.text);
                break;
            default:
                // Receives every other kind of event, so HandleMouse must ignore what it does not
                // know.
                HandleMouse(event);
        }
    }
}

void WindowEvents::Wait() {
    constexpr int Milliseconds = 250;
    // With a null pointer SDL leaves the event in the queue, so the next Poll still finds it.
    SDL_WaitEventTimeout(nullptr, Milliseconds);
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            // The release of a button may never be reported once the window is gone, which would
            // leave a touch held down.
            Input::QueueCancel();
            break;
        // Hiding counts as minimising, so being shown has to undo it just as being restored does.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Leaves minimised_ alone: a window that is visible without focus keeps running its
            // frames.
            focused_ = false;
            Input::QueueCancel();
            break;
        default:
            break;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) const {
    // Mouse events use window coordinates, while the input queue takes those of the game's screen.
    const auto at = [this](int x, int y) { return display_.ToScreen(Engine::Vec2(x, y)); };
    if (event.type == SDL_MOUSEMOTION) {
        // Sent whether or not a button is held, so moves also come without a touch down before
        // them.
        Input::QueueTouchMove(at(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        Input::QueueTouchDown(at(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        Input::QueueTouchUp(at(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // preciseY keeps the fractions of a step that smooth wheels and touchpads report.
        Input::QueueWheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    }
}

}  // namespace App
