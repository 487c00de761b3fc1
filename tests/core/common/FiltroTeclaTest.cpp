/*
 * Runs a table of key codes through the numeric key filter, checking both its answer and the code
 * it leaves behind: unchanged when the key passes, 0 when it is swallowed.
 */
#include "core/common/FiltroTecla.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    int codigo;
    bool passa;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class FiltraTeclaNumericaTest : public testing::TestWithParam<Caso> {};

TEST_P(FiltraTeclaNumericaTest, PassaOuEngole)
{
    // A local copy, because the filter overwrites its argument.
    int codigo = GetParam().codigo;
    EXPECT_EQ(FiltraTeclaNumerica(codigo), GetParam().passa);
    EXPECT_EQ(codigo, GetParam().passa ? GetParam().codigo : 0);
}

// '/' (47) and ':' (58) sit just outside '0' to '9' (48 to 57), so a range off by one fails here.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltraTeclaNumericaTest,
    testing::Values(Caso{"Zero", '0', true}, Caso{"Cinco", '5', true}, Caso{"Nove", '9', true},
                    Caso{"Backspace", 8, true}, Caso{"Enter", 13, true}, Caso{"Virgula", ',', true},
                    Caso{"Ponto", '.', true}, Caso{"CtrlV", 22, true},
                    Caso{"LetraA", 'a', false}, Caso{"LetraMaiuscula", 'Z', false},
                    Caso{"Menos", '-', false}, Caso{"Branco", ' ', false},
                    Caso{"Barra", '/', false}, Caso{"DoisPontos", ':', false},
                    Caso{"CtrlC", 3, false}, Caso{"Tab", 9, false}, Caso{"Esc", 27, false},
                    Caso{"Cedilha", 0xE7, false}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
