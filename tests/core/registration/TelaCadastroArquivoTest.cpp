/*
 * Drives a registration screen through its click and text methods, with the person's answers and
 * file choices scripted, and checks the messages, focus, yellow boxes and file bytes that result.
 * The generation tests on a legal entity usually start from PreencheEmpresa, change something and
 * call Gera, which answers the folder question and generates. The screen, the scripted person and
 * the identification are shared with the base fixture: messages pile up until Limpa, and a
 * successful generation resets the screen, so expected data is captured before it. Reading tests
 * first write a file, then open it through the locate command or by loading a new screen.
 */
#include "AmostraCadastro.h"
#include "LimiteTamanhoArquivo.h"
#include "TelaCadastroTeste.h"
#include "core/common/Avisos.h"
#include "core/registration/ArquivoCadastro.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace ControlesCadastro;
namespace T = TextosCadastro;
namespace L = ListasCadastro;

namespace {

// A file that can't be opened gives an empty array, the same as an empty file, so a missing file
// shows up as a failed comparison of bytes. Tests that need to tell the two apart ask
// QFileInfo::exists.
QByteArray Conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Generating, validating and reading back the registration file on the screen itself.
class TelaCadastroArquivoTest : public TelaCadastroTeste {
protected:
    // A legal entity as a person fills it: every box the checks look at, three lines of
    // business, an owner entered as type 3 (two rows) and a legal-entity owner.
    void PreencheEmpresa()
    {
        // Only boxes the fixture hasn't filled are set here; the name and CNPJ come from the
        // identification. The values must pass both validation stages, since the parameterised
        // tests change one thing and expect exactly one message.
        tela->DefineTexto(Txt_NomeFantasia, QStringLiteral("BOA VISTA"));
        tela->DefineTexto(Txt_InscricaoEstadual, QStringLiteral("062.307.904/0081"));
        tela->EscolheLista(Cmb_UfInsc, QStringLiteral("SP"));
        tela->DefineTexto(Txt_ObjSocial, QStringLiteral("Comércio de papelaria"));
        tela->EscolheLista(Cmb_TipLgrFrn, QStringLiteral("AVENIDA"));
        tela->DefineTexto(Txt_DesLogradouroFrn, QStringLiteral("Afonso Pena"));
        tela->DefineTexto(txt_NumeroEndFrn, QStringLiteral("1500"));
        tela->DefineTexto(Txt_BairroFrn, QStringLiteral("Centro"));
        tela->DefineTexto(Msk_CepEndFrn, QStringLiteral("30.130-005"));
        tela->DefineTexto(Txt_CidadeFrn, QStringLiteral("Belo Horizonte"));
        tela->EscolheLista(Cmb_UfFRN, QStringLiteral("MG"));
        tela->DefineTexto(txt_Fone2Frn, QStringLiteral("3133334444"));
        for (const char* atividade : {"Papelaria", "Informática", "Limpeza"}) {
            tela->DefineTexto(Txt_Atividade, QString::fromUtf8(atividade));
            // A fatal assertion in a helper leaves only the helper: the test that called it goes
            // on with a half-filled screen, so the first failure reported is the one to read.
            ASSERT_TRUE(tela->ClicaCmd_AddAtividade().Ok());
        }
        tela->EscolheLista(Cmb_Registro, L::Registro()[1]);
        tela->DefineTexto(Txt_NumeroRegistro, QStringLiteral("3120"));
        tela->DefineTexto(Msk_DataRegistro, QStringLiteral("15/03/2010"));
        tela->ClicaChk_MicroEmpresa(true);
        // Participation type 3 stands for two roles, so this one entry becomes grid rows 1 and 2:
        // the same person as legal representative and as board member.
        PreencheSocio(CpfSocio, QStringLiteral("ANA LIMA"), L::RepresentanteEMembro);
        ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
        // The owner type is switched before the second entry is filled. PreencheSocio gets an
        // empty document because the company's number goes into the CNPJ box, set separately
        // below.
        tela->ClicaOpt_PessoaJuridicaProp();
        PreencheSocio(QString(), QStringLiteral("HOLDING XYZ"), L::MembroQuadro);
        tela->DefineTexto(Msk_CnpjProp, CnpjSocio);
        ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
        // Drops whatever the filling produced, so that a test can count from zero: after one Gera,
        // message 0 is the folder question and message 1 the outcome.
        pessoa.Limpa();
    }

    QString Arquivo() const
    {
        // The folder is asked of the screen at each call, so after another folder is confirmed
        // this path points into the new one.
        return QDir(tela->PastaAtual()).filePath(NomeArquivoCadastro(true, CnpjFornecedor));
    }

    // "Keep the folder" and generate.
    ResultadoComando Gera()
    {
        // The answers are replaced, not appended, so one left over from an earlier step can't be
        // taken for the folder question. The recorded messages are not cleared: a second Gera in
        // the same test adds to them.
        pessoa.respostas = {Resposta::Nao};
        return tela->ClicaCmd_GerarArq();
    }

