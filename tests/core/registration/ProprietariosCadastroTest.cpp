/*
 * Exercises the owners' part of the registration screen: checking the entry, inserting it into the
 * list, taking a row back for editing and removing it. Most tests fill the entry with
 * `PreencheSocio`, press the insert button and read the resulting row with `Socio`. Row 0 of the
 * grid is the header, so owners count from 1 and a `LinhaEmEdicao` of 0 means that no row is being
 * edited. A double click copies a row into the entry but leaves it listed until the next accepted
 * insertion or a removal. Two parameterised suites cover the refusals of an entry and the owners
 * read from a file.
 */
#include "AmostraCadastro.h"
#include "TelaCadastroTeste.h"
#include "core/common/Avisos.h"

#include <QDir>

namespace {

using namespace ControlesCadastro;
namespace T = TextosCadastro;
namespace L = ListasCadastro;
namespace Col = ColProprietario;

class ProprietariosTest : public TelaCadastroTeste {
protected:
    // The owners' boxes are worked on the complementary tab, so it is shown before each test;
    // clearing afterwards drops any message the set-up caused, since the tests count messages from
    // zero.
    void SetUp() override
    {
        TelaCadastroTeste::SetUp();
        tela->MostraAba(TelaCadastro::Aba::InformacoesComplementares);
        pessoa.Limpa();
    }

    // Builds the expected refusal: the heading, an empty line, then each message closed by a line
    // break, the last one included. One message therefore gives three breaks in all, and n
    // messages give 2 + n.
    static QString Recusa(const QStringList& mensagens)
    {
        QString texto = T::CamposNaoInformados + QStringLiteral("\n\n");
        for (const QString& m : mensagens) texto += m + QStringLiteral("\n");
        return texto;
    }
};

// --- the checks ---

struct CasoEntrada {
    const char* nome;
    std::function<void(TelaCadastro&)> prepara;
    // In the order of the checks, because they are compared as one joined text.
    QStringList mensagens;
    // Can be longer or shorter than `mensagens`: one message may colour two boxes, and two
    // messages may colour the same box.
    ListaCaixas amarelos;
    // The box of the first failure; where that failure names two boxes, the second of them.
    ControleCadastro foco;
};

void PrintTo(const CasoEntrada& caso, std::ostream* os) { *os << caso.nome; }

class ChecagemSocioTest : public ProprietariosTest, public testing::WithParamInterface<CasoEntrada> {};

TEST_P(ChecagemSocioTest, RecusaComTodasAsMensagensJuntas)
{
    const CasoEntrada& caso = GetParam();
    // Something on tab 0 is yellow from before: the checks start from white.
    tela->Destaca(Txt_BairroFrn);
    // Leaves the owners' tab on purpose: the refusal has to bring it back, and the check of
    // `AbaAtual` would prove nothing if the tab had never changed.
    tela->MostraAba(TelaCadastro::Aba::DadosCadastrais);
    caso.prepara(*tela);

    const ResultadoComando r = tela->ClicaCmd_InserePrp();
    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Recusado);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, Recusa(caso.mensagens));
    // The refusal reaches the caller and the person with the same text.
    EXPECT_EQ(r.mensagem, pessoa.mensagens[0].texto);
    EXPECT_EQ(pessoa.mensagens[0].titulo, T::Atencao);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Informacao);
    EXPECT_EQ(Amarelos(), Ordenadas(caso.amarelos));
    EXPECT_EQ(tela->Foco(), caso.foco);
    EXPECT_EQ(tela->AbaAtual(), TelaCadastro::Aba::InformacoesComplementares);
    // `Linhas` counts the header, so 1 means that no owner was listed.
    EXPECT_EQ(tela->Grid_Proprietario().Linhas(), 1);
}

const auto kNada = [](TelaCadastro&) {};

