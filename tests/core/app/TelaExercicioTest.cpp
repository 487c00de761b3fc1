/*
 * Runs the supplier identification form without a window. Each test types through the Define and
 * Escolhe calls, confirms, then reads the outcome in three places: the returned result, the
 * messages kept by the scripted interaction, and the identification record that the form was built
 * on and fills when it accepts. The fixture is new for each test, so nothing typed or recorded
 * carries over.
 */
#include "app/TelaExercicio.h"
#include "app/TextosExercicio.h"
#include "common/Mascaras.h"

#include "InteracaoRoteirizada.h"

#include <gtest/gtest.h>

namespace {

using Campo = TelaExercicio::Campo;
using Opcao = TelaExercicio::Opcao;
using Resultado = TelaExercicio::Resultado;

// The document setters take the text as the masked field shows it, so bare digits pass through the
// mask first: "11222333000181" becomes "11.222.333/0001-81".
QString Cnpj(const char* digitos) { return Mascaras::TextoExibido(Mascaras::MascaraCnpj, QString::fromLatin1(digitos)); }
QString Cpf(const char* digitos) { return Mascaras::TextoExibido(Mascaras::MascaraCpf, QString::fromLatin1(digitos)); }

class TelaExercicioTest : public testing::Test {
protected:
    void SetUp() override { m_tela.Carrega(); }

    // Empty here means the mask's own empty text. Both documents are checked, the hidden one too,
    // so a value left behind by a change of option is caught. The name and the focus are left to
    // the callers, since a refusal keeps the name.
    void EsperaFormularioVazio(Opcao opcao)
    {
        EXPECT_EQ(m_tela.OpcaoEscolhida(), opcao);
        EXPECT_EQ(m_tela.TextoCgc(), Mascaras::VazioCnpj);
        EXPECT_EQ(m_tela.TextoCpf(), Mascaras::VazioCpf);
        EXPECT_EQ(m_tela.CgcVisivel(), opcao == Opcao::Juridica);
        EXPECT_EQ(m_tela.CpfVisivel(), opcao == Opcao::Fisica);
        EXPECT_EQ(m_tela.LegendaFrame6(), opcao == Opcao::Juridica ? QStringLiteral("C.N.P.J.") : QStringLiteral("C.P.F."));
    }

    void EsperaUmaMensagem(QStringView texto, QStringView titulo)
    {
        // Stops before the list is indexed when it is empty. The assertion leaves only this
        // helper; the calling test goes on.
        ASSERT_EQ(m_pessoa.mensagens.size(), 1);
        EXPECT_EQ(m_pessoa.mensagens[0].texto, texto);
        EXPECT_EQ(m_pessoa.mensagens[0].titulo, titulo);
        EXPECT_EQ(m_pessoa.mensagens[0].icone, Icone::Informacao);
        EXPECT_FALSE(m_pessoa.mensagens[0].pergunta);
    }

