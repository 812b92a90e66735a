// The lesson in a browser tab: runs once, then leaves its end on the page.
#include "host/web/web_host.h"
#include "platform/platform.h"
#include "shell/screens.h"

int main() {
    static zyr::WebHost host;  // its key and resize callbacks outlive main's first suspension
    int code = 0;
    {
        zyr::PlatformScope scope(host);
        try {
            zyr::program_main();
        } catch (const zyr::ProgramExit& exit) {
            code = exit.code;
        }
        host.show_end(code);
    }
    return code;
}
