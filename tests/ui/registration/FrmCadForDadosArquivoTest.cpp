/*
 * Exercises the registration screen together with the supplier's registration file: loading on
 * opening, writing to a chosen folder, reading back through the open dialog and passing the
 * supplier on to the proposal screen. Gravado builds a known record, SetUp writes it to disk, and
 * AbreCadastro then opens the screen from the menu, in that order. Answers are queued in m_pessoa
 * before the action that asks, and the messages and dialog requests are read from it afterwards.
 */
#include "../JanelaDeTeste.h"

#include "core/common/PastasTrabalho.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/platform/GradeFlexivel.h"
#include "ui/platform/ModeloGrade.h"
#include "ui/platform/PainelDiretorio.h"
#include "ui/platform/Twips.h"
#include "core/registration/ArquivoCadastro.h"
#include "core/registration/ControlesCadastro.h"
#include "ui/registration/FrmCadForDados.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

using namespace ControlesCadastro;
namespace T = TextosCadastro;

// Shared by the record and the identification, so the file SetUp writes belongs to the supplier
// the screen opens for.
const QString kCnpj = QStringLiteral("11.222.333/0001-81");

// The registration file of the supplier identified below, as the screen writes it.
DadosCadastro Gravado(const QString& nomeFantasia)
{
    DadosCadastro d;
    d.pessoaJuridica = true;
    const std::pair<CampoCadastro, QString> campos[] = {
        {CampoCadastro::RazaoSocial, "PAPELARIA DO ARQUIVO"}, {CampoCadastro::NomeFantasia, nomeFantasia},
        {CampoCadastro::CpfCnpjFornecedor, kCnpj},           {CampoCadastro::UfInscricao, "SP"},
        {CampoCadastro::InscricaoEstadual, "123456"},        {CampoCadastro::ObjetoSocial, "Papelaria"},
        {CampoCadastro::TipoLogradouro, "AVENIDA"},          {CampoCadastro::Logradouro, "Afonso Pena"},
        {CampoCadastro::Bairro, "Centro"},                   {CampoCadastro::Cep, "30.130-005"},
        {CampoCadastro::Cidade, "Belo Horizonte"},           {CampoCadastro::Uf, "MG"},
        {CampoCadastro::Fone1, "3133334444"},                {CampoCadastro::TipoRegistro, ListasCadastro::Registro()[1]},
        {CampoCadastro::NumeroRegistro, "3120"},             {CampoCadastro::DataRegistro, "15/03/2010"},
        {CampoCadastro::DataCVM, "__/__/____"},
    };
    for (const auto& [c, texto] : campos) d.DefineFornecedor(c, texto);
    // Two activities here and one owner below are the row counts the grid checks expect.
    d.atividades = {"Papelaria", "Informática"};
    DadosSocio socio;
    socio.Define(CampoCadastro::DocSocio, "CPF. 111.444.777-35");
    socio.Define(CampoCadastro::NomeSocio, "ANA LIMA");
    socio.Define(CampoCadastro::NacionalidadeSocio, "Brasileira");
    socio.Define(CampoCadastro::TipoLogradouroSocio, "RUA");
    socio.Define(CampoCadastro::LogradouroSocio, "das Flores");
    socio.Define(CampoCadastro::BairroSocio, "Centro");
    socio.Define(CampoCadastro::CidadeSocio, "Belo Horizonte");
    socio.Define(CampoCadastro::UfSocio, "MG");
    socio.Define(CampoCadastro::CepSocio, "30.130-010");
    socio.Define(CampoCadastro::EstadoCivilSocio, "Solteiro(a)");
    socio.Define(CampoCadastro::TipoParticipacao, ListasCadastro::RepresentanteLegal);
    d.proprietarios = {socio};
    return d;
}

