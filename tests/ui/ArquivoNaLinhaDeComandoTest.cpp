#include "JanelaDeTeste.h"

#include "ui/app/FrmExercicio.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/proposal/FrmRecebimentoProposta.h"
#include "ui/registration/FrmCadForDados.h"
#include "core/common/PastasTrabalho.h"
#include "core/proposal/TextosProposta.h"
#include "core/registration/ArquivoCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

// `mero ARQUIVO.LCT`: main() hands the file to the main window, which opens the
// identification form as always and loads the file into the proposal screen it opens.
struct CasoArquivo {
    const char* nome;
    const char* arquivo;      // in examples/, or a name that is not there
    int linhasItens;          // Grid_DadosArq after the load
    int linhasLotes;          // Grid_Atualizacao after the load
    const char* processo;     // Txt_PrsLct after the load
    bool pedeLote;            // a quotation in lots asks for a lot, as when opened by hand
};

void PrintTo(const CasoArquivo& c, std::ostream* os) { *os << c.nome; }

class ArquivoNaLinhaDeComandoTestBase : public JanelaDeTeste {
protected:
    static QString Exemplo(const char* nome) { return QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(nome); }

    void Identifica()
    {
        auto* form = m_principal->findChild<FrmExercicio*>(QStringLiteral("FrmExercicio"));
        ASSERT_NE(form, nullptr);
        auto* nome = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* cgc = form->findChild<CampoMascarado*>(QStringLiteral("msk_CGC"));
        DigitaTexto(nome, QStringLiteral("Papelaria Boa Vista Ltda"));
        cgc->setFocus();
        cgc->setCursorPosition(0);
        QTest::keyClicks(cgc, QStringLiteral("11222333000181"));
        QTest::keyClick(cgc, Qt::Key_Return);
        ProcessaExclusoes();
    }

    FrmRecebimentoProposta* Proposta() const
    {
        QMdiSubWindow* janela = m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"));
        return janela ? qobject_cast<FrmRecebimentoProposta*>(janela->widget()) : nullptr;
    }
};

class ArquivoNaLinhaDeComandoTest : public ArquivoNaLinhaDeComandoTestBase,
                                    public testing::WithParamInterface<CasoArquivo> {};

