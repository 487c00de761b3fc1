/*
 * Lets numeric-field key codes through and zeroes others in the caller's own variable.
 */
#include "core/common/FiltroTecla.h"

bool FiltraTeclaNumerica(int& codigo)
{
    const bool passa = (codigo >= 48 && codigo <= 57) || codigo == 8 || codigo == 13 || codigo == 44
                       || codigo == 46 || codigo == 22;
    if (!passa) codigo = 0;
    return passa;
}
