/* exit() for the fuzz programs: inside a guarded run it jumps back to the guard with the
 * status instead of ending the process; otherwise it is the C library's exit. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <setjmp.h>
#include <stdlib.h>

sigjmp_buf *fuzz_exit_jump = NULL;
int fuzz_exit_status = 0;

void exit(int status)
{
    if (fuzz_exit_jump != NULL) {
        sigjmp_buf *jump = fuzz_exit_jump;
        fuzz_exit_jump = NULL;
        fuzz_exit_status = status;
        siglongjmp(*jump, 1);
    }
    void (*real)(int) = (void (*)(int))dlsym(RTLD_NEXT, "exit");
    real(status);
    _Exit(status);
}