TEST_P(ArquivoNaLinhaDeComandoTest, IdentificacaoPrimeiroDepoisACotacao)
{
    const CasoArquivo& c = GetParam();
    const QString caminho = Exemplo(c.arquivo);
    m_principal->DefineArquivoInicial(caminho);
    m_principal->AbreIdentificacao();

    // Nothing is read before the supplier is known.
    EXPECT_EQ(NomesDasTelas(), QStringList{"FrmExercicio"});
    Identifica();

    EXPECT_EQ(NomesDasTelas(), QStringList{"frm_Recebimento_Proposta"});
    FrmRecebimentoProposta* proposta = Proposta();
    ASSERT_NE(proposta, nullptr);
    TelaProposta& tela = proposta->Tela();
    EXPECT_EQ(tela.Texto(ControleProposta::Label_RazaoSocial), QStringLiteral("PAPELARIA BOA VISTA LTDA"));
    EXPECT_EQ(tela.Grid_DadosArq().LinhasItens(), c.linhasItens);
    EXPECT_EQ(tela.Grid_Atualizacao().LinhasItens(), c.linhasLotes);
    EXPECT_EQ(tela.Texto(ControleProposta::Txt_PrsLct), QString::fromUtf8(c.processo));
    if (c.linhasItens + c.linhasLotes > 0) {
        EXPECT_EQ(tela.CaminhoArquivo(), caminho);
        EXPECT_EQ(m_pessoa.Textos(), c.pedeLote ? QStringList{TextosProposta::EscolhaLote} : QStringList{});
    } else {
        // A file that is not there: the screen's own message, and an empty, usable screen.
        EXPECT_EQ(m_pessoa.Textos(), QStringList{TextosProposta::ArquivoIlegivel.arg(QDir::toNativeSeparators(caminho))});
        EXPECT_TRUE(tela.CaminhoArquivo().isEmpty());
    }
    EXPECT_TRUE(m_principal->ArquivoInicial().isEmpty());

    // Once only: the screen opened again from the menu starts empty.
    m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"))->close();
    ProcessaExclusoes();
    m_principal->Emissao(1)->trigger();
    ASSERT_NE(Proposta(), nullptr);
    EXPECT_TRUE(Proposta()->Tela().CaminhoArquivo().isEmpty());
    EXPECT_EQ(Proposta()->Tela().Grid_DadosArq().LinhasItens(), 0);
    EXPECT_EQ(Proposta()->Tela().Grid_Atualizacao().LinhasItens(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArquivoNaLinhaDeComandoTest,
    testing::Values(CasoArquivo{"ItemAItem", "COTACAO_SEM_LOTES.LCT", 10, 0, "000457/2026", false},
                    CasoArquivo{"ComLotes", "COTACAO_COM_LOTES.LCT", 0, 3, "000982/2026", true},
                    CasoArquivo{"LayoutAntigo", "COTACAO_LAYOUT_ANTIGO.LCT", 4, 0, "000031/2025", false},
                    CasoArquivo{"ArquivoQueNaoExiste", "NAO_EXISTE.LCT", 0, 0, "", false}),
    [](const testing::TestParamInfo<CasoArquivo>& i) { return std::string(i.param.nome); });

// `mero Cadastro_Fornecedor_....LCT`: after the identification the registration screen opens
// over the proposal screen, as "Completar Cadastro" opens it, with the file read into it as
// its "Localizar Arquivo" reads a chosen file. The file is told by its records, whatever its
// name; the supplier's own file in the registration folder, which the screen reads when it
// opens, does not win over it.
struct CasoCadastro {
    const char* nome;
    const char* amostra;   // in tests/data/cadastros
    const char* nomeDado;  // the name it is given on the command line
    qint64 marcadorEstragado; // offset of a marker overwritten, or -1
    int atividades, proprietarios; // Grid_Atividade and Grid_Proprietario data rows after
    bool recusado;         // the screen's own rejection message
};

void PrintTo(const CasoCadastro& c, std::ostream* os) { *os << c.nome; }

class CadastroNaLinhaDeComandoTest : public ArquivoNaLinhaDeComandoTestBase,
                                     public testing::WithParamInterface<CasoCadastro> {};

TEST_P(CadastroNaLinhaDeComandoTest, AbreATelaDeCadastroComOArquivo)
{
    const CasoCadastro& c = GetParam();
    QFile icone(PastasTrabalho::CaminhoIcone(m_pasta.path()));
    ASSERT_TRUE(icone.open(QIODevice::WriteOnly));
    icone.close();
    // The identified supplier's own file, which would fill the screen when it opens.
    DadosCadastro proprio;
    proprio.pessoaJuridica = true;
    proprio.DefineFornecedor(CampoCadastro::RazaoSocial, "DO PROPRIO ARQUIVO");
    proprio.DefineFornecedor(CampoCadastro::NomeFantasia, "PROPRIO");
    proprio.DefineFornecedor(CampoCadastro::CpfCnpjFornecedor, "11.222.333/0001-81");
    proprio.atividades = {"Uma", "Duas", "Tres"};
    ASSERT_TRUE(GravaDadosCadastro(PastasTrabalho::CriaPatasCadastro(m_pasta.path()), proprio.NomeArquivo(), proprio).ok);

    QTemporaryDir outra;
    const QString caminho = QDir(outra.path()).filePath(QString::fromUtf8(c.nomeDado));
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(MERO_DADOS_TESTE)).filePath(QStringLiteral("cadastros/") + c.amostra),
                            caminho));
    if (c.marcadorEstragado >= 0) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(c.marcadorEstragado));
        ASSERT_EQ(f.write("x", 1), 1);
    }
    m_principal->DefineArquivoInicial(caminho);
    m_principal->AbreIdentificacao();
    EXPECT_EQ(NomesDasTelas(), QStringList{"FrmExercicio"});
    Identifica();

    EXPECT_EQ(NomesDasTelas(), (QStringList{"frm_Recebimento_Proposta", "frm_cad_for_dados"}));
    QMdiSubWindow* janela = m_principal->JanelaDaTela(QStringLiteral("frm_cad_for_dados"));
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(m_principal->Area()->activeSubWindow(), janela);
    auto* cadastro = qobject_cast<FrmCadForDados*>(janela->widget());
    ASSERT_NE(cadastro, nullptr);
    TelaCadastro& tela = cadastro->Tela();
    EXPECT_EQ(tela.Texto(ControlesCadastro::Txt_RazaoSocial), QStringLiteral("PAPELARIA EXEMPLO LTDA"));
    EXPECT_EQ(tela.Texto(ControlesCadastro::Txt_NomeFantasia), QStringLiteral("Papelaria"));
    EXPECT_EQ(cadastro->findChild<QLineEdit*>(QStringLiteral("Txt_NomeFantasia"))->text(), QStringLiteral("Papelaria"));
    EXPECT_EQ(tela.Grid_Atividade().LinhasItens(), c.atividades);
    EXPECT_EQ(tela.Grid_Proprietario().LinhasItens(), c.proprietarios);
    EXPECT_EQ(m_pessoa.Textos(), c.recusado ? QStringList{TextosCadastro::ArquivoInvalido} : QStringList{});

    // The proposal screen waits for it, empty: the file was no quotation.
    FrmRecebimentoProposta* proposta = Proposta();
    ASSERT_NE(proposta, nullptr);
    EXPECT_FALSE(proposta->isEnabled());
    EXPECT_TRUE(proposta->Tela().CaminhoArquivo().isEmpty());
    EXPECT_EQ(proposta->Tela().Texto(ControleProposta::Label_RazaoSocial), QStringLiteral("PAPELARIA EXEMPLO LTDA"));
    EXPECT_TRUE(m_principal->ArquivoInicial().isEmpty());
    janela->close();
    ProcessaExclusoes();
    EXPECT_TRUE(Proposta()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CadastroNaLinhaDeComandoTest,
    testing::Values(
        CasoCadastro{"PeloNomeDoSistema", "Cadastro_Fornecedor_CNPJ_11222333000181.LCT",
                     "Cadastro_Fornecedor_CNPJ_11222333000181.LCT", -1, 2, 1, false},
        CasoCadastro{"OutroNome", "sem-proprietarios.LCT", "copia do cadastro.LCT", -1, 1, 0, false},
        // Its second record's marker damaged: the screen's rejection, the first record kept.
        CasoCadastro{"MarcadorEstragado", "Cadastro_Fornecedor_CNPJ_11222333000181.LCT",
                     "Cadastro_Fornecedor_CNPJ_11222333000181.LCT", 2 * 2138 - 1, 1, 1, true}),
    [](const testing::TestParamInfo<CasoCadastro>& i) { return std::string(i.param.nome); });