// The default entry gives 8 messages but 9 yellow boxes, because a missing street name colours the
// street type as well. With everything failing there are 10 messages and 10 boxes: the street type
// is then named by two messages but listed once.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemSocioTest,
    testing::Values(
        // The entry as the screen opens: street type "RUA" and UF "MG" pass.
        CasoEntrada{"EntradaPadraoOitoMensagens", kNada,
                    {T::CpfPropFalta, T::NomePropFalta, T::NacionalidadePropFalta, T::LogradouroPropFalta,
                     T::BairroPropFalta, T::CidadePropFalta, T::CepPropFalta, T::ParticipacaoFalta},
                    {Msk_CpfProp, Txt_NomeProprietario, Txt_NacionalidadePro, Cmb_TipoLogradouroProp,
                     Txt_LogradouroProprietario, Txt_BairroProprietario, Txt_CidadeSocio, Msk_CepProprietario,
                     Cmb_tipoParticipacao},
                    Msk_CpfProp},
        CasoEntrada{"TudoFalhando",
                    [](TelaCadastro& t) {
                        t.ClicaOpt_PessoaJuridicaProp();
                        // The digits 11.444.777/0001 call for the check digits 61, so 62 is
                        // complete but invalid. That gives the "invalid" message instead of the
                        // "missing" one.
                        t.DefineTexto(Msk_CnpjProp, QStringLiteral("11.444.777/0001-62"));
                        t.EscolheLista(Cmb_TipoLogradouroProp, QString());
                        // Opening the UF list drops the preset "MG"; with nothing chosen
                        // afterwards the UF counts as missing.
                        t.AbreLista(Cmb_UfProprietario);
                        // A name made only of blanks counts as missing too.
                        t.DefineTexto(Txt_NomeProprietario, QStringLiteral("   "));
                    },
                    {T::CnpjPropInvalido, T::NomePropFalta, T::NacionalidadePropFalta, T::TipoLogradouroPropFalta,
                     T::LogradouroPropFalta, T::BairroPropFalta, T::CidadePropFalta, T::UfPropFalta, T::CepPropFalta,
                     T::ParticipacaoFalta},
                    {Msk_CnpjProp, Txt_NomeProprietario, Txt_NacionalidadePro, Cmb_TipoLogradouroProp,
                     Txt_LogradouroProprietario, Txt_BairroProprietario, Txt_CidadeSocio, Cmb_UfProprietario,
                     Msk_CepProprietario, Cmb_tipoParticipacao},
                    Msk_CnpjProp},
        CasoEntrada{"CpfInvalido",
                    [](TelaCadastro& t) {
                        // 111.444.777 calls for the check digits 35, so only the last digit is
                        // wrong. The other required boxes are filled, which leaves the document as
                        // the single failure.
                        t.DefineTexto(Msk_CpfProp, QStringLiteral("111.444.777-36"));
                        t.DefineTexto(Txt_NomeProprietario, QStringLiteral("Ana"));
                        t.DefineTexto(Txt_NacionalidadePro, QStringLiteral("Brasileira"));
                        t.DefineTexto(Txt_LogradouroProprietario, QStringLiteral("das Flores"));
                        t.DefineTexto(Txt_BairroProprietario, QStringLiteral("Centro"));
                        t.DefineTexto(Txt_CidadeSocio, QStringLiteral("Belo Horizonte"));
                        t.DefineTexto(Msk_CepProprietario, QStringLiteral("30.130-010"));
                        t.EscolheLista(Cmb_tipoParticipacao, L::MembroQuadro);
                    },
                    {T::CpfPropInvalido}, {Msk_CpfProp}, Msk_CpfProp},
        // The first failure naming two boxes puts the focus on the second.
        CasoEntrada{"FocoNaUltimaCaixaDaPrimeiraFalha",
                    [](TelaCadastro& t) {
                        // Only the street name and the CEP are left out. "RUA" is still chosen,
                        // yet its box turns yellow along with the empty name, and the later CEP
                        // failure does not take the focus away.
                        t.DefineTexto(Msk_CpfProp, QStringLiteral("111.444.777-35"));
                        t.DefineTexto(Txt_NomeProprietario, QStringLiteral("Ana"));
                        t.DefineTexto(Txt_NacionalidadePro, QStringLiteral("Brasileira"));
                        t.DefineTexto(Txt_BairroProprietario, QStringLiteral("Centro"));
                        t.DefineTexto(Txt_CidadeSocio, QStringLiteral("Belo Horizonte"));
                        t.EscolheLista(Cmb_tipoParticipacao, L::MembroQuadro);
                    },
                    {T::LogradouroPropFalta, T::CepPropFalta},
                    {Cmb_TipoLogradouroProp, Txt_LogradouroProprietario, Msk_CepProprietario},
                    Txt_LogradouroProprietario},
        // A root passes the check digits of a root, but names no one company.
        CasoEntrada{"RaizDeCnpj",
                    [](TelaCadastro& t) {
                        t.ClicaOpt_PessoaJuridicaProp();
                        // Eight characters are filled and the rest of the mask is blank. A partly
                        // filled mask is reported as invalid, while the untouched mask of the
                        // "CnpjVazio" case is reported as missing.
                        t.DefineTexto(Msk_CnpjProp, QStringLiteral("11.111.116/____-__"));
                        t.DefineTexto(Txt_NomeProprietario, QStringLiteral("Holding"));
                        t.DefineTexto(Txt_NacionalidadePro, QStringLiteral("Brasileira"));
                        t.DefineTexto(Txt_LogradouroProprietario, QStringLiteral("das Flores"));
                        t.DefineTexto(Txt_BairroProprietario, QStringLiteral("Centro"));
                        t.DefineTexto(Txt_CidadeSocio, QStringLiteral("Belo Horizonte"));
                        t.DefineTexto(Msk_CepProprietario, QStringLiteral("30.130-010"));
                        t.EscolheLista(Cmb_tipoParticipacao, L::MembroQuadro);
                    },
                    {T::CnpjPropInvalido}, {Msk_CnpjProp}, Msk_CnpjProp},
        CasoEntrada{"CnpjVazio", [](TelaCadastro& t) { t.ClicaOpt_PessoaJuridicaProp(); },
                    {T::CnpjPropFalta, T::NomePropFalta, T::NacionalidadePropFalta, T::LogradouroPropFalta,
                     T::BairroPropFalta, T::CidadePropFalta, T::CepPropFalta, T::ParticipacaoFalta},
                    {Msk_CnpjProp, Txt_NomeProprietario, Txt_NacionalidadePro, Cmb_TipoLogradouroProp,
                     Txt_LogradouroProprietario, Txt_BairroProprietario, Txt_CidadeSocio, Msk_CepProprietario,
                     Cmb_tipoParticipacao},
                    Msk_CnpjProp}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ProprietariosTest, CepParcialPassaERowFicaComoMostrado)
{
    PreencheSocio(CpfSocio, QStringLiteral("  Ana Maria  "), L::RepresentanteLegal);
    // Five positions are still blank. The owner's CEP is refused only when it is missing, so this
    // one passes and is listed with its mask characters.
    tela->DefineTexto(Msk_CepProprietario, QStringLiteral("30.1__-___"));
    tela->DefineTexto(TxT_NroEndPrp, QStringLiteral(" 120 "));
    const ResultadoComando r = tela->ClicaCmd_InserePrp();
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    ASSERT_EQ(tela->Grid_Proprietario().LinhasItens(), 1);
    EXPECT_EQ(Socio(1, Col::Zero), QStringLiteral("0"));
    // The blanks typed around the name are cut off before it is listed.
    EXPECT_EQ(Socio(1, Col::Nome), QStringLiteral("Ana Maria"));
    EXPECT_EQ(Socio(1, Col::Documento), QStringLiteral("CPF. 111.444.777-35"));
    // "CPF. " takes 5 characters and the masked number 14, which makes 19.
    EXPECT_EQ(Socio(1, Col::Documento).size(), 19);
    EXPECT_EQ(Socio(1, Col::Uf), QStringLiteral("MG"));
    EXPECT_EQ(Socio(1, Col::Participacao), L::RepresentanteLegal);
    // The number goes into the address as typed, blanks and all.
    EXPECT_EQ(Socio(1, Col::Endereco), QStringLiteral("RUA das Flores,  120  comple. apto 3"));
    // The number's own column is trimmed, unlike the address: there ", " is followed by " 120 "
    // and then by " comple. ", which is why two blanks stand on each side of 120.
    EXPECT_EQ(Socio(1, Col::Numero), QStringLiteral("120"));
    EXPECT_EQ(Socio(1, Col::Cep), QStringLiteral("30.1__-___"));
    // 1 marks a person; a company gets 2, as the test of the double click shows.
    EXPECT_EQ(Socio(1, Col::TipFrn), QStringLiteral("1"));
    EXPECT_EQ(Socio(1, Col::EstadoCivil), QString());
    EXPECT_EQ(Socio(1, Col::Nacionalidade), QStringLiteral("Brasileira"));

    // The entry is ready for the next one.
    EXPECT_EQ(Texto(Msk_CpfProp), QStringLiteral("___.___.___-__"));
    EXPECT_EQ(Texto(Txt_NomeProprietario), QString());
    EXPECT_EQ(Texto(Cmb_EstadoCivil), L::EstadoCivilPadrao);
    EXPECT_EQ(Texto(Cmb_TipoLogradouroProp), QStringLiteral("RUA"));
    EXPECT_EQ(Texto(Cmb_UfProprietario), QStringLiteral("MG"));
    EXPECT_EQ(Texto(Msk_CepProprietario), QStringLiteral("__.___-___"));
    // The owner went in as `RepresentanteLegal`, so this is the preset of a fresh entry and not
    // the last choice kept. Because something is chosen, the participation is not among the
    // missing boxes below.
    EXPECT_EQ(Texto(Cmb_tipoParticipacao), L::MembroQuadro);
    EXPECT_EQ(tela->PessoaProprietario(), PessoaCadastro::Fisica);
    EXPECT_EQ(tela->Foco(), Msk_CpfProp);

    // After an insertion only seven boxes are missing: the participation stays chosen.
    pessoa.Limpa();
    tela->ClicaCmd_InserePrp();
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    // Two breaks belong to the heading and one to each message. The untouched screen misses eight
    // things; with the participation preset, seven remain.
    EXPECT_EQ(pessoa.mensagens[0].texto.count(QLatin1Char('\n')), 2 + 7);
}

