/*
 * Tests the searches that step through a text grid from the current row: for text in chosen
 * columns, for an item without a value, and for a lot that holds a matching item. Each case gives
 * the row to start after and the Achado expected, whose deuVolta tells that the search passed the
 * last row and began again at row 1. Both parameterized item suites read the kItens rows, so
 * editing or reordering those rows changes the results expected in both.
 */
#include "core/proposal/BuscaGrade.h"

#include "core/common/TabelaTexto.h"
#include "core/proposal/ColunasProposta.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using BuscaGrade::Achado;
using BuscaGrade::Procura;

void PrintTo(const Achado& a, std::ostream* saida) { *saida << "{linha " << a.linha << ", deuVolta " << a.deuVolta << '}'; }

namespace {

struct LinhaItem {
    const char* codigo;
    const char* descricao;
    const char* valor;
    const char* lote = "";
};

// Each item becomes one row, numbered from 1 in the order given; an empty list gives a table
// without items.
std::unique_ptr<TabelaTexto> Itens(const std::vector<LinhaItem>& linhas)
{
    auto t = std::make_unique<TabelaTexto>(ColItens::Quantas);
    for (const LinhaItem& l : linhas) {
        std::vector<QString> c(ColItens::Quantas);
        c[ColItens::Codigo] = QString::fromUtf8(l.codigo);
        // The same word in every row: a search that strayed into this column would match at once,
        // and OutraColunaNaoConta would fail.
        c[ColItens::Unidade] = QStringLiteral("UNIDADE");
        c[ColItens::Descricao] = QString::fromUtf8(l.descricao);
        c[ColItens::Quantidade] = QStringLiteral("10");
        c[ColItens::Valor] = QString::fromUtf8(l.valor);
        c[ColItens::Lote] = QString::fromUtf8(l.lote);
        t->AdicionaLinha(c);
    }
    return t;
}

// Five items of a quotation without lots; rows 1 to 5.
const std::vector<LinhaItem> kItens = {
    {"101", "Caneta esferográfica azul", ""},
    {"102", "Lápis preto nº 2", "0,0000"},
    {"103", "CAFÉ EM PÓ, pacote 500 g", "12,5000"},
    {"2101", "Açúcar cristal", "abc"},
    {"104", "Caneta marca-texto amarela", "3"},
};

struct CasoProcura {
    const char* nome;
    const char* texto;
    // Row to start after; 0 is the header, so the search then begins at row 1.
    int depoisDe;
    Achado esperado;
};

void PrintTo(const CasoProcura& c, std::ostream* saida) { *saida << c.nome; }

class ProcuraItemTest : public ::testing::TestWithParam<CasoProcura> {};

TEST_P(ProcuraItemTest, AchaNoCodigoOuNaDescricao)
{
    const CasoProcura& c = GetParam();
    const auto itens = Itens(kItens);
    EXPECT_EQ(BuscaGrade::ProximaLinha(*itens, {ColItens::Codigo, ColItens::Descricao},
                                       Procura(QString::fromUtf8(c.texto)), c.depoisDe),
              c.esperado);
}

// From row 2, lapis matches nothing in rows 3, 4, 5 and 1, then finds row 2 itself, so deuVolta is
// true although the row did not change. Case and accents are ignored, even an accent typed as a
// separate combining mark, but blanks count: two spaces after preto fail against the single one in
// row 2. A start of 99 is taken as row 5, so 101 is found in row 1 after a wrap.
INSTANTIATE_TEST_SUITE_P(
    Casos, ProcuraItemTest,
    ::testing::Values(CasoProcura{"DoCabecalhoAPrimeira", "caneta", 0, {1, false}},
                      CasoProcura{"ComecaDepoisDaAtual", "caneta", 1, {5, false}},
                      CasoProcura{"DaVoltaAoInicio", "caneta", 5, {1, true}},
                      CasoProcura{"UnicaNaAtualDaVoltaAElaMesma", "lapis", 2, {2, true}},
                      CasoProcura{"SemAcentoAchaComAcento", "cafe em po", 0, {3, false}},
                      CasoProcura{"MaiusculasComAcentoAchamMinusculas", "AÇUCAR", 0, {4, false}},
                      CasoProcura{"AcentoSeparadoDaLetra", "cafe\u0301", 0, {3, false}},
                      CasoProcura{"PedacoDoMeio", "MARCA-TEX", 0, {5, false}},
                      CasoProcura{"NoCodigo", "2101", 0, {4, false}},
                      CasoProcura{"PedacoDoCodigo", "10", 4, {5, false}},
                      CasoProcura{"BrancosComoDigitados", "preto  n", 0, {}},
                      CasoProcura{"OrdinalComoDigitado", "nº 2", 0, {2, false}},
                      CasoProcura{"OutraColunaNaoConta", "UNIDADE", 0, {}},
                      CasoProcura{"NadaEncontrado", "grampeador", 0, {}},
                      CasoProcura{"MaisLongaQueODescrito", "caneta esferográfica azul e preta", 0, {}},
                      CasoProcura{"ProcuraVazia", "", 0, {}},
                      CasoProcura{"AtualAlemDoFimContaComoAUltima", "101", 99, {1, true}}),
    [](const auto& info) { return std::string(info.param.nome); });

// With no rows there is nowhere to wrap to, so both searches must end with the default result.
TEST(ProcuraItem, TabelaSemItensNaoAchaNada)
{
    const auto vazia = Itens({});
    EXPECT_EQ(BuscaGrade::ProximaLinha(*vazia, {ColItens::Descricao}, Procura(u"caneta"), 0), Achado{});
    EXPECT_EQ(BuscaGrade::ProximaSemValor(*vazia, ColItens::Valor, 0), Achado{});
}

struct CasoSemValor {
    const char* nome;
    int depoisDe;
    Achado esperado;
};

void PrintTo(const CasoSemValor& c, std::ostream* saida) { *saida << c.nome; }

class ProximoSemValorTest : public ::testing::TestWithParam<CasoSemValor> {};

// An item lacks a value when its text is blank, zero or not a number: rows 1, 2 and 4 of kItens.
TEST_P(ProximoSemValorTest, VazioZeroOuNaoNumero)
{
    const auto itens = Itens(kItens);
    EXPECT_EQ(BuscaGrade::ProximaSemValor(*itens, ColItens::Valor, GetParam().depoisDe), GetParam().esperado);
}

// From row 2, the 12,5000 in row 3 is skipped and the abc in row 4 is the hit. From row 4, row 5
// is priced at 3, so the search wraps to the blank in row 1.
INSTANTIATE_TEST_SUITE_P(Casos, ProximoSemValorTest,
                         ::testing::Values(CasoSemValor{"Vazio", 0, {1, false}}, CasoSemValor{"Zero", 1, {2, false}},
                                           CasoSemValor{"PulaOComValorAteONaoNumero", 2, {4, false}},
                                           CasoSemValor{"DaVoltaPassandoOUltimoComValor", 4, {1, true}}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ProximoSemValor, TodosComValorNaoAchaNada)
{
    // 0,0001 still counts as a value, and blanks around the 7 do not turn it into a non-number.
    // The start at row 2 makes the search wrap and still find nothing.
    const auto itens = Itens({{"1", "a", "1,0000"}, {"2", "b", "0,0001"}, {"3", "c", " 7 "}});
    EXPECT_EQ(BuscaGrade::ProximaSemValor(*itens, ColItens::Valor, 2), Achado{});
}

struct CasoLote {
    const char* nome;
    const char* texto;
    // A row of the lot list, not of the working copy; so is the row in esperado.
    int depoisDe;
    Achado esperado;
};

void PrintTo(const CasoLote& c, std::ostream* saida) { *saida << c.nome; }

class ProcuraLoteTest : public ::testing::TestWithParam<CasoLote> {};

// The lot list and the working copy of all items: lots 1 and 3 have pens, lot 2 none; the
// working copy keeps the lot number as the file wrote it.
TEST_P(ProcuraLoteTest, AchaOLoteQueTemOItem)
{
    const CasoLote& c = GetParam();
    TabelaTexto lotes(ColLotes::Quantas);
    for (const char* n : {"0001", "0002", "0003"}) lotes.AdicionaLinha({QString::fromLatin1(n), QStringLiteral("0,000")});
    TabelaTexto copia(ColCopia::Quantas);
    // These lot numbers carry six trailing blanks that the 0001 of the list lacks, so lots must
    // match despite the padding. Lot 1 owns the first and the last item: the items of a lot need
    // not be adjacent.
    const struct {
        const char* lote;
        const char* codigo;
        const char* descricao;
    } itens[] = {
        {"0001      ", "11", "Caneta azul"},
        {"0002      ", "21", "Lápis"},
        {"0003      ", "31", "Borracha"},
        {"0003      ", "32", "CANETA vermelha"},
        {"0001      ", "12", "Régua"},
    };
    for (const auto& i : itens) {
        std::vector<QString> linha(ColCopia::Quantas);
        linha[ColCopia::Lote] = QString::fromLatin1(i.lote);
        linha[ColCopia::Codigo] = QString::fromLatin1(i.codigo);
        linha[ColCopia::Descricao] = QString::fromUtf8(i.descricao);
        copia.AdicionaLinha(linha);
    }
    EXPECT_EQ(BuscaGrade::ProximoLote(lotes, ColLotes::Numero, copia, ColCopia::Lote,
                                      {ColCopia::Codigo, ColCopia::Descricao}, Procura(QString::fromUtf8(c.texto)),
                                      c.depoisDe),
              c.esperado);
}

// After lot 1, lot 2 has only Lápis and is passed over for lot 3 with CANETA vermelha. For regua
// after lot 2, lot 3 has no match, so the search wraps to lot 1, matched by the fifth item.
INSTANTIATE_TEST_SUITE_P(Casos, ProcuraLoteTest,
                         ::testing::Values(CasoLote{"DaListaAoPrimeiroLote", "caneta", 0, {1, false}},
                                           CasoLote{"PulaOLoteSemOItem", "caneta", 1, {3, false}},
                                           CasoLote{"DaVolta", "caneta", 3, {1, true}},
                                           CasoLote{"PeloCodigoDoItem", "21", 0, {2, false}},
                                           CasoLote{"SemAcento", "regua", 2, {1, true}},
                                           CasoLote{"NenhumLote", "grampo", 0, {}},
                                           CasoLote{"ProcuraVazia", "", 0, {}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