// A file that is neither kind goes to the proposal screen, which says what it says today.
TEST_F(ArquivoNaLinhaDeComandoTestBase, NemCotacaoNemCadastroFicaComOCarregador)
{
    QTemporaryDir outra;
    const QString caminho = QDir(outra.path()).filePath(QStringLiteral("Cadastro_Fornecedor_CPF_52998224725.LCT"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(5000, 'x'));
    f.close();
    m_principal->DefineArquivoInicial(caminho);
    m_principal->AbreIdentificacao();
    Identifica();
    EXPECT_EQ(NomesDasTelas(), QStringList{"frm_Recebimento_Proposta"});
    EXPECT_EQ(m_pessoa.Textos(), QStringList{TextosProposta::NaoCotacao.arg(QDir::toNativeSeparators(caminho))});
    ASSERT_NE(Proposta(), nullptr);
    EXPECT_TRUE(Proposta()->isEnabled());
}

// Without a file the proposal screen opens empty, as it always did.
TEST_F(JanelaDeTeste, SemArquivoAPropostaAbreVazia)
{
    m_principal->AbreIdentificacao();
    EXPECT_TRUE(m_principal->ArquivoInicial().isEmpty());
    m_principal->AbreTelaProposta();
    QMdiSubWindow* janela = m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"));
    ASSERT_NE(janela, nullptr);
    auto* proposta = qobject_cast<FrmRecebimentoProposta*>(janela->widget());
    ASSERT_NE(proposta, nullptr);
    EXPECT_TRUE(proposta->Tela().CaminhoArquivo().isEmpty());
    EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
}

} // namespace