// A row is recognised by document and participation together. A new name or city for the same pair
// overwrites the row where it stands; a change in either half of the pair adds a row and leaves
// the earlier ones alone.
TEST_F(ProprietariosTest, MesmoSocioSobrescreveOutraParticipacaoAcrescenta)
{
    PreencheSocio(CpfSocio, QStringLiteral("Ana"), L::MembroQuadro);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    PreencheSocio(CpfSocio, QStringLiteral("Ana Maria"), L::MembroQuadro);
    tela->DefineTexto(Txt_CidadeSocio, QStringLiteral("Contagem"));
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    ASSERT_EQ(tela->Grid_Proprietario().LinhasItens(), 1);
    EXPECT_EQ(Socio(1, Col::Nome), QStringLiteral("Ana Maria"));
    EXPECT_EQ(Socio(1, Col::Cidade), QStringLiteral("Contagem"));

    PreencheSocio(CpfSocio, QStringLiteral("Ana Maria"), L::RepresentanteLegal);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    // Same CPF but another participation: the first row keeps its role and the new one goes to the
    // end.
    ASSERT_EQ(tela->Grid_Proprietario().LinhasItens(), 2);
    EXPECT_EQ(Socio(1, Col::Participacao), L::MembroQuadro);
    EXPECT_EQ(Socio(2, Col::Participacao), L::RepresentanteLegal);

    // Another person with the same participation is a further row.
    PreencheSocio(QStringLiteral("529.982.247-25"), QStringLiteral("Bruno"), L::MembroQuadro);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    EXPECT_EQ(tela->Grid_Proprietario().LinhasItens(), 3);
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
}