    QStringList Atividades()
    {
        QStringList l;
        // Row 0 is the header, which Linhas() counts and LinhasItens() doesn't: with three lines
        // of business the loop runs over rows 1 to 3.
        for (int linha = 1; linha < tela->Grid_Atividade().Linhas(); ++linha)
            l.append(tela->Grid_Atividade().Texto(linha, 0));
        return l;
    }
};

QString Recusa(const QStringList& mensagens)
{
    // The text of a validation refusal: the heading, a blank line, then one message per line with
    // a line break after the last too. A single message M gives heading, "\n\n", M, "\n". The
    // order of the list matters, as the whole text is compared.
    return T::CamposNaoInformados + "\n\n" + mensagens.join('\n') + '\n';
}

TEST_F(TelaCadastroArquivoTest, GeraComAPerguntaDaPastaEReleODaTelaPeloLocalizar)
{
    PreencheEmpresa();
    const DadosCadastro naTela = tela->DadosDaTela();

    const ResultadoComando r = Gera();
    ASSERT_TRUE(r.Ok()) << r.mensagem.toStdString();
    // The folder question and the success notice, nothing else. This has to stop the test on
    // failure, because both entries are indexed below.
    ASSERT_EQ(pessoa.mensagens.size(), 2);
    // The folder question: No is the default, information icon.
    EXPECT_TRUE(pessoa.mensagens[0].pergunta);
    EXPECT_EQ(pessoa.mensagens[0].texto,
              T::PerguntaLocal + "\n\n" + T::LocalAtual + QDir::toNativeSeparators(tela->PastaAtual()));
    EXPECT_EQ(pessoa.mensagens[0].botoes, Botoes::SimNao);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Informacao);
    const QString nome = NomeArquivoCadastro(true, CnpjFornecedor);
    EXPECT_EQ(pessoa.mensagens[1].texto, T::ArquivoGerado + "\n\n" + T::NomeDoArquivo + nome + "\n\n" + T::LocalGerado +
                                             "\n" + QDir::toNativeSeparators(tela->PastaAtual()));
    EXPECT_EQ(r.arquivos.value(0), Arquivo());
    // Three owner rows (type 3 gave two) times three lines.
    const QByteArray bytes = Conteudo(Arquivo());
    EXPECT_EQ(bytes, AmostraCadastro::Bytes(naTela));
    EXPECT_EQ(bytes.size(), 9 * TamRegistroCadastro);

    // The screen was reset.
    EXPECT_EQ(tela->PessoaFornecedor(), TelaCadastro::Pessoa::Fisica);
    EXPECT_EQ(tela->Grid_Atividade().LinhasItens(), 0);
    EXPECT_EQ(tela->Grid_Proprietario().LinhasItens(), 0);

    pessoa.Limpa();
    // The path the scripted person picks in the open dialog. It is built again from the screen's
    // folder, which the reset must have left unchanged.
    pessoa.arquivosAbrir = {Arquivo()};
    EXPECT_TRUE(tela->ClicaCmd_LocalizarArq().Ok());
    ASSERT_EQ(pessoa.pedidos.size(), 1);
    EXPECT_EQ(pessoa.pedidos[0].titulo, T::ProcurarArquivos);
    EXPECT_EQ(pessoa.pedidos[0].pastaInicial, tela->PastaAtual());
    ASSERT_EQ(pessoa.pedidos[0].filtros.size(), 2);
    EXPECT_EQ(pessoa.pedidos[0].filtros[0].first, T::FiltroLct);
    // Reading into the freshly reset screen asks nothing first; when there are edits on the
    // screen, as in the opening test further down, a question about losing them comes before the
    // reading.
    EXPECT_TRUE(pessoa.mensagens.isEmpty());

    // What the screen shows again is what it wrote: three owner rows, the lines once each.
    EXPECT_EQ(tela->DadosDaTela(), naTela);
    EXPECT_EQ(tela->PessoaFornecedor(), TelaCadastro::Pessoa::Juridica);
    EXPECT_EQ(Texto(Msk_CnpjFornecedor), CnpjFornecedor);
    EXPECT_EQ(Texto(Txt_InscricaoEstadual), QStringLiteral("062.307.904/0081"));
    EXPECT_EQ(Texto(Cmb_UfInsc), QStringLiteral("SP"));
    EXPECT_EQ(Texto(Cmb_TipLgrFrn), QStringLiteral("AVENIDA"));
    EXPECT_EQ(Texto(Txt_DesLogradouroFrn), QStringLiteral("Afonso Pena"));
    EXPECT_TRUE(Ctl(Chk_MicroEmpresa).marcado);
    EXPECT_FALSE(Ctl(Frame_ComissaoMobil).visivel);
    EXPECT_EQ(Atividades(), (QStringList{"Papelaria", "Informática", "Limpeza"}));
    ASSERT_EQ(tela->Grid_Proprietario().LinhasItens(), 3);
    // Rows 1 and 2 are the two halves of the type 3 entry. They come back as separate rows with
    // their own participation; they aren't merged into type 3 again.
    EXPECT_EQ(Socio(1, ColProprietario::Participacao), L::RepresentanteLegal);
    EXPECT_EQ(Socio(2, ColProprietario::Participacao), L::MembroQuadro);
    EXPECT_EQ(Socio(2, ColProprietario::Documento), T::PrefixoCpf + CpfSocio);
    // The grid keeps the owner's address as one composed text: street type, street, number and
    // complement in a single cell.
    EXPECT_EQ(Socio(2, ColProprietario::Endereco), QStringLiteral("RUA das Flores, 120 comple. apto 3"));
    EXPECT_EQ(Socio(2, ColProprietario::TipFrn), QStringLiteral("1"));
    EXPECT_EQ(Socio(3, ColProprietario::Documento), T::PrefixoCnpj + CnpjSocio);
    EXPECT_EQ(Socio(3, ColProprietario::TipFrn), QStringLiteral("2"));
    EXPECT_EQ(id.TipoDocumento, QStringLiteral("1"));
    EXPECT_EQ(tela->Foco(), Txt_RazaoSocial);
}

