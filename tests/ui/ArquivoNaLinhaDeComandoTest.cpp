#include "JanelaDeTeste.h"

#include "ui/app/FrmExercicio.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/proposal/FrmRecebimentoProposta.h"
#include "core/proposal/TextosProposta.h"

#include <QAction>
#include <QDir>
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

class ArquivoNaLinhaDeComandoTest : public JanelaDeTeste, public testing::WithParamInterface<CasoArquivo> {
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
