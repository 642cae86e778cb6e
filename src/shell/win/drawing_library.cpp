// GDI+ is started once per process, before anything is drawn, and stopped on every way out.
#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include "shell/entry.h"

DrawingLibrary::DrawingLibrary() {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    started_ = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    token_ = token;
}

DrawingLibrary::~DrawingLibrary() {
    if (started_) Gdiplus::GdiplusShutdown(static_cast<ULONG_PTR>(token_));
}