// The combined participation is never listed as such: it becomes a representative row followed by
// a member row, equal in every other column.
TEST_F(ProprietariosTest, TipoTresViraDuasLinhasEDeNovoMaisDuas)
{
    PreencheSocio(CpfSocio, QStringLiteral("Ana"), L::RepresentanteEMembro);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    TabelaTexto& grade = tela->Grid_Proprietario();
    ASSERT_EQ(grade.LinhasItens(), 2);
    EXPECT_EQ(Socio(1, Col::Participacao), L::RepresentanteLegal);
    EXPECT_EQ(Socio(2, Col::Participacao), L::MembroQuadro);
    for (int c = 0; c < Col::Quantas; ++c)
        if (c != Col::Participacao) {
            EXPECT_EQ(Socio(1, c), Socio(2, c)) << c;
        }

    // Repeating the combined entry does not overwrite the two rows already there, although each
    // has the same document and role: 2 + 2 gives 4. This differs from repeating an entry with a
    // single role.
    PreencheSocio(CpfSocio, QStringLiteral("Ana"), L::RepresentanteEMembro);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    EXPECT_EQ(grade.LinhasItens(), 4);
}

TEST_F(ProprietariosTest, DuploCliqueNumSocioPessoaJuridicaVoltaParaAEntrada)
{
    PreencheSocio(CpfSocio, QStringLiteral("Ana"), L::MembroQuadro);
    // Chosen so that the person's row holds a civil state to compare with the company's empty one,
    // and to be restored later.
    tela->EscolheLista(Cmb_EstadoCivil, QStringLiteral("Casado(a)"));
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());

    tela->ClicaOpt_PessoaJuridicaProp();
    EXPECT_FALSE(Ctl(Frame_PessFisicaPro).visivel);
    // The helper's first argument goes to the CPF box, so the blank mask leaves that empty; the
    // company's number is typed separately on the next line.
    PreencheSocio(QStringLiteral("___.___.___-__"), QStringLiteral("Holding Minas S.A."), L::MembroQuadro);
    tela->DefineTexto(Msk_CnpjProp, CnpjSocio);
    tela->DefineTexto(Txt_RgProprietario, QString());
    tela->DefineTexto(Txt_OrgExpProp, QString());
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    TabelaTexto& grade = tela->Grid_Proprietario();
    ASSERT_EQ(grade.LinhasItens(), 2);
    EXPECT_EQ(Socio(2, Col::Documento), QStringLiteral("CNPJ. 12.ABC.345/01DE-35"));
    // "CNPJ. " takes 6 characters and the masked number 18, which makes 24. The number has letters
    // before its check digits, and they must come through unchanged.
    EXPECT_EQ(Socio(2, Col::Documento).size(), 24);
    EXPECT_EQ(Socio(2, Col::TipFrn), QStringLiteral("2"));
    // A company has no civil state: what its hidden box kept from the reset of the entry
    // ("Solteiro(a)") is not listed.
    EXPECT_EQ(Texto(Cmb_EstadoCivil), L::EstadoCivilPadrao);
    EXPECT_EQ(Socio(2, Col::EstadoCivil), QString());
    EXPECT_EQ(Socio(1, Col::EstadoCivil), QStringLiteral("Casado(a)"));

    // Two rows with the header current: nothing happens.
    grade.DefineCelulaAtual(0, 0);
    tela->DblClickGrid_Proprietario();
    EXPECT_EQ(grade.LinhasItens(), 2);

    grade.DefineCelulaAtual(2, 1);
    tela->DblClickGrid_Proprietario();
    // The owner stays listed while it is edited.
    ASSERT_EQ(grade.LinhasItens(), 2);
    // Counted as the grid counts, with the header as 0, so this is the second owner.
    EXPECT_EQ(tela->Proprietarios().LinhaEmEdicao(), 2);
    EXPECT_EQ(tela->PessoaProprietario(), PessoaCadastro::Juridica);
    EXPECT_TRUE(Ctl(Opt_PessoaJuridicaProp).marcado);
    EXPECT_EQ(Texto(Msk_CnpjProp), CnpjSocio);
    // The mask of the other kind of person must come back blank, so that no old CPF stays behind
    // the company's number.
    EXPECT_EQ(Texto(Msk_CpfProp), QStringLiteral("___.___.___-__"));
    EXPECT_FALSE(Ctl(Frame_PessFisicaPro).visivel);
    EXPECT_TRUE(Ctl(Msk_CnpjProp).visivel);
    EXPECT_FALSE(Ctl(Msk_CpfProp).visivel);
    EXPECT_EQ(Texto(Txt_NomeProprietario), QStringLiteral("Holding Minas S.A."));
    EXPECT_EQ(Texto(Cmb_tipoParticipacao), L::MembroQuadro);
    EXPECT_EQ(Texto(Msk_CepProprietario), QStringLiteral("30.130-010"));
    EXPECT_EQ(Texto(Txt_LogradouroProprietario), QStringLiteral("das Flores"));

    // The only row left goes back whichever row was double-clicked, and stays listed.
    ASSERT_TRUE(tela->ClicaCmd_RemoverPrp().Ok());
    ASSERT_EQ(grade.LinhasItens(), 1);
    grade.DefineCelulaAtual(0, 0);
    tela->DblClickGrid_Proprietario();
    EXPECT_EQ(grade.LinhasItens(), 1);
    EXPECT_EQ(tela->Proprietarios().LinhaEmEdicao(), 1);
    EXPECT_EQ(tela->PessoaProprietario(), PessoaCadastro::Fisica);
    EXPECT_EQ(Texto(Msk_CpfProp), CpfSocio);
    EXPECT_EQ(Texto(Msk_CnpjProp), QStringLiteral("__.___.___/____-__"));
    // The civil state comes from the row itself: the entry had gone back to its preset after the
    // insertions.
    EXPECT_EQ(Texto(Cmb_EstadoCivil), QStringLiteral("Casado(a)"));
    EXPECT_TRUE(Ctl(Frame_PessFisicaPro).visivel);

    // No row: nothing.
    ASSERT_TRUE(tela->ClicaCmd_RemoverPrp().Ok());
    ASSERT_EQ(grade.LinhasItens(), 0);
    // A marker: if the double click on an empty list reset the entry, this text would be gone.
    tela->DefineTexto(Msk_CpfProp, CpfSocio);
    tela->DblClickGrid_Proprietario();
    EXPECT_EQ(Texto(Msk_CpfProp), CpfSocio);
    EXPECT_EQ(tela->Proprietarios().LinhaEmEdicao(), 0);
}

