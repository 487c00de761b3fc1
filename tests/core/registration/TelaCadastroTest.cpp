/*
 * Drives the supplier registration screen as its window would, by typing, clicking, pressing keys
 * and changing tabs, and checks what it then shows, asks and stores. SetUp has already built,
 * loaded and activated a screen for a CNPJ before a test body starts, so a body begins with a
 * legal entity chosen unless it opens another. Messages go to one scripted object that outlives a
 * reopened screen, so a test that expects a certain message clears it first. Within a test, later
 * checks often depend on the state that earlier steps left.
 */
#include "TelaCadastroTeste.h"

#include "core/common/Avisos.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace ControlesCadastro;
namespace T = TextosCadastro;
namespace L = ListasCadastro;

class TelaCadastroTest : public TelaCadastroTeste {};

// --- loading and activation ---

struct CasoIdentificacao {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* nome;
    // The fixture labels it by length alone: 18 characters give type "1", others "2". The CNPJ
    // root padded with underscores is also 18 long, yet must not choose a legal entity.
    const char16_t* documento;
    bool juridica;
    // The whole text of the box, so an empty box is its mask of underscores and not an empty
    // string.
    const char16_t* cpf;
    const char16_t* cnpj;
    // Empty when the document identifies nobody, since no file name can be formed from it.
    const char16_t* arquivo;
};

// GoogleTest finds this by the argument's namespace; without it a failing case is shown as the raw
// bytes of the struct.
void PrintTo(const CasoIdentificacao& caso, std::ostream* os) { *os << caso.nome; }

// The base is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class AtivacaoTest : public TelaCadastroTeste, public testing::WithParamInterface<CasoIdentificacao> {};

TEST_P(AtivacaoTest, DocumentoDaIdentificacaoEscolheOTipoDePessoa)
{
    const CasoIdentificacao& caso = GetParam();
    // Opens a second time: the screen SetUp made for the default CNPJ is destroyed and replaced,
    // so the control state checked below comes from this document.
    Abre(QString::fromUtf16(caso.documento));
    EXPECT_EQ(tela->PessoaFornecedor(), caso.juridica ? TelaCadastro::Pessoa::Juridica : TelaCadastro::Pessoa::Fisica);
    EXPECT_EQ(Ctl(Opt_PessoaJuridica).marcado, caso.juridica);
    EXPECT_EQ(Ctl(Opt_PessoaFisica).marcado, !caso.juridica);
    EXPECT_EQ(Texto(Msk_CpfFornecedor), QString::fromUtf16(caso.cpf));
    EXPECT_EQ(Texto(Msk_CnpjFornecedor), QString::fromUtf16(caso.cnpj));
    EXPECT_EQ(Ctl(Msk_CnpjFornecedor).habilitado, caso.juridica);
    EXPECT_EQ(Ctl(Txt_InscricaoEstadual).habilitado, caso.juridica);
    EXPECT_EQ(Ctl(Cmb_UfInsc).habilitado, caso.juridica);
    EXPECT_EQ(tela->ArquivoFornecedor(), QString::fromUtf16(caso.arquivo));
    EXPECT_EQ(Texto(Txt_RazaoSocial), id.NomeFornecedor);
    // Messages are not cleared between the two openings, so this holds both of them to silence,
    // even for a document that matches nothing.
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
}