// The main window of a supplier identified by CNPJ whose registration file is already in
// the registration folder; the registration screen opened from the menu.
class FrmCadForDadosArquivoTest : public JanelaDeTeste {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the lines below rely on its folder, identification and
        // main window.
        JanelaDeTeste::SetUp();
        // Opening for writing is enough to create an empty file at the icon path.
        QFile icone(PastasTrabalho::CaminhoIcone(m_pasta.path()));
        ASSERT_TRUE(icone.open(QIODevice::WriteOnly));
        icone.close();
        // Differs from the PAPELARIA DO ARQUIVO in the file, so an expected name shows which of
        // the two sources filled it.
        m_identificacao.NomeFornecedor = QStringLiteral("PAPELARIA BOA VISTA LTDA");
        m_identificacao.TipoDocumento = QStringLiteral("1");
        m_identificacao.DocumentoFormatado = kCnpj;
        pastaCadastro = PastasTrabalho::CriaPatasCadastro(m_pasta.path());
        // The file has to be in place before AbreCadastro, since the screen reads it while
        // opening.
        ASSERT_TRUE(GravaDadosCadastro(pastaCadastro, Gravado("DO ARQUIVO").NomeArquivo(), Gravado("DO ARQUIVO")).ok);
        m_principal->HabilitaMenus();
    }
    // A failed ASSERT returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null janela or tela.
    void AbreCadastro()
    {
        m_principal->Emissao(2)->trigger();
        janela = m_principal->JanelaDaTela(QStringLiteral("frm_cad_for_dados"));
        ASSERT_NE(janela, nullptr);
        tela = qobject_cast<FrmCadForDados*>(janela->widget());
        ASSERT_NE(tela, nullptr);
    }
    // A missing widget is reported by its name and null is returned, as ASSERT cannot be used in a
    // function that returns a value.
    template <typename Widget = QWidget> Widget* W(const QString& nome) const
    {
        auto* w = tela->findChild<Widget*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // The widget of a control of the model, found by the name the window gives it.
    template <typename Widget = QWidget> Widget* W(ControleCadastro controle) const
    {
        return W<Widget>(ControlesCadastro::Nome(controle));
    }
    // The data rows the grid shows (its header row is the view's header).
    int Linhas(ControleCadastro grade) const { return W<GradeFlexivel>(grade)->Modelo()->rowCount(); }
    void Clica(ControleCadastro botao) { QTest::mouseClick(W<QToolButton>(botao), Qt::LeftButton); }

    QString pastaCadastro;
    QMdiSubWindow* janela = nullptr;
    FrmCadForDados* tela = nullptr;
};

// Opening merges two sources: the trade name, two activities and one owner come from the file,
// while the name box keeps the identification's name. Coming back to the open screen must not read
// the file again, or the typed trade name would turn back into DO ARQUIVO.
TEST_F(FrmCadForDadosArquivoTest, AbreCheiaDoArquivoEVoltarATelaNaoApagaOQueFoiDigitado)
{
    ASSERT_NO_FATAL_FAILURE(AbreCadastro());
    EXPECT_EQ(W<QLineEdit>(Txt_NomeFantasia)->text(), QStringLiteral("DO ARQUIVO"));
    EXPECT_EQ(W<QLineEdit>(Txt_RazaoSocial)->text(), m_identificacao.NomeFornecedor);
    EXPECT_EQ(Linhas(Grid_Atividade), 2);
    EXPECT_EQ(Linhas(Grid_Proprietario), 1);

    auto* fantasia = W<QLineEdit>(Txt_NomeFantasia);
    fantasia->setFocus();
    // Selected whole so that typing replaces DO ARQUIVO instead of adding to it.
    fantasia->selectAll();
    QTest::keyClicks(fantasia, "NOVO NOME");
    m_principal->Emissao(1)->trigger(); // the proposal screen comes in front
    // Unless the active window really changed, the return below would prove nothing.
    ASSERT_NE(m_principal->Area()->activeSubWindow(), janela);
    m_principal->Emissao(2)->trigger(); // and the registration screen again
    ASSERT_EQ(m_principal->Area()->activeSubWindow(), janela);
    EXPECT_EQ(fantasia->text(), QStringLiteral("NOVO NOME"));
    EXPECT_EQ(Linhas(Grid_Proprietario), 1);
}

// A round trip: F2, the answer Yes, a folder, the confirm button, then the open dialog on the file
// just written. The reset in between matters, because the boxes are seen empty before the file
// fills them again.
TEST_F(FrmCadForDadosArquivoTest, GerarNaPastaEscolhidaNoPainelELocalizarDeVolta)
{
    ASSERT_NO_FATAL_FAILURE(AbreCadastro());
    // Not the folder SetUp wrote to, so a file found here must come from the choice made in the
    // panel.
    QTemporaryDir outra;
    ASSERT_TRUE(outra.isValid());

    // "&Salvar" (F2) asks first; Yes shows the folder panel over the top-right frames.
    auto* salvar = tela->MenuDaTela()->actions().first();
    EXPECT_TRUE(salvar->isEnabled());
    // Queued before the key press, because the question is asked and answered while the key event
    // is handled.
    m_pessoa.respostas = {Resposta::Sim};
    QTest::keyClick(W(Txt_NomeFantasia), Qt::Key_F2);
    ASSERT_EQ(m_pessoa.mensagens.size(), 1);
    EXPECT_TRUE(m_pessoa.mensagens[0].pergunta);
    QWidget* painel = W(Frame_Diretorio);
    EXPECT_TRUE(painel->isVisible());
    EXPECT_EQ(painel->pos(), QPoint(Twips::Pixels(7170, tela), Twips::Pixels(15, tela)));

    W<PainelDiretorio>(QStringLiteral("PainelDiretorio"))->DefinePasta(outra.path());
    Clica(Cmd_ConfirmarDiretorio);
    // The trade name plays no part in the file name: an empty one gives the name of the file saved
    // with DO ARQUIVO.
    const QString nome = Gravado("").NomeArquivo();
    EXPECT_TRUE(QFileInfo::exists(QDir(outra.path()).filePath(nome)));
    ASSERT_EQ(m_pessoa.mensagens.size(), 2);
    EXPECT_TRUE(m_pessoa.mensagens[1].texto.startsWith(T::ArquivoGerado));
    EXPECT_TRUE(m_pessoa.mensagens[1].texto.endsWith(QDir::toNativeSeparators(outra.path())));
    EXPECT_FALSE(painel->isVisible());
    // The screen was reset.
    EXPECT_EQ(Linhas(Grid_Proprietario), 0);
    EXPECT_EQ(W<QLineEdit>(Txt_RazaoSocial)->text(), QString());

    m_pessoa.arquivosAbrir = {QDir(outra.path()).filePath(nome)};
    Clica(Cmd_LocalizarArq);
    ASSERT_EQ(m_pessoa.pedidos.size(), 1);
    // The dialog starts in the folder last saved to, not in the registration folder.
    EXPECT_EQ(m_pessoa.pedidos[0].pastaInicial, outra.path());
    // Saving wrote what the name box showed, so the file now holds the identification's name and
    // no longer PAPELARIA DO ARQUIVO.
    EXPECT_EQ(W<QLineEdit>(Txt_RazaoSocial)->text(), QStringLiteral("PAPELARIA BOA VISTA LTDA"));
    EXPECT_EQ(W<QLineEdit>(Txt_NomeFantasia)->text(), QStringLiteral("DO ARQUIVO"));
    EXPECT_EQ(W<CampoMascarado>(Msk_CnpjFornecedor)->TextoExibido(), kCnpj);
    EXPECT_EQ(Linhas(Grid_Atividade), 2);
    EXPECT_EQ(Linhas(Grid_Proprietario), 1);
}

