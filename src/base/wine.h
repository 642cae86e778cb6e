// Whether the Windows program runs under Wine: the few workarounds for Wine's differences are
// taken only there, so that nothing changes on Windows itself.
#pragma once

bool runningUnderWine();