// The file name drops the punctuation but keeps the rest: "012.345.678-90" gives 01234567890 with
// its leading zero, and letters stay in 12ABC34501DE35. "Nenhum" changes only the last check
// digit, 81 to 82, and so ends as a natural person with both masks empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, AtivacaoTest,
    testing::Values(
        CasoIdentificacao{"Cnpj", u"11.222.333/0001-81", true, u"___.___.___-__", u"11.222.333/0001-81",
                          u"Cadastro_Fornecedor_CNPJ_11222333000181.LCT"},
        CasoIdentificacao{"CpfComZeroAEsquerda", u"012.345.678-90", false, u"012.345.678-90",
                          u"__.___.___/____-__", u"Cadastro_Fornecedor_CPF_01234567890.LCT"},
        CasoIdentificacao{"CnpjComLetras", u"12.ABC.345/01DE-35", true, u"___.___.___-__", u"12.ABC.345/01DE-35",
                          u"Cadastro_Fornecedor_CNPJ_12ABC34501DE35.LCT"},
        // A CNPJ root names no one company, and so no file.
        CasoIdentificacao{"RaizDeCnpj", u"11.111.116/____-__", false, u"___.___.___-__", u"__.___.___/____-__", u""},
        // Neither: both boxes stay as the load left them and no file is looked for.
        CasoIdentificacao{"Nenhum", u"11.222.333/0001-82", false, u"___.___.___-__", u"__.___.___/____-__", u""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TelaCadastroTest, CargaPreparaListasPastaEGrades)
{
    EXPECT_EQ(carga.desfecho, ResultadoComando::Desfecho::Feito);
    EXPECT_EQ(tela->Icone(), PastasTrabalho::CaminhoIcone(programa.path()));
    for (ControleCadastro uf : {Cmb_UfInsc, Cmb_UfFRN, Cmb_UfProprietario}) {
        EXPECT_EQ(Ctl(uf).itens, L::UF()) << ControlesCadastro::Nome(uf).toStdString();
        EXPECT_EQ(Texto(uf), QStringLiteral("MG")) << ControlesCadastro::Nome(uf).toStdString();
    }
    EXPECT_EQ(Ctl(Cmb_TipLgrFrn).itens.size(), 30);
    EXPECT_EQ(Texto(Cmb_TipLgrFrn), QStringLiteral("RUA"));
    EXPECT_EQ(Texto(Cmb_TipoLogradouroProp), QStringLiteral("RUA"));
    EXPECT_EQ(Ctl(Cmb_Registro).itens, L::Registro());
    // This list and the participation list are loaded but start without a choice, unlike the state
    // and street boxes, which start on MG and RUA.
    EXPECT_EQ(Texto(Cmb_Registro), QString());
    EXPECT_EQ(Ctl(Cmb_tipoParticipacao).itens, L::Participacao());
    EXPECT_EQ(Texto(Cmb_tipoParticipacao), QString());
    EXPECT_EQ(Ctl(Cmb_EstadoCivil).itens.size(), 5);

    EXPECT_EQ(tela->PastaAtual(), PastasTrabalho::PastaCadastro(programa.path()));
    EXPECT_TRUE(QFileInfo(tela->PastaAtual()).isDir());

    const TabelaTexto& atividades = tela->Grid_Atividade();
    EXPECT_EQ(atividades.Colunas(), 1);
    // The count includes the heading in row 0, so 1 means no items. LinhasItens, used further
    // down, leaves the heading out.
    EXPECT_EQ(atividades.Linhas(), 1);
    EXPECT_EQ(atividades.Texto(0, 0), T::CabecalhoAtividade);
    EXPECT_EQ(atividades.Coluna(0).largura, 6000);

    TabelaTexto& socios = tela->Grid_Proprietario();
    ASSERT_EQ(socios.Colunas(), ColProprietario::Quantas);
    EXPECT_EQ(socios.Linhas(), 1);
    EXPECT_EQ(socios.Texto(0, ColProprietario::Documento), QStringLiteral("CPF/CNPJ"));
    EXPECT_EQ(socios.Texto(0, ColProprietario::Cep), QStringLiteral("CEP"));
    // Hidden columns still hold data; shown ones have their widths.
    for (int c : {ColProprietario::Zero, ColProprietario::Bairro, ColProprietario::TipoLogradouro,
                  ColProprietario::Logradouro, ColProprietario::Numero, ColProprietario::Complemento,
                  ColProprietario::TipFrn})
        EXPECT_EQ(socios.Coluna(c).largura, 0) << c;
    EXPECT_EQ(socios.Coluna(ColProprietario::Nome).largura, 3500);
    EXPECT_EQ(socios.Coluna(ColProprietario::Nacionalidade).largura, 1800);

    // As drawn: nothing yellow, the CVM frame and the folder panel hidden.
    EXPECT_TRUE(Amarelos().isEmpty());
    EXPECT_FALSE(Ctl(Frame_ComissaoMobil).visivel);
    EXPECT_FALSE(Ctl(Frame_Diretorio).visivel);
    EXPECT_FALSE(Ctl(Txt_DocEstrangeiro).habilitado);
    EXPECT_EQ(tela->AbaAtual(), TelaCadastro::Aba::DadosCadastrais);
    EXPECT_EQ(tela->BotaoPadrao(), std::nullopt);
}

TEST_F(TelaCadastroTest, SemIconeACargaParaComOAvisoComum)
{
    QFile::remove(PastasTrabalho::CaminhoIcone(programa.path()));
    // Takes away the registration folder made by the load in SetUp; left in place, it would make
    // the last check of this test fail whatever the second load did.
    ASSERT_TRUE(QDir(PastasTrabalho::PastaArquivos(programa.path())).removeRecursively());
    pessoa.Limpa();
    Abre(CnpjFornecedor);
    EXPECT_EQ(carga.desfecho, ResultadoComando::Desfecho::Falhou);
    // Abre activates the screen even after a failed load, so the count of one also shows that
    // activation adds no message of its own.
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, QString::fromUtf16(TextoDadosInconsistentes));
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    // It stopped at the icon: no list was loaded and no folder made.
    EXPECT_TRUE(Ctl(Cmb_UfFRN).itens.isEmpty());
    EXPECT_TRUE(tela->Icone().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(PastasTrabalho::PastaCadastro(programa.path())));
}