// Reading a file, on opening or from the dialog, also updates the proposal screen. The proposal is
// opened first because it has to exist when the file is read.
TEST_F(FrmCadForDadosArquivoTest, ArquivoLidoMostraOFornecedorNaTelaDeProposta)
{
    m_principal->AbreTelaProposta();
    QWidget* proposta = m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"))->widget();
    ASSERT_NO_FATAL_FAILURE(AbreCadastro());
    // The supplier's own file was read on opening.
    EXPECT_EQ(proposta->findChild<QLabel*>(QStringLiteral("Label_RazaoSocial"))->text(),
              QStringLiteral("PAPELARIA DO ARQUIVO"));

    // Another supplier's file, a natural person, read from the open dialog.
    DadosCadastro outro = Gravado("OUTRO");
    outro.pessoaJuridica = false;
    outro.DefineFornecedor(CampoCadastro::RazaoSocial, "JOSE DA SILVA");
    outro.DefineFornecedor(CampoCadastro::CpfCnpjFornecedor, "529.982.247-25");
    QTemporaryDir pasta;
    ASSERT_TRUE(GravaDadosCadastro(pasta.path(), outro.NomeArquivo(), outro).ok);
    m_pessoa.arquivosAbrir = {QDir(pasta.path()).filePath(outro.NomeArquivo())};
    Clica(Cmd_LocalizarArq);
    EXPECT_EQ(W<QLineEdit>(Txt_RazaoSocial)->text(), QStringLiteral("JOSE DA SILVA"));
    // The document type moves from 1 to 2 with the natural person, yet DocumentoFormatado keeps
    // the CNPJ; the CPF that was read appears in the proposal's own box.
    EXPECT_EQ(m_identificacao.TipoDocumento, QStringLiteral("2"));
    EXPECT_EQ(m_identificacao.DocumentoFormatado, kCnpj);
    EXPECT_EQ(proposta->findChild<QLabel*>(QStringLiteral("Label_RazaoSocial"))->text(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(proposta->findChild<CampoMascarado*>(QStringLiteral("Msk_CpfFrn"))->TextoExibido(),
              QStringLiteral("529.982.247-25"));
}

TEST_F(FrmCadForDadosArquivoTest, ArquivoLidoVaiParaATelaDePropostaAbertaDeNovo)
{
    // The screen the supplier goes to is the one open when the file is read, not the first
    // one ever made: a closed proposal screen is gone, and its successor is told instead.
    m_principal->AbreTelaProposta();
    // QPointer turns null once the window is destroyed, which a plain pointer could not show.
    QPointer<QMdiSubWindow> primeira = m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"));
    ASSERT_FALSE(primeira.isNull());
    primeira->close();
    // The closed window is destroyed by a deferred delete, so pending deletions are processed
    // before the pointer is checked.
    ProcessaExclusoes();
    ASSERT_TRUE(primeira.isNull());

    m_principal->AbreTelaProposta();
    QWidget* proposta = m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"))->widget();
    ASSERT_NO_FATAL_FAILURE(AbreCadastro());
    EXPECT_EQ(proposta->findChild<QLabel*>(QStringLiteral("Label_RazaoSocial"))->text(),
              QStringLiteral("PAPELARIA DO ARQUIVO"));
}

} // namespace