TEST_F(TelaCadastroArquivoTest, OutraPastaEscolhidaNoPainelRecebeOArquivoEPassaAPastaAtual)
{
    PreencheEmpresa();
    QTemporaryDir outra;
    // Yes to the question only opens the folder panel and ends the command with nothing done. The
    // generation is completed by ClicaCmd_ConfirmarDiretorio, so the file must not exist between
    // the two steps.
    pessoa.respostas = {Resposta::Sim};
    EXPECT_EQ(tela->ClicaCmd_GerarArq().desfecho, ResultadoComando::Desfecho::Nada);
    EXPECT_TRUE(Ctl(Frame_Diretorio).visivel);
    EXPECT_EQ(pessoa.mensagens.size(), 1); // the question, nothing written yet
    EXPECT_FALSE(QFileInfo::exists(Arquivo()));

    tela->DefinePastaDiretorio(outra.path());
    const ResultadoComando r = tela->ClicaCmd_ConfirmarDiretorio();
    ASSERT_TRUE(r.Ok()) << r.mensagem.toStdString();
    EXPECT_FALSE(Ctl(Frame_Diretorio).visivel);
    EXPECT_EQ(tela->PastaAtual(), outra.path());
    EXPECT_TRUE(QFileInfo::exists(QDir(outra.path()).filePath(NomeArquivoCadastro(true, CnpjFornecedor))));
    EXPECT_TRUE(pessoa.mensagens.last().texto.endsWith("\n" + QDir::toNativeSeparators(outra.path())));
    // An empty path stands for a person who closes the dialog without choosing: the command does
    // nothing. The request is still recorded, which is how the test sees that the dialog now
    // starts in the new folder.
    pessoa.arquivosAbrir = {QString()};
    EXPECT_EQ(tela->ClicaCmd_LocalizarArq().desfecho, ResultadoComando::Desfecho::Nada);
    EXPECT_EQ(pessoa.pedidos.last().pastaInicial, outra.path());
}

TEST_F(TelaCadastroArquivoTest, GerarDuasVezesDeixaUmArquivoOSegundo)
{
    PreencheEmpresa();
    ASSERT_TRUE(Gera().Ok());
    Abre(CnpjFornecedor); // reopening reads the file the first generation wrote
    tela->DefineTexto(Txt_NomeFantasia, QStringLiteral("SEGUNDA"));
    // Captured after the trade name changes and before generating, so it differs from the first
    // file in that field. If the second generation left the old file in place, the byte comparison
    // would fail.
    const DadosCadastro segunda = tela->DadosDaTela();
    ASSERT_TRUE(Gera().Ok());
    // The whole listing is compared, so neither a second copy under another name nor a leftover
    // working file may remain beside the registration.
    EXPECT_EQ(QDir(tela->PastaAtual()).entryList(QDir::Files), QStringList{NomeArquivoCadastro(true, CnpjFornecedor)});
    EXPECT_EQ(Conteudo(Arquivo()), AmostraCadastro::Bytes(segunda));
}

#if defined(Q_OS_UNIX)
TEST_F(TelaCadastroArquivoTest, GravacaoQueFalhaMantemOArquivoAnteriorEATela)
{
    PreencheEmpresa();
    ASSERT_TRUE(Gera().Ok());
    const QByteArray anterior = Conteudo(Arquivo());
    Abre(CnpjFornecedor);
    // This edit makes the new contents differ from the file on disk. Without it, finding the
    // earlier bytes at the end would not show whether the file had been kept or rewritten.
    tela->DefineTexto(Txt_NomeFantasia, QStringLiteral("NÃO GRAVADA"));
    pessoa.Limpa();
    ResultadoComando r;
    {
        // Room for two records while this screen needs nine (three owner rows times three lines of
        // business), so the writing breaks off partway and not at the opening. The inner block
        // ends the limit's life before the checks run.
        const LimiteTamanhoArquivo limite(2 * TamRegistroCadastro);
        r = Gera();
    }
    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Falhou);
    ASSERT_EQ(pessoa.mensagens.size(), 2);
    EXPECT_TRUE(pessoa.mensagens[1].texto.startsWith(QString::fromUtf16(TextoDadosInconsistentes)));
    EXPECT_EQ(pessoa.mensagens[1].icone, Icone::Erro);
    EXPECT_FALSE(pessoa.Textos().join('|').contains(T::ArquivoGerado));
    // Two things together show that a failed write leaves no trace: the old bytes are intact, and
    // the folder holds that one file and no partial one.
    EXPECT_EQ(Conteudo(Arquivo()), anterior);
    EXPECT_EQ(QDir(tela->PastaAtual()).entryList(QDir::Files).size(), 1);
    // Nothing was reset: the person can free some room and generate again.
    EXPECT_EQ(Texto(Txt_NomeFantasia), QStringLiteral("NÃO GRAVADA"));
    EXPECT_EQ(tela->Grid_Proprietario().LinhasItens(), 3);
}
#endif

TEST_F(TelaCadastroArquivoTest, PrimeiraEtapaJuntaAsFalhasNaAbaZero)
{
    // A legal entity with nothing but the identification: the name and the CNPJ pass.
    tela->MostraAba(TelaCadastro::Aba::InformacoesComplementares);
    // "Loja" has four characters, one short of the minimum, so the message is about a short text
    // and not a missing one.
    tela->DefineTexto(Txt_ObjSocial, QStringLiteral("Loja"));
    // Ticking the foreign company box is what makes the foreign document required; without it the
    // first message of the list would not appear.
    tela->ClicaChk_EmpresaEstrangeira(true);
    tela->DefineTexto(Txt_Atividade, QStringLiteral("   "));
    const ResultadoComando r = Gera();
    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Recusado);
    // The stage gathers its failures instead of stopping at the first. The messages follow the
    // order of the checks, and the focus goes to the box of the first one.
    EXPECT_EQ(r.mensagem, Recusa({T::DocEstrangeiroFalta, T::InscricaoFalta, T::ObjetoSocialCurto, T::LogradouroFalta,
                                  T::BairroFalta, T::CepFalta, T::CidadeFalta, T::TelefoneFalta, T::AtividadeFalta}));
    ASSERT_EQ(pessoa.mensagens.size(), 2);
    EXPECT_EQ(pessoa.mensagens[1].texto, r.mensagem);
    EXPECT_EQ(pessoa.mensagens[1].titulo, T::Atencao);
    EXPECT_EQ(pessoa.mensagens[1].icone, Icone::Informacao);
    EXPECT_EQ(tela->AbaAtual(), TelaCadastro::Aba::DadosCadastrais);
    EXPECT_EQ(tela->Foco(), Txt_DocEstrangeiro);
    // Ten boxes for nine messages: the missing street marks both its type and its name. For the
    // telephone only the first box is marked, though a second number alone would also satisfy the
    // check.
    ListaCaixas esperados = {Txt_DocEstrangeiro, Txt_InscricaoEstadual, Txt_ObjSocial, Cmb_TipLgrFrn,
                             Txt_DesLogradouroFrn, Txt_BairroFrn, Msk_CepEndFrn, Txt_CidadeFrn, txt_Fone1Frn,
                             Txt_Atividade};
    EXPECT_EQ(Amarelos(), Ordenadas(esperados));
    // The trade name took the corporate name; blanks are no line of business.
    EXPECT_EQ(Texto(Txt_NomeFantasia), id.NomeFornecedor);
    EXPECT_EQ(tela->Grid_Atividade().LinhasItens(), 0);
    EXPECT_FALSE(QFileInfo::exists(Arquivo()));
}