TEST_F(TelaCadastroTest, AtivarDeNovoSoVoltaAAbaZero)
{
    tela->MostraAba(TelaCadastro::Aba::InformacoesComplementares);
    tela->DefineTexto(Txt_RazaoSocial, QStringLiteral("OUTRO NOME"));
    tela->DefineTexto(Txt_InscricaoEstadual, QStringLiteral("123"));
    tela->Ativa();
    EXPECT_EQ(tela->AbaAtual(), TelaCadastro::Aba::DadosCadastrais);
    EXPECT_EQ(Ctl(Tab_Cadastro).pagina, 0);
    // What was typed stays: the person type is not chosen again, the name not put back.
    EXPECT_EQ(Texto(Txt_RazaoSocial), QStringLiteral("OUTRO NOME"));
    EXPECT_EQ(Texto(Txt_InscricaoEstadual), QStringLiteral("123"));
}

// A control the screen's list does not hold cannot be asked for: the model takes the list's
// values, never a name, so a typo does not compile (and cannot read as a control shown and
// empty in a build without assertions).
template <typename Nome>
concept PedeControle = requires(const TelaCadastro& t, Nome n) { t.Texto(n); };
static_assert(PedeControle<ControleCadastro>);
static_assert(!PedeControle<QString>);
static_assert(!PedeControle<const char*>);
// An index is refused as well, which is why loops over the list write the cast
// ControleCadastro(i).
static_assert(!PedeControle<int>);

TEST_F(TelaCadastroTest, CadaControleTemONomeDoSeuWidget)
{
    QStringList nomes;
    // The controls are numbered from 0 to Quantos - 1 without gaps, which this loop and the
    // fixture's Amarelos depend on.
    for (int i = 0; i < ControlesCadastro::Quantos; ++i) nomes.append(ControlesCadastro::Nome(ControleCadastro(i)));
    EXPECT_EQ(ControlesCadastro::Nome(Txt_RazaoSocial), QStringLiteral("Txt_RazaoSocial"));
    EXPECT_EQ(ControlesCadastro::Nome(Cmd_ConfirmarDiretorio), QStringLiteral("Cmd_ConfirmarDiretorio"));
    // The capital in the middle belongs to the name; the comparison is case-sensitive, so tidying
    // it on one side would break the match.
    EXPECT_EQ(ControlesCadastro::Nome(TxT_NroEndPrp), QStringLiteral("TxT_NroEndPrp"));
    // One name a control: the window finds each widget by its control.
    EXPECT_EQ(QSet<QString>(nomes.begin(), nomes.end()).size(), nomes.size());
}

// --- supplier side ---

TEST_F(TelaCadastroTest, RazaoSocialEmMaiusculasAoPerderOFoco)
{
    // The accented letters matter: an upper-casing limited to ASCII would leave "ã" as it is and
    // fail here.
    tela->DefineTexto(Txt_RazaoSocial, QStringLiteral("papelaria são joão"));
    tela->PerdeFocoTxt_RazaoSocial();
    EXPECT_EQ(Texto(Txt_RazaoSocial), QStringLiteral("PAPELARIA SÃO JOÃO"));
}

