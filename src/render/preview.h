// The pet as a PNG file, exactly as the pet window would show it at a given moment.
#pragma once
#include <string>

#include "model/working_week.h"
#include "render/pet.h"

// Writes what `list` draws onto a transparent picture of width x height logical units at `scale`
// pixels per unit, which need not be whole (each edge rounded), as a PNG file. True when written.
bool exportDisplayList(const std::wstring& path, const DisplayList& list, int width, int height, double scale);

// Writes the picture at `scale` pixels per logical unit (260·scale x 250·scale) with a
// transparent background. True when the file was written.
bool exportPreview(const std::wstring& path, Scene scene, double elapsed, double amount, int scale);

// The same for what the working week shows (renderPetShowing's picture).
bool exportPreviewShowing(const std::wstring& path, Scene scene, double elapsed, const PayShown& shown, int scale);

// The same with the lines under the amount (renderPetWithLines's picture, as tall as they make
// it), at `scale` pixels per logical unit, which need not be whole: 260·scale x height·scale,
// each edge rounded.
bool exportPreviewWithLines(const std::wstring& path, Scene scene, double elapsed, const PayShown& shown,
                            const PetLines& lines, double scale);

// The same with a pack's scene (renderPetWithLines's picture with a PackScene).
bool exportPreviewWithLines(const std::wstring& path, const PackScene& scene, double elapsed, const PayShown& shown,
                            const PetLines& lines, double scale);