TEST_F(TelaCadastroArquivoTest, SegundaEtapaSoDepoisDaPrimeiraNaAbaUm)
{
    PreencheEmpresa();
    tela->DblClickGrid_Proprietario(); // three rows: the current one is the header, nothing happens
    // Row 1 is made current and double-clicked to bring that owner into the entry boxes, which the
    // removal needs. The rows below move up, so row 1 is the next owner each time. The assertion
    // also keeps the loop finite: a refused removal leaves the test instead of repeating.
    while (tela->Grid_Proprietario().LinhasItens() > 0) {
        tela->Grid_Proprietario().DefineCelulaAtual(1, 0);
        tela->DblClickGrid_Proprietario();
        ASSERT_TRUE(tela->ClicaCmd_RemoverPrp().Ok());
    }
    // The entry is left on legal entity on purpose, so that finding it back on natural person
    // below proves the refusal switched it.
    tela->ClicaOpt_PessoaJuridicaProp();
    tela->EscolheLista(Cmb_Registro, QString());
    tela->DefineTexto(Txt_NumeroRegistro, QString());
    // A complete date that isn't in the calendar: it is reported as invalid, not as missing.
    tela->DefineTexto(Msk_DataRegistro, QStringLiteral("31/02/2010"));
    tela->ClicaChk_CompanhiaAberta(true);
    tela->DefineTexto(Txt_NumeroCVM, QStringLiteral("12a"));
    const ResultadoComando r = Gera();
    // All six messages belong to the second stage. The first stage passes on this screen and adds
    // none; in the test before this one it failed, and none of these messages appeared.
    EXPECT_EQ(r.mensagem, Recusa({T::TipoRegistroFalta, T::NumeroRegistroFalta, T::DataRegistroInvalida,
                                  T::NumeroCvmInvalido, T::DataCvmFalta, T::SocioFalta}));
    EXPECT_EQ(tela->AbaAtual(), TelaCadastro::Aba::InformacoesComplementares);
    EXPECT_EQ(tela->Foco(), Cmb_Registro);
    EXPECT_EQ(tela->PessoaProprietario(), TelaCadastro::Pessoa::Fisica);
    // The missing owner gives one message but marks the whole owner entry, in its natural person
    // form. The CVM date is in the list because it has its own message.
    for (ControleCadastro caixa : {Msk_CpfProp, Txt_NomeProprietario, Txt_NacionalidadePro, Cmb_TipoLogradouroProp,
                                 Txt_LogradouroProprietario, Txt_BairroProprietario, Txt_CidadeSocio,
                                 Cmb_UfProprietario, Msk_CepProprietario, Cmb_tipoParticipacao, Msk_DataCVM})
        EXPECT_TRUE(Amarelo(caixa)) << ControlesCadastro::Nome(caixa).toStdString();
    EXPECT_FALSE(Amarelo(Txt_BairroFrn));
    EXPECT_FALSE(QFileInfo::exists(Arquivo()));

    // Only the owners missing: their CPF box is the one to start with.
    tela->EscolheLista(Cmb_Registro, L::Registro()[0]);
    tela->DefineTexto(Txt_NumeroRegistro, QStringLiteral("3120"));
    // 2012 is a leap year, so 29 February is accepted, where 31 February was refused above.
    tela->DefineTexto(Msk_DataRegistro, QStringLiteral("29/02/2012"));
    tela->ClicaChk_CompanhiaAberta(false);
    EXPECT_EQ(Gera().mensagem, Recusa({T::SocioFalta}));
    EXPECT_EQ(tela->Foco(), Msk_CpfProp);
}

// One row of the validation table: a change applied to a screen that would otherwise generate, and
// the single message it must cause. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct CasoValidacao {
    const char* nome;
    std::function<void(TelaCadastro&)> altera;
    QString mensagem; // empty: the file is generated
};

class CasosValidacaoTest : public TelaCadastroArquivoTest, public ::testing::WithParamInterface<CasoValidacao> {};

TEST_P(CasosValidacaoTest, UmaMudancaNumaTelaQuePassa)
{
    PreencheEmpresa();
    GetParam().altera(*tela);
    const ResultadoComando r = Gera();
    if (GetParam().mensagem.isEmpty()) {
        EXPECT_TRUE(r.Ok()) << r.mensagem.toStdString();
        EXPECT_TRUE(QFileInfo::exists(Arquivo()));
    } else {
        // The whole text is compared, so a change that set off a second check would fail here as
        // well.
        EXPECT_EQ(r.mensagem, Recusa({GetParam().mensagem}));
        EXPECT_FALSE(QFileInfo::exists(Arquivo()));
    }
}