    // The order matters: members are built as declared, and the form is given the record and the
    // interaction at construction, so both must stand before it.
    IdentificacaoFornecedor m_identificacao;
    InteracaoRoteirizada m_pessoa;
    TelaExercicio m_tela{m_identificacao, m_pessoa};
};

TEST_F(TelaExercicioTest, AbreComCnpjEscolhidoEVazio)
{
    EsperaFormularioVazio(Opcao::Juridica);
    EXPECT_EQ(m_tela.Nome(), QString());
    EXPECT_EQ(m_tela.Foco(), Campo::Text1);
}

TEST_F(TelaExercicioTest, CnpjValidoEhGuardadoComPontuacao)
{
    m_tela.DefineNome(QStringLiteral("Comércio Ltda"));
    // Losing the focus is what puts the name in capitals; without this step Confirma would store
    // it as typed, as the CPF test below shows.
    m_tela.NomePerdeFoco();
    m_tela.DefineTextoCgc(Cnpj("11222333000181"));

    EXPECT_EQ(m_tela.Confirma(), Resultado::AbreProposta);

    EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
    EXPECT_EQ(m_identificacao.NomeFornecedor, QStringLiteral("COMÉRCIO LTDA"));
    EXPECT_EQ(m_identificacao.TipoDocumento, QStringLiteral("1"));
    EXPECT_EQ(m_identificacao.DocumentoFormatado, QStringLiteral("11.222.333/0001-81"));
}

// The name never loses the focus here, so its case and its outer blanks reach the record
// untouched. The document type is "2" for a CPF, against "1" for a CNPJ.
TEST_F(TelaExercicioTest, CpfValidoEhGuardadoComPontuacaoENomeComBrancos)
{
    m_tela.EscolheFisica();
    m_tela.DefineNome(QStringLiteral("  José da Silva "));
    m_tela.DefineTextoCpf(Cpf("52998224725"));

    EXPECT_EQ(m_tela.Confirma(), Resultado::AbreProposta);

    EXPECT_EQ(m_identificacao.NomeFornecedor, QStringLiteral("  José da Silva "));
    EXPECT_EQ(m_identificacao.TipoDocumento, QStringLiteral("2"));
    EXPECT_EQ(m_identificacao.DocumentoFormatado, QStringLiteral("529.982.247-25"));
}

// The text is given as the field would show it, with underscores for positions not yet filled, so
// that half-typed documents can be cases too.
struct CasoCnpj {
    const char* nome;
    const char16_t* exibido;
    bool aceito;
};

void PrintTo(const CasoCnpj& caso, std::ostream* os) { *os << caso.nome; }

class TelaExercicioCnpjTest : public TelaExercicioTest, public testing::WithParamInterface<CasoCnpj> {};

// A supplier is identified by its whole document: a root whose eighth digit is right is
// not a CNPJ one can answer a quotation with.
TEST_P(TelaExercicioCnpjTest, SoODocumentoInteiroIdentifica)
{
    const QString exibido = QString::fromUtf16(GetParam().exibido);
    m_tela.DefineNome(QStringLiteral("EMPRESA"));
    m_tela.DefineTextoCgc(exibido);

    if (GetParam().aceito) {
        EXPECT_EQ(m_tela.Confirma(), Resultado::AbreProposta);
        EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
        EXPECT_EQ(m_identificacao.DocumentoFormatado, exibido);
    } else {
        EXPECT_EQ(m_tela.Confirma(), Resultado::Recusada);
        EsperaUmaMensagem(u"CNPJ Inválido.", u"Atenção");
        EsperaFormularioVazio(Opcao::Juridica);
        EXPECT_TRUE(m_identificacao.DocumentoFormatado.isEmpty());
    }
}

// Letters count as their character code less 48, so A is 17. For 12.ABC.345/01DE the weighted sum
// is 459, remainder 8 by 11, first digit 3; with that digit added it is 424, remainder 6, second
// digit 5. Hence 35 passes and 36 does not.
INSTANTIATE_TEST_SUITE_P(
    Casos, TelaExercicioCnpjTest,
    testing::Values(CasoCnpj{"Numerico", u"11.222.333/0001-81", true},
                    CasoCnpj{"Alfanumerico", u"12.ABC.345/01DE-35", true},
                    CasoCnpj{"ComecaComLetras", u"AB.CDE.FGH/IJKL-80", true},
                    CasoCnpj{"AlfanumericoDigitoErrado", u"12.ABC.345/01DE-36", false},
                    CasoCnpj{"RaizValida", u"12.345.674/____-__", false},
                    CasoCnpj{"RaizSeteUnsEUmSeis", u"11.111.116/____-__", false},
                    CasoCnpj{"TrezeCaracteres", u"12.ABC.345/01DE-3_", false}),
    [](const auto& info) { return std::string(info.param.nome); });

// A refusal clears the document and moves the focus to it, but keeps the name so that it need not
// be typed again. The record must stay without type or document.
TEST_F(TelaExercicioTest, CnpjInvalidoRecusaELimpaOFormulario)
{
    m_tela.DefineNome(QStringLiteral("EMPRESA"));
    m_tela.DefineTextoCgc(Cnpj("11222333000182"));

    EXPECT_EQ(m_tela.Confirma(), Resultado::Recusada);

    EsperaUmaMensagem(u"CNPJ Inválido.", u"Atenção");
    EsperaFormularioVazio(Opcao::Juridica);
    EXPECT_EQ(m_tela.Nome(), QStringLiteral("EMPRESA"));
    EXPECT_EQ(m_tela.Foco(), Campo::msk_CGC);
    EXPECT_TRUE(m_identificacao.TipoDocumento.isEmpty());
    EXPECT_TRUE(m_identificacao.DocumentoFormatado.isEmpty());
}

TEST_F(TelaExercicioTest, CpfInvalidoRecusaEFicaEmCpf)
{
    m_tela.EscolheFisica();
    m_tela.DefineNome(QStringLiteral("FULANO"));
    // The first nine digits give a weighted sum of 295, remainder 9 by 11, so the first check
    // digit is 2; here it is 3.
    m_tela.DefineTextoCpf(Cpf("52998224735"));

    EXPECT_EQ(m_tela.Confirma(), Resultado::Recusada);

    EsperaUmaMensagem(u"CPF Inválido.", u"Atenção");
    EsperaFormularioVazio(Opcao::Fisica);
    EXPECT_EQ(m_tela.Nome(), QStringLiteral("FULANO"));
    EXPECT_TRUE(m_identificacao.NomeFornecedor.isEmpty());
}

TEST_F(TelaExercicioTest, DocumentoVazioEhRecusado)
{
    m_tela.DefineNome(QStringLiteral("EMPRESA"));
    EXPECT_EQ(m_tela.Confirma(), Resultado::Recusada);
    EXPECT_EQ(m_pessoa.Textos(), QStringList{"CNPJ Inválido."});

    // Textos is compared as a whole list, so the CNPJ message must go before the second attempt.
    m_pessoa.Limpa();
    m_tela.EscolheFisica();
    EXPECT_EQ(m_tela.Confirma(), Resultado::Recusada);
    EXPECT_EQ(m_pessoa.Textos(), QStringList{"CPF Inválido."});
}

// The document is valid, so that the check of the name is reached; four blanks count as no name.
// The focus is first moved off the name, where it stands after loading, so that finding it there
// again proves Confirma moved it.
TEST_F(TelaExercicioTest, NomeEmBrancoEhRecusadoEODocumentoFica)
{
    m_tela.DefineNome(QStringLiteral("    "));
    m_tela.DefineTextoCgc(Cnpj("11222333000181"));
    m_tela.DefineFoco(Campo::msk_CGC);

    EXPECT_EQ(m_tela.Confirma(), Resultado::Recusada);

    EsperaUmaMensagem(u"A razão social deve ser informada!", u"Informe os dados");
    EXPECT_EQ(m_tela.Foco(), Campo::Text1);
    EXPECT_EQ(m_tela.TextoCgc(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(m_identificacao.NomeFornecedor.isEmpty());
}

// Both fields are wrong: no name was given and the check digits are 00 instead of 81. The single
// message shows that checking stops at the document.
TEST_F(TelaExercicioTest, DocumentoEhConferidoAntesDoNome)
{
    m_tela.DefineTextoCgc(Cnpj("11222333000100"));
    EXPECT_EQ(m_tela.Confirma(), Resultado::Recusada);
    EXPECT_EQ(m_pessoa.Textos(), QStringList{"CNPJ Inválido."});
}

// Both numbers are valid, so it is the change of option, in either direction, that empties them.
TEST_F(TelaExercicioTest, TrocarDeOpcaoApagaODocumento)
{
    m_tela.DefineTextoCgc(Cnpj("11222333000181"));
    m_tela.EscolheFisica();
    EsperaFormularioVazio(Opcao::Fisica);

    m_tela.DefineTextoCpf(Cpf("52998224725"));
    m_tela.EscolheJuridica();
    EsperaFormularioVazio(Opcao::Juridica);
}

TEST_F(TelaExercicioTest, NomeSoViraMaiusculaQuandoPerdeOFoco)
{
    m_tela.DefineNome(QStringLiteral("ação"));
    m_tela.DefineTextoCgc(Cnpj("11222333000181"));
    EXPECT_EQ(m_tela.Nome(), QStringLiteral("ação"));
    m_tela.NomePerdeFoco();
    EXPECT_EQ(m_tela.Nome(), QStringLiteral("AÇÃO"));
}

} // namespace