// An owner is refused by the name of the box holding a character the file cannot hold, so
// that no "?" reaches the list or the file.
TEST_F(ProprietariosTest, CaractereForaDoCodigoNaoEntraNaLista)
{
    PreencheSocio(CpfSocio, QStringLiteral("Ana ☺ Lima"), L::MembroQuadro);
    tela->DefineTexto(Txt_BairroProprietario, QStringLiteral("São José ✓"));
    const ResultadoComando r = tela->ClicaCmd_InserePrp();
    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Recusado);
    EXPECT_EQ(tela->Grid_Proprietario().LinhasItens(), 0);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    // Laid out like the other refusals but under a different heading and with the error icon. Each
    // line names the box and the character it holds, and both boxes are reported at once.
    EXPECT_EQ(pessoa.mensagens[0].texto, T::CaracteresRecusados + "\n\n" +
                                             T::CaractereForaDoCodigo.arg(T::Nome, QStringLiteral("☺")) + "\n" +
                                             T::CaractereForaDoCodigo.arg(T::Bairro, QStringLiteral("✓")) + "\n");
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_EQ(Amarelos(), Ordenadas({Txt_NomeProprietario, Txt_BairroProprietario}));
    EXPECT_EQ(tela->Foco(), Txt_NomeProprietario);
    // The entry keeps what was typed, for the person to correct.
    EXPECT_EQ(Texto(Txt_NomeProprietario), QStringLiteral("Ana ☺ Lima"));

    // Only the two offending boxes are corrected; the rest of the entry survived the refusal. The
    // accents in "São José" are accepted, so only the symbols had to go.
    tela->DefineTexto(Txt_NomeProprietario, QStringLiteral("Ana Lima"));
    tela->DefineTexto(Txt_BairroProprietario, QStringLiteral("São José"));
    EXPECT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    EXPECT_EQ(Socio(1, Col::Bairro), QStringLiteral("São José"));
}