// The cases sit in pairs around each limit. For the business purpose, "Lojas" (5) passes, "Loja"
// (4) is too short and an empty box has its own message. For the registration date, an impossible
// or half-typed date is invalid, while an empty mask is missing. The CNPJ root 11.222.333/0001 has
// check digits 81, so ending in 82 it fails. One telephone is enough, whichever box holds it.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosValidacaoTest,
    ::testing::Values(
        CasoValidacao{"IsentoSemUf",
                      [](TelaCadastro& t) {
                          // The exemption word is accepted in small letters and lifts the need for
                          // a state; an actual number without a state is refused by the next case.
                          t.DefineTexto(Txt_InscricaoEstadual, "isento");
                          t.EscolheLista(Cmb_UfInsc, "");
                      },
                      ""},
        CasoValidacao{"NumeroSemUf", [](TelaCadastro& t) { t.EscolheLista(Cmb_UfInsc, ""); }, T::UfInscricaoFalta},
        CasoValidacao{"InscricaoDeBrancos", [](TelaCadastro& t) { t.DefineTexto(Txt_InscricaoEstadual, "  "); },
                      T::InscricaoFalta},
        CasoValidacao{"ObjetoCom5", [](TelaCadastro& t) { t.DefineTexto(Txt_ObjSocial, "Lojas"); }, ""},
        CasoValidacao{"ObjetoCom4", [](TelaCadastro& t) { t.DefineTexto(Txt_ObjSocial, "Loja"); },
                      T::ObjetoSocialCurto},
        CasoValidacao{"ObjetoVazio", [](TelaCadastro& t) { t.DefineTexto(Txt_ObjSocial, ""); }, T::ObjetoSocialFalta},
        CasoValidacao{"CnpjInvalido",
                      [](TelaCadastro& t) { t.DefineTexto(Msk_CnpjFornecedor, "11.222.333/0001-82"); }, T::CnpjInvalido},
        CasoValidacao{"SoOSegundoTelefone", [](TelaCadastro& t) { t.DefineTexto(txt_Fone1Frn, ""); }, ""},
        CasoValidacao{"DataDe31DeFevereiro", [](TelaCadastro& t) { t.DefineTexto(Msk_DataRegistro, "31/02/2010"); },
                      T::DataRegistroInvalida},
        CasoValidacao{"DataIncompleta", [](TelaCadastro& t) { t.DefineTexto(Msk_DataRegistro, "15/03/20__"); },
                      T::DataRegistroInvalida},
        CasoValidacao{"DataVazia", [](TelaCadastro& t) { t.DefineTexto(Msk_DataRegistro, "__/__/____"); },
                      T::DataRegistroFalta},
        CasoValidacao{"CvmNaoNumerico",
                      [](TelaCadastro& t) {
                          t.ClicaChk_CompanhiaAberta(true);
                          // A decimal with a comma is no CVM number. The date is filled so that
                          // the number is the only thing wrong.
                          t.DefineTexto(Txt_NumeroCVM, "1,5");
                          t.DefineTexto(Msk_DataCVM, "01/02/2011");
                      },
                      T::NumeroCvmInvalido},
        CasoValidacao{"CvmCompleto",
                      [](TelaCadastro& t) {
                          t.ClicaChk_CompanhiaAberta(true);
                          t.DefineTexto(Txt_NumeroCVM, "20517");
                          t.DefineTexto(Msk_DataCVM, "01/02/2011");
                      },
                      ""},
        CasoValidacao{"CompanhiaAbertaDesmarcadaNaoChecaACvm",
                      [](TelaCadastro& t) {
                          // The box is ticked, filled and unticked again: the text stays but is no
                          // longer checked. A later test shows it still goes into the file.
                          t.ClicaChk_CompanhiaAberta(true);
                          t.DefineTexto(Txt_NumeroCVM, "abc");
                          t.ClicaChk_CompanhiaAberta(false);
                      },
                      ""}),
    [](const ::testing::TestParamInfo<CasoValidacao>& info) { return std::string(info.param.nome); });

// A character outside Windows-1252 would be written as "?": the box is refused by its name,
// before the validation stages, on its tab.
struct CasoForaDoCodigo {
    // Besides the text typed, a row holds what the message must quote: the offending character and
    // the name the person knows the box by. The tab is the one the box sits on, where the refusal
    // has to lead.
    const char* nome;
    ControleCadastro caixa;
    QString texto;
    QString caractere;
    QString nomeCaixa;
    TelaCadastro::Aba aba;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const CasoForaDoCodigo& c, std::ostream* os) { *os << c.nome; }

class ForaDoCodigoTest : public TelaCadastroArquivoTest, public ::testing::WithParamInterface<CasoForaDoCodigo> {};

TEST_P(ForaDoCodigoTest, RecusadoPeloNomeDaCaixaSemGravar)
{
    const CasoForaDoCodigo& c = GetParam();
    PreencheEmpresa();
    // Moves to the tab the box is not on, so that the later check of the current tab proves a
    // switch.
    tela->MostraAba(c.aba == TelaCadastro::Aba::DadosCadastrais ? TelaCadastro::Aba::InformacoesComplementares
                                                                 : TelaCadastro::Aba::DadosCadastrais);
    tela->DefineTexto(c.caixa, c.texto);
    const ResultadoComando r = Gera();
    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Recusado);
    ASSERT_EQ(pessoa.mensagens.size(), 2); // the folder question, then the refusal
    // This refusal has its own heading and the error icon, unlike the validation stages, which use
    // Recusa's heading and the information icon. It names one box and one character.
    const QString esperado =
        T::CaracteresRecusados + "\n\n" + T::CaractereForaDoCodigo.arg(c.nomeCaixa, c.caractere) + "\n";
    EXPECT_EQ(pessoa.mensagens[1].texto, esperado);
    EXPECT_EQ(pessoa.mensagens[1].icone, Icone::Erro);
    EXPECT_EQ(pessoa.mensagens[1].titulo, T::Atencao);
    EXPECT_EQ(Amarelos(), ListaCaixas{c.caixa});
    EXPECT_EQ(tela->Foco(), c.caixa);
    EXPECT_EQ(tela->AbaAtual(), c.aba);
    EXPECT_FALSE(QFileInfo::exists(Arquivo()));
}

