// The one owner of a kernel handle (a file, a mutex, a process), closed with CloseHandle.
#pragma once
#include <windows.h>

#include "base/unique_handle.h"

inline void closeKernelHandle(HANDLE handle) { CloseHandle(handle); }
using UniqueKernelHandle = Unique<HANDLE, closeKernelHandle>;

// CreateFileW reports failure as INVALID_HANDLE_VALUE, not as a null handle.
inline UniqueKernelHandle ownFileHandle(HANDLE file) {
    return UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}