TEST_F(TelaCadastroTest, TrocarTipoDePessoaLimpaDocumentosEInscricao)
{
    // Typed while the person is still a legal entity, so that the switch to a natural person has
    // something to clear besides the CNPJ.
    tela->DefineTexto(Txt_InscricaoEstadual, QStringLiteral("062.307.904/0081"));
    tela->ClicaOpt_PessoaFisica();
    EXPECT_EQ(Texto(Msk_CnpjFornecedor), QStringLiteral("__.___.___/____-__"));
    EXPECT_EQ(Texto(Msk_CpfFornecedor), QStringLiteral("___.___.___-__"));
    EXPECT_EQ(Texto(Txt_InscricaoEstadual), QString());
    EXPECT_FALSE(Ctl(Txt_InscricaoEstadual).habilitado);
    EXPECT_FALSE(Ctl(Lbl_InscricaoEstadual).habilitado);
    EXPECT_FALSE(Ctl(Cmb_UfInsc).habilitado);
    EXPECT_TRUE(Ctl(Msk_CpfFornecedor).habilitado);
    EXPECT_TRUE(Ctl(Lbl_CPF).habilitado);
    EXPECT_FALSE(Ctl(Lbl_Cnpj).habilitado);

    // Gives the switch back a CPF to wipe, so the empty mask below is a result and not a leftover.
    tela->DefineTexto(Msk_CpfFornecedor, CpfFornecedor);
    tela->ClicaOpt_PessoaJuridica();
    EXPECT_EQ(Texto(Msk_CnpjFornecedor), QStringLiteral("__.___.___/____-__"));
    EXPECT_EQ(Texto(Msk_CpfFornecedor), QStringLiteral("___.___.___-__"));
    EXPECT_TRUE(Ctl(Txt_InscricaoEstadual).habilitado);
    EXPECT_FALSE(Ctl(Msk_CpfFornecedor).habilitado);

    // "Jurídica" keeps a CNPJ already typed.
    tela->DefineTexto(Msk_CnpjFornecedor, CnpjFornecedor);
    tela->EscolhePessoaJuridica();
    EXPECT_EQ(Texto(Msk_CnpjFornecedor), CnpjFornecedor);
}

struct CasoDestaque {
    const char* nome;
    bool deJuridica;                      // the person type before the switch
    ListaCaixas antes;  // highlighted before
    ListaCaixas depois; // highlighted after
};

void PrintTo(const CasoDestaque& caso, std::ostream* os) { *os << caso.nome; }

class DestaqueTipoPessoaTest : public TelaCadastroTeste, public testing::WithParamInterface<CasoDestaque> {};

TEST_P(DestaqueTipoPessoaTest, DestaqueAcompanhaODocumento)
{
    const CasoDestaque& caso = GetParam();
    // SetUp leaves a legal entity, so only cases that start from a natural person need this click.
    // It comes before the highlighting, because a switch with boxes already lit would move the
    // highlight.
    if (!caso.deJuridica) tela->ClicaOpt_PessoaFisica();
    for (ControleCadastro c : caso.antes) tela->Destaca(c);
    if (caso.deJuridica)
        tela->ClicaOpt_PessoaFisica();
    else
        tela->ClicaOpt_PessoaJuridica();
    // Amarelos answers in the order of the controls' list, so the expected boxes are sorted the
    // same way and a case may write them in any order.
    EXPECT_EQ(Amarelos(), Ordenadas(caso.depois));
}