// In the Greek name the first letter is a capital alpha that only looks like a Latin A, and it
// alone is quoted although three letters don't fit. The emoji takes two QChar units and must be
// quoted whole, while half of such a pair on its own is refused too. The last case covers a line
// of business typed but not yet added, which would also reach the file.
INSTANTIATE_TEST_SUITE_P(
    Casos, ForaDoCodigoTest,
    ::testing::Values(
        CasoForaDoCodigo{"Observacao", Txt_ObsFrn, QStringLiteral("Entrega ☃ rápida"), QStringLiteral("☃"),
                         T::Observacao, TelaCadastro::Aba::DadosCadastrais},
        CasoForaDoCodigo{"RazaoSocialEmGrego", Txt_RazaoSocial, QStringLiteral("ΑΒΓ LTDA"), QStringLiteral("Α"),
                         T::RazaoSocial, TelaCadastro::Aba::DadosCadastrais},
        CasoForaDoCodigo{"ParDeSubstitutos", Txt_NumeroRegistro, QStringLiteral("3120🙂"), QStringLiteral("🙂"),
                         QStringLiteral("Número (Registro em Órgão Competente)"),
                         TelaCadastro::Aba::InformacoesComplementares},
        CasoForaDoCodigo{"SubstitutoSozinho", txt_ContatoFrn, QStringLiteral("Ana") + QChar(0xD83D),
                         QString(QChar(0xD83D)), T::Contato, TelaCadastro::Aba::DadosCadastrais},
        CasoForaDoCodigo{"AtividadePendente", Txt_Atividade, QStringLiteral("Gráfica ✓"), QStringLiteral("✓"),
                         T::Atividade, TelaCadastro::Aba::DadosCadastrais}),
    [](const auto& info) { return std::string(info.param.nome); });

// What Windows-1252 holds beyond ASCII is written as its byte, never refused.
TEST_F(TelaCadastroArquivoTest, EuroECedilhaVaoParaOArquivo)
{
    PreencheEmpresa();
    tela->DefineTexto(Txt_ObsFrn, QStringLiteral("Frete € ç"));
    ASSERT_TRUE(Gera().Ok());
    // In Windows-1252 the euro sign is byte 80 and the cedilla E7, one byte each; in UTF-8 they
    // would take three and two. Records are counted from 1, and trimming removes the blanks that
    // pad the field.
    EXPECT_EQ(AmostraCadastro::Campo(Conteudo(Arquivo()), 1, CampoCadastro::Observacao).trimmed(),
              QByteArray("Frete \x80 \xE7"));
}

TEST_F(TelaCadastroArquivoTest, AtividadeDigitadaMasNaoAdicionadaVaiParaOArquivo)
{
    PreencheEmpresa();
    tela->ClicaChk_CompanhiaAberta(true);
    tela->DefineTexto(Txt_NumeroCVM, QStringLiteral("abc"));
    tela->ClicaChk_CompanhiaAberta(false);
    tela->DefineTexto(Txt_Atividade, QStringLiteral("  Gráfica "));
    DadosCadastro esperado = tela->DadosDaTela();
    // DadosDaTela leaves out the line still in its box, so it is added here by hand, without the
    // surrounding blanks, as the generation must do.
    esperado.atividades.append(QStringLiteral("Gráfica"));
    ASSERT_TRUE(Gera().Ok());
    // Three owner rows times four lines; the CVM number typed goes along unchecked.
    EXPECT_EQ(Conteudo(Arquivo()), AmostraCadastro::Bytes(esperado));
    // Record 4 is the first owner's fourth line of business, the one that was pending. The literal
    // is split because "f" is a hexadecimal digit: in one piece, the escape would swallow it and
    // no longer mean the single byte E1.
    EXPECT_EQ(AmostraCadastro::Campo(Conteudo(Arquivo()), 4, CampoCadastro::Atividade).trimmed(), "Gr\xe1" "fica");
    EXPECT_EQ(AmostraCadastro::Campo(Conteudo(Arquivo()), 1, CampoCadastro::NumeroCVM).trimmed(), "abc");
}

TEST_F(TelaCadastroArquivoTest, PessoaFisicaSemSociosPulaASegundaEtapa)
{
    Abre(CpfFornecedor);
    tela->DefineTexto(Txt_DesLogradouroFrn, QStringLiteral("das Flores"));
    tela->DefineTexto(Txt_BairroFrn, QStringLiteral("Centro"));
    tela->DefineTexto(Msk_CepEndFrn, QStringLiteral("30.130-010"));
    tela->DefineTexto(Txt_CidadeFrn, QStringLiteral("Belo Horizonte"));
    tela->DefineTexto(txt_Fone1Frn, QStringLiteral("3133334444"));
    // Left in its box without the add button: this pending text is the only line of business, and
    // it satisfies the check.
    tela->DefineTexto(Txt_Atividade, QStringLiteral("Consultoria"));
    pessoa.Limpa();
    const ResultadoComando r = Gera();
    ASSERT_TRUE(r.Ok()) << r.mensagem.toStdString();
    const QByteArray bytes = Conteudo(r.arquivos.value(0));
    // With no owners the lines of business are still written, one record each: one line gives one
    // record.
    ASSERT_EQ(bytes.size(), TamRegistroCadastro);
    EXPECT_EQ(QFileInfo(r.arquivos.value(0)).fileName(), QStringLiteral("Cadastro_Fornecedor_CPF_52998224725.LCT"));
    // The key is a leading 1, the eleven digits of the CPF without punctuation, and eight blanks,
    // filling twenty positions.
    EXPECT_EQ(AmostraCadastro::Campo(bytes, 1, CampoCadastro::ChaveFornecedor), "152998224725        ");
    // Offsets count from 0, so this covers 602 bytes, positions 1536 to 2137 of the record.
    EXPECT_EQ(bytes.mid(1535, 2137 - 1535), QByteArray(2137 - 1535, ' ')); // the owner part is blank
    EXPECT_EQ(AmostraCadastro::Campo(bytes, 1, CampoCadastro::UfInscricao), "  ");
}

