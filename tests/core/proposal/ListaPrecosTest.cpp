// A supplier's own price list has "Código", "Unidade", "Valor Unitário" and "Marca", never
// "Registro": whatever program saved it, it reads the same, while the spreadsheet that comes
// back to the proposal is still refused without "Registro".
#include "core/common/NumeroTexto.h"
#include "core/exchange/PlanilhaPasta.h"
#include "core/exchange/PlanilhaTextos.h"
#include "core/proposal/FontePrecos.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

QByteArray Lista(const char* nome)
{
    QFile f(QDir(QStringLiteral(MERO_DADOS_TESTE "/precos-anteriores")).filePath(QString::fromUtf8(nome)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

class ListaPrecosSemRegistroTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ListaPrecosSemRegistroTest, LidaPeloCodigoEUnidade)
{
    QList<FalhaPlanilha> falhas;
    const auto lida = LeListaPrecos(Lista(GetParam()), falhas);
    ASSERT_TRUE(lida.has_value()) << (falhas.isEmpty() ? "" : falhas[0].mensagem.toStdString());
    using Item = std::tuple<QString, QString, QString, QString>;
    std::vector<Item> itens;
    for (const PrecoAnterior& i : lida->itens)
        itens.emplace_back(i.codigo, i.unidade, NumeroTexto::Formata(i.valor, 4), i.marca);
    // C8 has no value, so no price; the units as a proposal file keeps them.
    EXPECT_EQ(itens, (std::vector<Item>{{"C7", "DE", "12,3400", "Marca da Lista"},
                                        {"C2", "XA", "99,0000", "Marca da Lista"},
                                        {"C9", "DE", "5,5000", "Marca da Lista"}}));
}

INSTANTIATE_TEST_SUITE_P(Formatos, ListaPrecosSemRegistroTest,
                         ::testing::Values("lista-precos.csv", "lista-precos.xlsx", "lista-precos.ods"),
                         [](const auto& info) {
                             const std::string nome = info.param;
                             return nome.substr(nome.rfind('.') + 1);
                         });

// The quotation's own spreadsheet is matched back by "Registro": the same files are refused
// by the import's reading.
TEST(ListaPrecosTest, ImportacaoAindaExigeRegistro)
{
    const std::string falta = PlanilhaTextos::FaltaColuna.arg(PlanilhaTextos::ColRegistro).toStdString();
    for (const char* nome : {"lista-precos.csv", "lista-precos.xlsx", "lista-precos.ods"}) {
        SCOPED_TRACE(nome);
        const ResultadoPlanilha r = LeArquivoPlanilha(Lista(nome), 10);
        ASSERT_EQ(r.falhas.size(), 1);
        EXPECT_EQ(r.falhas[0].mensagem.toStdString(), falta);
        EXPECT_TRUE(r.linhas.isEmpty());
    }
}

} // namespace