// In the first case the highlight passes from CNPJ to CPF and the two state registration boxes go
// out, while the district, unrelated to the person type, stays lit. The other way round, a lit CPF
// lights the CNPJ and both registration boxes.
INSTANTIATE_TEST_SUITE_P(
    Casos, DestaqueTipoPessoaTest,
    testing::Values(
        CasoDestaque{"CnpjParaCpf", true, {Msk_CnpjFornecedor, Cmb_UfInsc, Txt_InscricaoEstadual, Txt_BairroFrn},
                     {Msk_CpfFornecedor, Txt_BairroFrn}},
        CasoDestaque{"CpfParaCnpjUfEInscricao", false, {Msk_CpfFornecedor},
                     {Msk_CnpjFornecedor, Cmb_UfInsc, Txt_InscricaoEstadual}},
        // Only a highlighted document moves the highlight.
        CasoDestaque{"InscricaoSemODocumentoFica", true, {Txt_InscricaoEstadual}, {Txt_InscricaoEstadual}},
        CasoDestaque{"SemDestaqueNadaAcende", false, {}, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TelaCadastroTest, LimpaDestaquesVoltaTodasAsCaixasAoBranco)
{
    for (ControleCadastro c : {Txt_RazaoSocial, Msk_CepEndFrn, Cmb_UfFRN, Txt_ObjSocial, Cmb_tipoParticipacao})
        tela->Destaca(c);
    // Shows that the five boxes did light up; without it, the empty result further down would
    // prove nothing.
    ASSERT_EQ(Amarelos().size(), 5);
    tela->LimpaDestaques();
    EXPECT_TRUE(Amarelos().isEmpty());
    // Amarelos tells only that a box is not yellow, so one box is also compared with the white it
    // must return to.
    EXPECT_EQ(Ctl(Txt_RazaoSocial).corFundo, Destaques::Branco);
}

TEST_F(TelaCadastroTest, EmpresaEstrangeiraECompanhiaAberta)
{
    tela->ClicaChk_EmpresaEstrangeira(true);
    EXPECT_TRUE(Ctl(Txt_DocEstrangeiro).habilitado);
    EXPECT_TRUE(Ctl(Lbl_DocumentoEstrangeiro).habilitado);
    tela->DefineTexto(Txt_DocEstrangeiro, QStringLiteral("PASS-778"));
    tela->ClicaChk_EmpresaEstrangeira(false);
    EXPECT_FALSE(Ctl(Txt_DocEstrangeiro).habilitado);
    EXPECT_EQ(Texto(Txt_DocEstrangeiro), QString());

    tela->ClicaChk_CompanhiaAberta(true);
    EXPECT_TRUE(Ctl(Frame_ComissaoMobil).visivel);
    tela->DefineTexto(Txt_NumeroCVM, QStringLiteral("12345"));
    tela->ClicaChk_CompanhiaAberta(false);
    EXPECT_FALSE(Ctl(Frame_ComissaoMobil).visivel);
    // Unlike the foreign document above, which unticking empties, this number survives in the
    // hidden frame; the validation tests accept such a leftover for a company that is not listed.
    EXPECT_EQ(Texto(Txt_NumeroCVM), QStringLiteral("12345"));
}

struct CasoTecla {
    const char* nome;
    // A character code or an ASCII control code: 8 is Backspace, 13 Enter and 22 Ctrl+V, which
    // must pass or the box could not be corrected, confirmed or pasted into.
    int codigo;
    bool passa;
};

void PrintTo(const CasoTecla& caso, std::ostream* os) { *os << caso.nome; }

class TeclaCvmTest : public TelaCadastroTeste, public testing::WithParamInterface<CasoTecla> {};

TEST_P(TeclaCvmTest, SoDigitosEControles)
{
    int codigo = GetParam().codigo;
    EXPECT_EQ(tela->TeclaTxt_NumeroCVM(codigo), GetParam().passa);
    // The handler changes the code it is given: ',' returns false and leaves 0, while '9' returns
    // true and stays 57.
    EXPECT_EQ(codigo, GetParam().passa ? GetParam().codigo : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, TeclaCvmTest,
                         testing::Values(CasoTecla{"Zero", '0', true}, CasoTecla{"Nove", '9', true},
                                         CasoTecla{"Backspace", 8, true}, CasoTecla{"Enter", 13, true},
                                         CasoTecla{"Colar", 22, true}, CasoTecla{"Virgula", ',', false},
                                         CasoTecla{"Ponto", '.', false}, CasoTecla{"Letra", 'a', false},
                                         CasoTecla{"Menos", '-', false}, CasoTecla{"Branco", ' ', false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- value lists ---

struct CasoLista {
    const char* nome;
    ControleCadastro caixa;
    // The test calls it and keeps the returned reference to its end, so it must name a list that
    // outlives the call.
    const QStringList& (*lista)();
};

void PrintTo(const CasoLista& caso, std::ostream* os) { *os << caso.nome; }

class AbreListaTest : public TelaCadastroTeste, public testing::WithParamInterface<CasoLista> {};

TEST_P(AbreListaTest, AbrirRecarregaEDeixaACaixaVazia)
{
    const ControleCadastro caixa = GetParam().caixa;
    const QStringList& lista = GetParam().lista();
    // Puts a choice in the box first, so that the emptying can be seen. This asks for lists of two
    // items or more, as value(1) gives an empty string for a shorter one.
    tela->EscolheLista(caixa, lista.value(1));
    ASSERT_EQ(Texto(caixa), lista.value(1));
    tela->AbreLista(caixa);
    // Equality with the whole list shows that opening replaces the items: the load has already
    // filled the box, so appending would leave them twice.
    EXPECT_EQ(Ctl(caixa).itens, lista);
    EXPECT_EQ(Texto(caixa), QString());
}

INSTANTIATE_TEST_SUITE_P(Casos, AbreListaTest,
                         testing::Values(CasoLista{"UfInsc", Cmb_UfInsc, &L::UF},
                                         CasoLista{"UfFRN", Cmb_UfFRN, &L::UF},
                                         CasoLista{"UfProprietario", Cmb_UfProprietario, &L::UF},
                                         CasoLista{"TipLgrFrn", Cmb_TipLgrFrn, &L::Logradouro},
                                         CasoLista{"Registro", Cmb_Registro, &L::Registro},
                                         CasoLista{"EstadoCivil", Cmb_EstadoCivil, &L::EstadoCivil},
                                         CasoLista{"Participacao", Cmb_tipoParticipacao, &L::Participacao}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TelaCadastroTest, TipoDeLogradouroEsvaziaONome)
{
    tela->DefineTexto(Txt_DesLogradouroFrn, QStringLiteral("Afonso Pena"));
    // Choosing the type wipes the name typed before it, so code that fills these boxes must set
    // the type first and the name second.
    tela->EscolheLista(Cmb_TipLgrFrn, QStringLiteral("AVENIDA"));
    EXPECT_EQ(Texto(Cmb_TipLgrFrn), QStringLiteral("AVENIDA"));
    EXPECT_EQ(Texto(Txt_DesLogradouroFrn), QString());
    // The owner's street type has no such rule.
    tela->DefineTexto(Txt_LogradouroProprietario, QStringLiteral("das Flores"));
    tela->EscolheLista(Cmb_TipoLogradouroProp, QStringLiteral("AVENIDA"));
    EXPECT_EQ(Texto(Txt_LogradouroProprietario), QStringLiteral("das Flores"));
}

// --- tabs ---

TEST_F(TelaCadastroTest, AbasComBotaoPadraoEFoco)
{
    // Focus on a box of the second tab brings that tab to the front, and with it the insert button
    // becomes the default one.
    tela->FocoCmb_Registro();
    EXPECT_EQ(tela->AbaAtual(), TelaCadastro::Aba::InformacoesComplementares);
    EXPECT_EQ(Ctl(Tab_Cadastro).pagina, 1);
    EXPECT_EQ(tela->BotaoPadrao(), Cmd_InserePrp);
    EXPECT_EQ(tela->Foco(), Cmb_Registro);

    tela->MostraAba(TelaCadastro::Aba::DadosCadastrais);
    EXPECT_EQ(tela->Foco(), Txt_ObjSocial);
    // Once set, the default button stays.
    EXPECT_EQ(tela->BotaoPadrao(), Cmd_InserePrp);

    // Showing the tab already shown moves nothing.
    tela->MostraAba(TelaCadastro::Aba::DadosCadastrais);
    // The earlier request for Txt_ObjSocial does not linger: when nothing moves, there is no focus
    // to give.
    EXPECT_EQ(tela->Foco(), std::nullopt);
}

// --- lines of business ---

TEST_F(TelaCadastroTest, AtividadesComMaiusculasRepetidasEVazias)
{
    const auto adiciona = [&](const QString& texto) {
        pessoa.Limpa();
        tela->DefineTexto(Txt_Atividade, texto);
        return tela->ClicaCmd_AddAtividade();
    };
    // Stored without its outer blanks, so the next "Papelaria" counts as a repetition.
    EXPECT_TRUE(adiciona(QStringLiteral("  Papelaria ")).Ok());
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(Texto(Txt_Atividade), QString());
    EXPECT_EQ(tela->Foco(), Txt_Atividade);
    EXPECT_EQ(tela->Grid_Atividade().LinhaAtual(), 1);

    const ResultadoComando repetida = adiciona(QStringLiteral("Papelaria"));
    EXPECT_EQ(repetida.desfecho, ResultadoComando::Desfecho::Recusado);
    EXPECT_EQ(pessoa.Textos(), QStringList{T::AtividadeRepetida});
    EXPECT_EQ(pessoa.mensagens[0].titulo, T::Atencao);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Informacao);
    // A refusal keeps the text for correction, while a success empties the box; the focus returns
    // to it either way.
    EXPECT_EQ(Texto(Txt_Atividade), QStringLiteral("Papelaria"));
    EXPECT_EQ(tela->Foco(), Txt_Atividade);

    // Letter case counts.
    EXPECT_TRUE(adiciona(QStringLiteral("PAPELARIA")).Ok());
    EXPECT_EQ(tela->Grid_Atividade().LinhaAtual(), 2);

    for (const QString& vazia : {QString(), QStringLiteral("   ")}) {
        EXPECT_EQ(adiciona(vazia).desfecho, ResultadoComando::Desfecho::Recusado);
        EXPECT_EQ(pessoa.Textos(), QStringList{T::AtividadeVazia});
    }
    const TabelaTexto& grade = tela->Grid_Atividade();
    // Five additions were tried and two entered: the repeated one and the two empty ones left the
    // grid alone.
    ASSERT_EQ(grade.LinhasItens(), 2);
    EXPECT_EQ(grade.Texto(1, 0), QStringLiteral("Papelaria"));
    EXPECT_EQ(grade.Texto(2, 0), QStringLiteral("PAPELARIA"));
}

TEST_F(TelaCadastroTest, AtividadeComCaractereForaDoCodigoNaoEntra)
{
    pessoa.Limpa();
    tela->DefineTexto(ControlesCadastro::Txt_Atividade, QStringLiteral("Papelaria ✓"));
    const ResultadoComando r = tela->ClicaCmd_AddAtividade();
    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Recusado);
    EXPECT_EQ(tela->Grid_Atividade().LinhasItens(), 0);
    // One message only, laid out as TextoFalhas does it: the heading, a blank line, then a line
    // for the fault with a line break after it. That line names the box and shows the character.
    EXPECT_EQ(pessoa.Textos(), QStringList{TextosCadastro::CaracteresRecusados + "\n\n" +
                                           TextosCadastro::CaractereForaDoCodigo.arg(TextosCadastro::Atividade,
                                                                                     QStringLiteral("✓")) +
                                           "\n"});
    EXPECT_EQ(tela->Foco(), ControlesCadastro::Txt_Atividade);
    EXPECT_EQ(Texto(ControlesCadastro::Txt_Atividade), QStringLiteral("Papelaria ✓"));
    EXPECT_EQ(Amarelos(), ListaCaixas{ControlesCadastro::Txt_Atividade});
}

TEST_F(TelaCadastroTest, DuploCliqueDevolveAAtividadeParaACaixa)
{
    for (const char* a : {"Papelaria", "Livraria", "Informática"}) {
        tela->DefineTexto(Txt_Atividade, QString::fromUtf8(a));
        tela->ClicaCmd_AddAtividade();
    }
    TabelaTexto& grade = tela->Grid_Atividade();
    // Rows are 1 Papelaria, 2 Livraria and 3 Informática. Taking out row 2 moves Informática up
    // into it, which the check on that row confirms.
    grade.DefineCelulaAtual(2, 0);
    tela->DblClickGrid_Atividade();
    EXPECT_EQ(Texto(Txt_Atividade), QStringLiteral("Livraria"));
    ASSERT_EQ(grade.LinhasItens(), 2);
    EXPECT_EQ(grade.Texto(2, 0), QStringLiteral("Informática"));

    // The heading can be the current cell too, and a double click on it must remove nothing.
    grade.DefineCelulaAtual(0, 0);
    tela->DblClickGrid_Atividade();
    EXPECT_EQ(grade.LinhasItens(), 2);

    grade.DefineCelulaAtual(1, 0);
    tela->DblClickGrid_Atividade();
    // Set again instead of relying on where a removal leaves the current cell. This second double
    // click finds Informática in row 1 and puts it in the box over Papelaria.
    grade.DefineCelulaAtual(1, 0);
    tela->DblClickGrid_Atividade();
    EXPECT_EQ(Texto(Txt_Atividade), QStringLiteral("Informática"));
    EXPECT_EQ(grade.Linhas(), 1);
}

TEST_F(TelaCadastroTest, CancelarLimpaATelaMasNaoAPasta)
{
    tela->DefineTexto(Txt_NomeFantasia, QStringLiteral("BOA VISTA"));
    tela->DefineTexto(Txt_Atividade, QStringLiteral("Papelaria"));
    tela->ClicaCmd_AddAtividade();
    tela->ClicaChk_CompanhiaAberta(true);
    tela->Destaca(Txt_BairroFrn);
    tela->MostraAba(TelaCadastro::Aba::InformacoesComplementares);
    PreencheSocio(CpfSocio, QStringLiteral("Ana"), L::MembroQuadro);
    // Must succeed, or the owner grid would be empty before cancelling and its check would say
    // nothing.
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());

    EXPECT_TRUE(tela->Cancelar().Ok());
    EXPECT_EQ(tela->AbaAtual(), TelaCadastro::Aba::DadosCadastrais);
    EXPECT_EQ(Texto(Txt_RazaoSocial), QString());
    EXPECT_EQ(Texto(Txt_NomeFantasia), QString());
    // Not the legal entity that the identification asks for: cancelling does not choose the person
    // type from the document again.
    EXPECT_EQ(tela->PessoaFornecedor(), TelaCadastro::Pessoa::Fisica);
    EXPECT_EQ(Texto(Cmb_UfInsc), QStringLiteral("MG"));
    EXPECT_EQ(Texto(Cmb_TipLgrFrn), QStringLiteral("RUA"));
    EXPECT_EQ(tela->Grid_Atividade().Linhas(), 1);
    EXPECT_EQ(tela->Grid_Proprietario().Linhas(), 1);
    // Emptied of its items, not merely of the choice, as is the participation list; AbreLista
    // fills them again.
    EXPECT_TRUE(Ctl(Cmb_Registro).itens.isEmpty());
    EXPECT_TRUE(Ctl(Cmb_tipoParticipacao).itens.isEmpty());
    EXPECT_FALSE(Ctl(Frame_ComissaoMobil).visivel);
    EXPECT_TRUE(Amarelos().isEmpty());
    EXPECT_EQ(tela->Foco(), Txt_RazaoSocial);
    EXPECT_EQ(tela->PastaAtual(), PastasTrabalho::PastaCadastro(programa.path()));
    EXPECT_EQ(id.NomeFornecedor, QStringLiteral("Papelaria Boa Vista Ltda"));
}

// Enter in "Atividade" adds the line as the button does; other keys are the box's.
TEST_F(TelaCadastroTest, EnterNaAtividadeAdiciona)
{
    tela->DefineTexto(Txt_Atividade, QStringLiteral(" Papelaria "));
    tela->TeclaTxt_Atividade('P');
    EXPECT_EQ(tela->Grid_Atividade().LinhasItens(), 0);
    tela->TeclaTxt_Atividade(13);
    ASSERT_EQ(tela->Grid_Atividade().LinhasItens(), 1);
    EXPECT_EQ(tela->Grid_Atividade().Texto(1, 0), QStringLiteral("Papelaria"));
    EXPECT_TRUE(Texto(Txt_Atividade).isEmpty());
    EXPECT_EQ(tela->Foco(), Txt_Atividade);
    pessoa.Limpa();
    // The first Enter emptied the box, so the same key now meets the refusal of an empty line.
    tela->TeclaTxt_Atividade(13);
    EXPECT_EQ(pessoa.Textos(), QStringList{T::AtividadeVazia});
}

} // namespace