// A file written by MERO for this supplier, with values each list of the screen holds.
DadosCadastro Gravado(int socios, const QStringList& atividades)
{
    DadosCadastro d = AmostraCadastro::Empresa(atividades);
    d.DefineFornecedor(CampoCadastro::TipoLogradouro, QStringLiteral("PRAÇA"));
    // Small letters on purpose: the reading tests check that the box is ticked all the same.
    d.DefineFornecedor(CampoCadastro::MicroEmpresa, QStringLiteral("sim"));
    // The documents end in 35, 36 and so on, which keeps the owners distinct. Up to five owners
    // fit: a sixth would give 310 and a document one character too long for its mask.
    for (int i = 0; i < socios; ++i)
        d.proprietarios.append(AmostraCadastro::Socio(QStringLiteral("SOCIO %1").arg(i + 1),
                                                      QStringLiteral("CPF. 111.444.777-3%1").arg(5 + i),
                                                      L::MembroQuadro));
    return d;
}

TEST_F(TelaCadastroArquivoTest, TerceiroRegistroDanificadoDeixaOsDoisPrimeiros)
{
    QByteArray bytes = AmostraCadastro::Bytes(Gravado(2, {"Papelaria", "Limpeza"}));
    // Two owners times two lines make four records. This blanks the last byte of record 3, the
    // second owner's first, so records 1 and 2 remain a complete first owner.
    bytes[3 * TamRegistroCadastro - 1] = ' ';
    const QString caminho = QDir(programa.path()).filePath("danificado.LCT");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closed before the screen reads it, so that no bytes are still waiting in the buffer.
    f.close();
    pessoa.arquivosAbrir = {caminho};
    const ResultadoComando r = tela->ClicaCmd_LocalizarArq();
    // The command counts as refused even though the sound records stay on the screen: the outcome
    // tells about the file as a whole, not about what was shown.
    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Recusado);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, T::ArquivoInvalido);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Informacao);
    EXPECT_EQ(tela->Foco(), Cmd_LocalizarArq);
    // Records 1 and 2: the first owner and both its lines, the supplier part.
    EXPECT_EQ(Texto(Txt_RazaoSocial), QStringLiteral("PAPELARIA AÇAÍ LTDA"));
    EXPECT_EQ(Texto(Cmb_TipLgrFrn), QStringLiteral("PRAÇA"));
    EXPECT_TRUE(Ctl(Chk_MicroEmpresa).marcado); // "sim" in small letters ticks it
    EXPECT_TRUE(Ctl(Frame_ComissaoMobil).visivel);
    ASSERT_EQ(tela->Grid_Proprietario().LinhasItens(), 1);
    EXPECT_EQ(Socio(1, ColProprietario::Nome), QStringLiteral("SOCIO 1"));
    EXPECT_EQ(Atividades(), (QStringList{"Papelaria", "Limpeza"}));
}

TEST_F(TelaCadastroArquivoTest, ValorForaDaListaParaComOAvisoComum)
{
    DadosCadastro d = Gravado(0, {"Papelaria"});
    // A state that the screen's list doesn't hold. The record itself is well formed, so the
    // trouble appears only while the boxes are being filled, and the outcome is a failure with the
    // error icon, not a refusal.
    d.DefineFornecedor(CampoCadastro::Uf, QStringLiteral("XX"));
    const QString caminho = QDir(programa.path()).filePath("uf.LCT");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AmostraCadastro::Bytes(d));
    f.close();
    pessoa.arquivosAbrir = {caminho};
    EXPECT_EQ(tela->ClicaCmd_LocalizarArq().desfecho, ResultadoComando::Desfecho::Falhou);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    // It stopped there: what came before the UF is on the screen, what came after is not.
    EXPECT_EQ(Texto(Txt_CidadeFrn), d.Fornecedor(CampoCadastro::Cidade));
    EXPECT_EQ(Texto(txt_Fone1Frn), QString());
}

// A CNPJ without its punctuation is 14 characters, a CPF's displayed length: it would come
// into the CPF box as the CPF 112.223.330-00.
TEST_F(TelaCadastroArquivoTest, DocumentoForaDaMascaraRecusaOArquivo)
{
    DadosCadastro d = Gravado(0, {"Papelaria"});
    d.DefineFornecedor(CampoCadastro::CpfCnpjFornecedor, QStringLiteral("11222333000181"));
    const QString caminho = QDir(programa.path()).filePath("documento.LCT");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AmostraCadastro::Bytes(d));
    f.close();
    pessoa.arquivosAbrir = {caminho};
    EXPECT_EQ(tela->ClicaCmd_LocalizarArq().desfecho, ResultadoComando::Desfecho::Recusado);
    EXPECT_EQ(pessoa.Textos(), QStringList{T::ArquivoInvalido});
    EXPECT_EQ(tela->Foco(), Cmd_LocalizarArq);
    // Both masks are blank and so is the name, though the screen had opened with the supplier's:
    // it was cleared, and nothing from the file was put in. This differs from the damaged record,
    // where the part before the damage is kept.
    EXPECT_EQ(Texto(Msk_CpfFornecedor), QStringLiteral("___.___.___-__"));
    EXPECT_EQ(Texto(Msk_CnpjFornecedor), QStringLiteral("__.___.___/____-__"));
    EXPECT_TRUE(Texto(Txt_RazaoSocial).isEmpty());
}

