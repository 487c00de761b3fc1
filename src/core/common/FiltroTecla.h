#pragma once

// The key filter of numeric fields: digits, Backspace (8), Enter (13), "," (44), "." (46)
// and Ctrl+V (22) pass unchanged and give true; any other code is set to 0, so the field
// never receives it, and gives false. Callers narrow it further where they need to.
bool FiltraTeclaNumerica(int& codigo);