// An owner read from a registration file goes back to the entry only with values its list
// boxes hold; a list box told another value keeps its old choice ("MG", "RUA"), which the
// next insertion would store in place of the file's.
struct CasoSocioLido {
    const char* nome;
    CampoCadastro campo;
    // Read as UTF-8, since some cases hold accented letters.
    const char* valor;
    // True when the value can be chosen in its list box, so that the double click is expected to
    // fill the entry.
    bool cabe;
};

void PrintTo(const CasoSocioLido& c, std::ostream* os) { *os << c.nome; }

class SocioLidoTest : public ProprietariosTest, public testing::WithParamInterface<CasoSocioLido> {};

TEST_P(SocioLidoTest, VoltaParaAEntradaSoComValoresDasListas)
{
    const CasoSocioLido& c = GetParam();
    DadosCadastro d = AmostraCadastro::Empresa({"Papelaria"});
    d.DefineFornecedor(CampoCadastro::TipoLogradouro, QStringLiteral("PRAÇA"));
    // The document is stored with its prefix, as the list shows it; the entry box gets the number
    // without it.
    DadosSocio socio = AmostraCadastro::Socio(QStringLiteral("ANA LIMA"), T::PrefixoCpf + CpfSocio, L::MembroQuadro);
    socio.Define(CampoCadastro::TipoLogradouroSocio, QStringLiteral("AVENIDA"));
    socio.Define(CampoCadastro::EstadoCivilSocio, QStringLiteral("Casado(a)"));
    // Has to come after the valid defaults above: set earlier, a civil state under test would be
    // replaced by "Casado(a)".
    socio.Define(c.campo, QString::fromUtf8(c.valor));
    d.proprietarios = {socio};
    const QString caminho = QDir(programa.path()).filePath("socio.LCT");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AmostraCadastro::Bytes(d));
    f.close();
    pessoa.arquivosAbrir = {caminho};
    ASSERT_TRUE(tela->ClicaCmd_LocalizarArq().Ok());
    // Reading the file accepts even a value outside the lists; the refusal comes only when the row
    // is taken back into the entry.
    ASSERT_EQ(tela->Grid_Proprietario().LinhasItens(), 1);
    pessoa.Limpa();

    tela->DblClickGrid_Proprietario();
    if (c.cabe) {
        EXPECT_TRUE(pessoa.mensagens.isEmpty());
        EXPECT_EQ(tela->Proprietarios().LinhaEmEdicao(), 1);
        EXPECT_EQ(Texto(Txt_NomeProprietario), QStringLiteral("ANA LIMA"));
        // Compared with the record rather than with fixed texts, so a blank civil state must leave
        // its box blank instead of at its preset.
        EXPECT_EQ(Texto(Cmb_UfProprietario), socio.Campo(CampoCadastro::UfSocio));
        EXPECT_EQ(Texto(Cmb_TipoLogradouroProp), socio.Campo(CampoCadastro::TipoLogradouroSocio));
        EXPECT_EQ(Texto(Cmb_EstadoCivil), socio.Campo(CampoCadastro::EstadoCivilSocio));
        EXPECT_EQ(Texto(Cmb_tipoParticipacao), socio.Campo(CampoCadastro::TipoParticipacao));
        return;
    }
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, QString::fromUtf16(TextoDadosInconsistentes));
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    // The row stays in the list as the file had it, and the entry as it was.
    ASSERT_EQ(tela->Grid_Proprietario().LinhasItens(), 1);
    // Compares the whole record and not just the visible columns. `value(0)` yields a default
    // record if the list is empty, so the check then fails instead of reading out of range.
    EXPECT_EQ(tela->DadosDaTela().proprietarios.value(0), socio);
    // The name itself would fit, so its absence shows that a refused row fills nothing, not even
    // the boxes without a list.
    EXPECT_TRUE(Texto(Txt_NomeProprietario).isEmpty());
    EXPECT_EQ(Texto(Msk_CpfProp), QStringLiteral("___.___.___-__"));
}