TEST_F(TelaCadastroArquivoTest, AberturaLeOArquivoDoFornecedorMasAVoltaATelaNaoApagaOQueFoiDigitado)
{
    const DadosCadastro d = Gravado(2, {"Papelaria", "Informática", "Limpeza"});
    // Placed under the very name and folder that the opening looks in for this supplier, so that
    // Carrega finds it without anyone choosing a file.
    ASSERT_TRUE(GravaDadosCadastro(tela->PastaAtual(), NomeArquivoCadastro(true, CnpjFornecedor), d).ok);

    id.TipoDocumento = QStringLiteral("2"); // the reader sets it back from the file
    QStringList lidos;
    tela = std::make_unique<TelaCadastro>(id, pessoa, programa.path());
    // Connected before Carrega, because the signal is sent during the load. Each reading adds
    // three strings to the list, so a size of three later means the file was read once.
    QObject::connect(tela.get(), &TelaCadastro::fornecedorLido,
                     [&](const QString& nome, bool juridica, const QString& documento) {
                         lidos << nome << (juridica ? "J" : "F") << documento;
                     });
    ASSERT_TRUE(tela->Carrega().Ok());
    tela->Ativa();
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(lidos, (QStringList{"PAPELARIA AÇAÍ LTDA", "J", CnpjFornecedor}));
    EXPECT_EQ(id.TipoDocumento, QStringLiteral("1"));
    // The identification's name wins over the file's.
    EXPECT_EQ(Texto(Txt_RazaoSocial), id.NomeFornecedor);
    EXPECT_EQ(Texto(Txt_NomeFantasia), d.Fornecedor(CampoCadastro::NomeFantasia));
    EXPECT_EQ(Texto(Txt_InscricaoEstadual), d.Fornecedor(CampoCadastro::InscricaoEstadual));
    EXPECT_EQ(tela->Grid_Proprietario().LinhasItens(), 2);
    EXPECT_EQ(Atividades(), (QStringList{"Papelaria", "Informática", "Limpeza"}));

    // The person edits, goes to another window and comes back.
    tela->MostraAba(TelaCadastro::Aba::InformacoesComplementares);
    tela->DefineTexto(Txt_NomeFantasia, QStringLiteral("EDITADO"));
    tela->DefineTexto(Txt_InscricaoEstadual, QStringLiteral("999"));
    tela->DefineTexto(Txt_RazaoSocial, QStringLiteral("NOME CORRIGIDO"));
    tela->DefineTexto(Txt_Atividade, QStringLiteral("Gráfica"));
    tela->ClicaCmd_AddAtividade();
    tela->Ativa();
    EXPECT_EQ(tela->AbaAtual(), TelaCadastro::Aba::DadosCadastrais);
    EXPECT_EQ(Texto(Txt_NomeFantasia), QStringLiteral("EDITADO"));
    EXPECT_EQ(Texto(Txt_InscricaoEstadual), QStringLiteral("999"));
    EXPECT_EQ(Texto(Txt_RazaoSocial), QStringLiteral("NOME CORRIGIDO"));
    EXPECT_EQ(tela->Grid_Atividade().LinhasItens(), 4);
    EXPECT_EQ(lidos.size(), 3); // read once

    // Asked for, the file is read again, once the person agrees to lose the edits.
    pessoa.Limpa();
    pessoa.arquivosAbrir = {QDir(tela->PastaAtual()).filePath(NomeArquivoCadastro(true, CnpjFornecedor))};
    pessoa.respostas = {Resposta::Sim};
    EXPECT_TRUE(tela->ClicaCmd_LocalizarArq().Ok());
    EXPECT_EQ(pessoa.Textos().value(0), T::PerguntaOutroArquivo);
    EXPECT_EQ(Texto(Txt_NomeFantasia), d.Fornecedor(CampoCadastro::NomeFantasia));
    // Here the file's name replaces even the corrected one, the opposite of the opening, where the
    // identification's name won.
    EXPECT_EQ(Texto(Txt_RazaoSocial), QStringLiteral("PAPELARIA AÇAÍ LTDA"));
    EXPECT_EQ(tela->Grid_Atividade().LinhasItens(), 3);
}

// The company owner's records hold a blank civil state, though its hidden box kept the
// "Solteiro(a)" the entry's reset chose.
TEST_F(TelaCadastroArquivoTest, SocioEmpresaSemEstadoCivilNoArquivo)
{
    PreencheEmpresa();
    // A precondition of the test: if the hidden box were already empty, blanks in the file would
    // prove nothing.
    ASSERT_EQ(Texto(Cmb_EstadoCivil), L::EstadoCivilPadrao);
    ASSERT_TRUE(Gera().Ok());
    const QByteArray bytes = Conteudo(Arquivo());
    ASSERT_EQ(bytes.size(), 9 * TamRegistroCadastro);
    // Records 7-9 are the company's (owner after owner, three lines of business each).
    for (int n = 7; n <= 9; ++n) {
        EXPECT_TRUE(AmostraCadastro::Campo(bytes, n, CampoCadastro::DocSocio).startsWith("CNPJ. ")) << n;
        // Positions 1796-1815 of the record.
        EXPECT_EQ(bytes.mid((n - 1) * TamRegistroCadastro + 1795, 20), QByteArray(20, ' ')) << n;
    }
}

} // namespace
