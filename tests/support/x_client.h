// SPDX-FileCopyrightText: 2026 Zyrkonada team
// SPDX-License-Identifier: GPL-3.0-or-later
// The few Xlib calls the window tests and the launch benchmark need, loaded at run time.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <cstdint>
#include <vector>

namespace zyr {

struct XClient {
    void* lib = dlopen("libX11.so.6", RTLD_NOW);
    Display* display = nullptr;
    decltype(&XOpenDisplay) open_display = nullptr;
    decltype(&XCloseDisplay) close_display = nullptr;
    decltype(&XGetImage) get_image = nullptr;
    decltype(&XInternAtom) intern_atom = nullptr;
    decltype(&XSendEvent) send_event = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XCreateSimpleWindow) create_simple_window = nullptr;
    decltype(&XDestroyWindow) destroy_window = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XGetWindowProperty) get_window_property = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XSelectInput) select_input = nullptr;
    decltype(&XCheckTypedEvent) check_typed_event = nullptr;

    // name: an X display such as ":5"; null takes $DISPLAY.
    explicit XClient(const char* name) {
        if (lib == nullptr) return;
        open_display = reinterpret_cast<decltype(open_display)>(dlsym(lib, "XOpenDisplay"));
        close_display = reinterpret_cast<decltype(close_display)>(dlsym(lib, "XCloseDisplay"));
        get_image = reinterpret_cast<decltype(get_image)>(dlsym(lib, "XGetImage"));
        intern_atom = reinterpret_cast<decltype(intern_atom)>(dlsym(lib, "XInternAtom"));
        send_event = reinterpret_cast<decltype(send_event)>(dlsym(lib, "XSendEvent"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(lib, "XFlush"));
        create_simple_window =
            reinterpret_cast<decltype(create_simple_window)>(dlsym(lib, "XCreateSimpleWindow"));
        destroy_window = reinterpret_cast<decltype(destroy_window)>(dlsym(lib, "XDestroyWindow"));
        sync = reinterpret_cast<decltype(sync)>(dlsym(lib, "XSync"));
        get_window_property =
            reinterpret_cast<decltype(get_window_property)>(dlsym(lib, "XGetWindowProperty"));
        free = reinterpret_cast<decltype(free)>(dlsym(lib, "XFree"));
        select_input = reinterpret_cast<decltype(select_input)>(dlsym(lib, "XSelectInput"));
        check_typed_event = reinterpret_cast<decltype(check_typed_event)>(dlsym(lib, "XCheckTypedEvent"));
        display = open_display(name);
    }
    ~XClient() {
        if (display != nullptr) close_display(display);
        if (lib != nullptr) dlclose(lib);
    }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // A width x height rectangle of drawable from its top-left corner, as 0xRRGGBB; empty if unreadable.
    std::vector<std::uint32_t> capture(Drawable drawable, int x, int y, int width, int height) {
        XImage* image = get_image(display, drawable, x, y, width, height, AllPlanes, ZPixmap);
        if (image == nullptr) return {};
        std::vector<std::uint32_t> pixels;
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px)
                pixels.push_back(static_cast<std::uint32_t>(image->f.get_pixel(image, px, py) & 0xFFFFFF));
        image->f.destroy_image(image);
        return pixels;
    }

    // A 32-bit CARDINAL property of a window (such as _NET_WM_ICON), one value an element; empty if unset.
    std::vector<std::uint32_t> cardinals(Window window, const char* property) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        const Atom name = intern_atom(display, property, False);
        if (get_window_property(display, window, name, 0, 1L << 20, False, XA_CARDINAL, &type, &format,
                                &count, &remaining, &data) != Success ||
            data == nullptr)
            return {};
        std::vector<std::uint32_t> values;
        // Xlib hands 32-bit items over as longs.
        if (format == 32)
            for (unsigned long i = 0; i < count; ++i)
                values.push_back(static_cast<std::uint32_t>(reinterpret_cast<const long*>(data)[i]));
        free(data);
        return values;
    }

    // A small window on the root, known to the server once this returns.
    Window new_window() {
        const Window window =
            create_simple_window(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
        sync(display, False);
        return window;
    }
    void remove_window(Window window) {
        destroy_window(display, window);
        sync(display, False);
    }

    // From now on, hears what clients ask of the window manager (messages sent to the root window).
    void watch_root() {
        select_input(display, DefaultRootWindow(display), SubstructureNotifyMask);
        sync(display, False);
    }
    // How many messages of the given type reached the root since watch_root.
    int root_messages(const char* type) {
        sync(display, False);
        const Atom wanted = intern_atom(display, type, False);
        int count = 0;
        for (XEvent event{}; check_typed_event(display, ClientMessage, &event) == True;)
            if (event.xclient.message_type == wanted) ++count;
        return count;
    }
    // What a window manager sends when the pupil clicks the close button.
    void ask_to_close(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = intern_atom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(intern_atom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        send_event(display, window, False, NoEventMask, &event);
        flush(display);
    }
};

}  // namespace zyr