// Each failing case puts one field outside its list and keeps the others valid, so one bad value
// is enough to refuse the row. "RJ" differs from the preset "MG", which shows that the box really
// took the file's value, and a blank civil state counts as fitting.
INSTANTIATE_TEST_SUITE_P(
    Casos, SocioLidoTest,
    testing::Values(CasoSocioLido{"TodosNasListas", CampoCadastro::UfSocio, "RJ", true},
                    CasoSocioLido{"EstadoCivilEmBranco", CampoCadastro::EstadoCivilSocio, "", true},
                    CasoSocioLido{"UfForaDaLista", CampoCadastro::UfSocio, "XX", false},
                    CasoSocioLido{"LogradouroForaDaLista", CampoCadastro::TipoLogradouroSocio, "RUELA", false},
                    CasoSocioLido{"ParticipacaoForaDaLista", CampoCadastro::TipoParticipacao, "Sócio", false},
                    CasoSocioLido{"EstadoCivilForaDaLista", CampoCadastro::EstadoCivilSocio, "Viúvo(a)", false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ProprietariosTest, TipoDePessoaDoSocioLevaODestaqueDoDocumento)
{
    // Inserting the empty entry is refused, which is the way to get the document and the name
    // highlighted. The highlight then follows the document box in use, in both directions, while
    // the other boxes keep theirs.
    tela->ClicaCmd_InserePrp();
    ASSERT_TRUE(Amarelo(Msk_CpfProp));
    tela->ClicaOpt_PessoaJuridicaProp();
    EXPECT_FALSE(Amarelo(Msk_CpfProp));
    EXPECT_TRUE(Amarelo(Msk_CnpjProp));
    EXPECT_TRUE(Ctl(Lbl_CnpjProp).visivel);
    EXPECT_FALSE(Ctl(Lbl_cpfProp).visivel);
    tela->ClicaOpt_PessoaFisicaProp();
    EXPECT_TRUE(Amarelo(Msk_CpfProp));
    EXPECT_FALSE(Amarelo(Msk_CnpjProp));
    EXPECT_TRUE(Amarelo(Txt_NomeProprietario));
}

TEST_F(ProprietariosTest, ListaDeParticipacaoComRepresentanteJaListado)
{
    TabelaTexto& grade = tela->Grid_Proprietario();
    PreencheSocio(QStringLiteral("529.982.247-25"), QStringLiteral("Bruno"), L::MembroQuadro);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    PreencheSocio(CpfSocio, QStringLiteral("Ana"), L::RepresentanteLegal);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());

    // The header current: all three.
    grade.DefineCelulaAtual(0, 0);
    tela->AbreLista(Cmb_tipoParticipacao);
    EXPECT_EQ(Ctl(Cmb_tipoParticipacao).itens, L::Participacao());

    // A data row current: the representative in row 2 leaves only members; the first
    // data row becomes current.
    grade.DefineCelulaAtual(2, 1);
    // Ana's representative row narrows the choices to the member role. Opening the list also
    // clears the chosen text and moves the current row from 2 to 1.
    tela->AbreLista(Cmb_tipoParticipacao);
    EXPECT_EQ(Ctl(Cmb_tipoParticipacao).itens, QStringList{L::MembroQuadro});
    EXPECT_EQ(Texto(Cmb_tipoParticipacao), QString());
    EXPECT_EQ(grade.LinhaAtual(), 1);

    // Row 2 has to be made current again because opening the list moved to row 1; without this the
    // double click would take Bruno and the representative would stay listed.
    grade.DefineCelulaAtual(2, 1);
    tela->DblClickGrid_Proprietario();
    ASSERT_TRUE(tela->ClicaCmd_RemoverPrp().Ok());
    ASSERT_EQ(grade.LinhasItens(), 1);
    // A data row is current again, so the full list now comes from there being no representative
    // left and not from the header being current.
    grade.DefineCelulaAtual(1, 1);
    tela->AbreLista(Cmb_tipoParticipacao);
    EXPECT_EQ(Ctl(Cmb_tipoParticipacao).itens, L::Participacao());
}

// An owner taken back into the entry stays listed, and is what the file would hold, until
// it is inserted again (then the list's rules place it: at the end, or over its own other
// role) or removed with "Remover da lista".
TEST_F(ProprietariosTest, SocioEmEdicaoFicaNaListaAteSerInseridoOuRemovido)
{
    TabelaTexto& grade = tela->Grid_Proprietario();
    PreencheSocio(CpfSocio, QStringLiteral("Ana"), L::MembroQuadro);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    PreencheSocio(QStringLiteral("529.982.247-25"), QStringLiteral("Bruno"), L::MembroQuadro);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    // The removal button is enabled only while a row is being edited; the insertions above leave
    // none in edit.
    EXPECT_FALSE(Ctl(Cmd_RemoverPrp).habilitado);

    grade.DefineCelulaAtual(1, 1);
    tela->DblClickGrid_Proprietario();
    EXPECT_EQ(Texto(Txt_NomeProprietario), QStringLiteral("Ana"));
    ASSERT_EQ(grade.LinhasItens(), 2);
    // What would go into the file still has both owners, so saving in the middle of an edit loses
    // nobody.
    EXPECT_EQ(tela->DadosDaTela().proprietarios.size(), 2);
    EXPECT_TRUE(Ctl(Cmd_RemoverPrp).habilitado);

    // A refused insertion keeps the row listed.
    tela->DefineTexto(Txt_CidadeSocio, QString());
    EXPECT_EQ(tela->ClicaCmd_InserePrp().desfecho, ResultadoComando::Desfecho::Recusado);
    EXPECT_EQ(grade.LinhasItens(), 2);
    EXPECT_EQ(Socio(1, Col::Nome), QStringLiteral("Ana"));

    tela->DefineTexto(Txt_CidadeSocio, QStringLiteral("Contagem"));
    // The accepted insertion takes the edited row out and adds the new one at the end, so Bruno
    // moves up to row 1 and Ana goes to row 2. Row numbers noted before an insertion may therefore
    // be out of date.
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    ASSERT_EQ(grade.LinhasItens(), 2);
    EXPECT_EQ(Socio(1, Col::Nome), QStringLiteral("Bruno"));
    EXPECT_EQ(Socio(2, Col::Nome), QStringLiteral("Ana"));
    EXPECT_EQ(Socio(2, Col::Cidade), QStringLiteral("Contagem"));
    EXPECT_FALSE(Ctl(Cmd_RemoverPrp).habilitado);

    // Nothing in edit: the button removes nothing.
    EXPECT_EQ(tela->ClicaCmd_RemoverPrp().desfecho, ResultadoComando::Desfecho::Nada);
    EXPECT_EQ(grade.LinhasItens(), 2);

    // Row 1 is Bruno by now, so removing him leaves Ana. The removal also empties the entry, which
    // held a copy of his data.
    grade.DefineCelulaAtual(1, 1);
    tela->DblClickGrid_Proprietario();
    ASSERT_TRUE(tela->ClicaCmd_RemoverPrp().Ok());
    ASSERT_EQ(grade.LinhasItens(), 1);
    EXPECT_EQ(Socio(1, Col::Nome), QStringLiteral("Ana"));
    EXPECT_TRUE(Texto(Txt_NomeProprietario).isEmpty());
    EXPECT_FALSE(Ctl(Cmd_RemoverPrp).habilitado);
}

// Editing one role of an owner listed as both and inserting it unchanged overwrites its
// other role, as a second entry of the same person would; the edited row is not doubled.
TEST_F(ProprietariosTest, SocioEmEdicaoReinseridoNaoDuplica)
{
    TabelaTexto& grade = tela->Grid_Proprietario();
    PreencheSocio(CpfSocio, QStringLiteral("Ana"), L::MembroQuadro);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    grade.DefineCelulaAtual(1, 1);
    tela->DblClickGrid_Proprietario();
    // The row count stays at 1 because the edited row gives way to the one inserted.
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    EXPECT_EQ(grade.LinhasItens(), 1);

    // Emptying the screen forgets the row being edited.
    grade.DefineCelulaAtual(1, 1);
    tela->DblClickGrid_Proprietario();
    ASSERT_TRUE(tela->Cancelar().Ok());
    // The number must not outlive the list it points into: the emptied screen has no row 1 for a
    // removal or an insertion to act on.
    EXPECT_EQ(tela->Proprietarios().LinhaEmEdicao(), 0);
    EXPECT_FALSE(Ctl(Cmd_RemoverPrp).habilitado);
}

} // namespace
