// The pet as a PNG file, exactly as the pet window would show it at a given moment.
#pragma once
#include <string>

#include "model/settings.h"
#include "model/working_week.h"

// Writes the picture at `scale` pixels per logical unit (260·scale x 250·scale) with a
// transparent background. True when the file was written.
bool exportPreview(const std::wstring& path, const Settings& settings, double elapsed, double amount, int scale);

// The same for what the working week shows (renderPetShowing's picture).
bool exportPreviewShowing(const std::wstring& path, const Settings& settings, double elapsed, const PayShown& shown,
                          int scale);
