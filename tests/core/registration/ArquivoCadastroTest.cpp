/*
 * Checks how a registration is written as fixed-size records and read back. Data from
 * AmostraCadastro goes to a temporary folder, either through GravaDadosCadastro or as raw bytes
 * that a test has first cut or altered, and LeDadosCadastro returns an outcome, two record counts
 * and the data it could load. Lido means the file was accepted, Invalido that a record was
 * refused, and Falhou that the file could not be opened. The writing tests also check that a
 * failed save leaves the folder's files as they were.
 */
#include "AmostraCadastro.h"
#include "LimiteTamanhoArquivo.h"
#include "core/registration/ArquivoCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


using namespace AmostraCadastro;
using Desfecho = LeituraCadastro::Desfecho;

namespace {

// The full participation texts as stored in the field; TipFrn is expected to give just their
// leading digit.
const QString Tipo1 = "1 - Representante legal";
const QString Tipo2 = "2 - Membro do quadro societário";

// Gives each test a fresh temporary folder, which QTemporaryDir deletes with its contents when the
// fixture is destroyed. The parameterised fixtures below derive from it to get the same helpers.
class ArquivoCadastroTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    QString Caminho(const QString& nome = "cadastro.LCT") const { return pasta.filePath(nome); }
    QByteArray Conteudo(const QString& caminho) const
    {
        QFile f(caminho);
        // The marker text keeps a file that could not be opened from comparing equal to an empty
        // one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não abriu>");
    }
    void Escreve(const QString& caminho, const QByteArray& bytes) const
    {
        QFile f(caminho);
        // ASSERT macros need a function returning void and leave only this helper; the calling
        // test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Writes and reads back through the path the writer reports, handing over both views: the raw
    // bytes as the result, for checks of the layout, and the loaded data in lida. It uses EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    QByteArray GravaELe(const DadosCadastro& d, LeituraCadastro& lida)
    {
        const GravacaoCadastro g = GravaDadosCadastro(pasta.path(), "cadastro.LCT", d);
        EXPECT_TRUE(g.ok) << g.erro.toStdString();
        lida = LeDadosCadastro(g.caminho);
        return Conteudo(g.caminho);
    }
    // Hidden files are listed too, so a temporary file left behind by a save would show.
    QStringList ArquivosNaPasta() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir pasta;
};

TEST_F(ArquivoCadastroTest, DoisSociosETresAtividadesDaoSeisRegistrosEVoltamIguais)
{
    DadosCadastro d = Empresa({"Papelaria", "Informática", "Limpeza"});
    // Two owners times three activities make the six records.
    d.proprietarios = {Socio("ANA", "CPF. 529.982.247-25", Tipo1), Socio("BRUNO SA", "CNPJ. 11.222.333/0001-81", Tipo2)};
    LeituraCadastro lida;
    const QByteArray arquivo = GravaELe(d, lida);

    ASSERT_EQ(arquivo.size(), 6 * TamRegistroCadastro);
    // Owner after owner, each with every line in list order.
    const char* docs[] = {"CPF. 529.982.247-25", "CNPJ. 11.222.333/0001-81"};
    const char* linhas[] = {"Papelaria", "Informática", "Limpeza"};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // With three activities per owner, the quotient picks the owner and the remainder below
        // picks the activity: n = 4 gives 3 / 3 = 1, the second owner, and 3 % 3 = 0, "Papelaria"
        // again.
        EXPECT_EQ(Campo(arquivo, n, CampoCadastro::DocSocio).trimmed(), QByteArray(docs[(n - 1) / 3]));
        EXPECT_EQ(Campo(arquivo, n, CampoCadastro::Atividade).trimmed(),
                  QString(linhas[(n - 1) % 3]).toLatin1());
        EXPECT_EQ(Campo(arquivo, n, CampoCadastro::Marcador), "#");
        // The supplier part is the same in every record.
        EXPECT_EQ(arquivo.mid((n - 1) * TamRegistroCadastro, 1295), arquivo.left(1295));
    }
    // Names are stored one byte per character and padded with blanks to the field's 60 bytes.
    EXPECT_EQ(Campo(arquivo, 1, CampoCadastro::RazaoSocial), QString("PAPELARIA AÇAÍ LTDA").toLatin1().leftJustified(60));

    ASSERT_EQ(lida.desfecho, Desfecho::Lido);
    EXPECT_EQ(lida.registros, 6);
    EXPECT_EQ(lida.registrosLidos, 6);
    // Each activity is in the file twice, once per owner, yet must come back once and in the
    // original order. The owners, repeated three times each, likewise shrink to two rows.
    EXPECT_EQ(lida.dados.atividades, d.atividades);
    ASSERT_EQ(lida.dados.proprietarios.size(), 2);
    EXPECT_EQ(lida.dados.proprietarios[1].TipFrn(), "2");
    EXPECT_EQ(lida.dados.proprietarios[0].TipFrn(), "1");
    EXPECT_TRUE(lida.dados == d);
}

// With no owners the record count is the number of activities, here two, instead of dropping to
// zero as a plain product would.
TEST_F(ArquivoCadastroTest, SemSociosUmRegistroPorAtividadeComAParteDoSocioEmBranco)
{
    const DadosCadastro d = Pessoa("529.982.247-25", {"Consultoria", "Treinamento"});
    LeituraCadastro lida;
    const QByteArray arquivo = GravaELe(d, lida);

    ASSERT_EQ(arquivo.size(), 2 * TamRegistroCadastro);
    for (int n = 1; n <= 2; ++n) {
        const PosicaoCampo socio = PosicaoCadastro(CampoCadastro::DocSocio);
        // The owner part runs from DocSocio up to the marker. Atividade must lie outside this
        // stretch, because it is filled in these records.
        const int ateMarcador = PosicaoCadastro(CampoCadastro::Marcador).inicio - socio.inicio;
        EXPECT_EQ(arquivo.mid((n - 1) * TamRegistroCadastro + socio.inicio, ateMarcador), QByteArray(ateMarcador, ' '));
    }
    ASSERT_EQ(lida.desfecho, Desfecho::Lido);
    EXPECT_TRUE(lida.dados.proprietarios.isEmpty());
    EXPECT_EQ(lida.dados.atividades, (QStringList{"Consultoria", "Treinamento"}));
    EXPECT_FALSE(lida.dados.pessoaJuridica);
    EXPECT_TRUE(lida.dados == d);
}

TEST_F(ArquivoCadastroTest, SocioDoTipoTresVoltaComoDoisSocios)
{
    // The owners list holds a type-3 owner as two rows with the same document.
    DadosCadastro d = Empresa({"Papelaria", "Limpeza"});
    d.proprietarios = {Socio("ANA", "CPF. 529.982.247-25", Tipo1), Socio("ANA", "CPF. 529.982.247-25", Tipo2)};
    LeituraCadastro lida;
    const QByteArray arquivo = GravaELe(d, lida);

    ASSERT_EQ(arquivo.size(), 4 * TamRegistroCadastro);
    // Two activities per row put the first role in records 1 and 2 and the second in records 3 and
    // 4, so records 2 and 3 are the two sides of the change. Reading must tell rows apart by
    // participation as well as by document, or these two would merge.
    EXPECT_EQ(Campo(arquivo, 2, CampoCadastro::TipoParticipacao).trimmed(), Tipo1.toLatin1());
    EXPECT_EQ(Campo(arquivo, 3, CampoCadastro::TipoParticipacao).trimmed(), Tipo2.toLatin1());
    ASSERT_EQ(lida.desfecho, Desfecho::Lido);
    ASSERT_EQ(lida.dados.proprietarios.size(), 2);
    EXPECT_EQ(lida.dados.proprietarios[0].Campo(CampoCadastro::TipoParticipacao), Tipo1);
    EXPECT_EQ(lida.dados.proprietarios[1].Campo(CampoCadastro::TipoParticipacao), Tipo2);
    EXPECT_EQ(lida.dados.atividades, d.atividades);
}

TEST_F(ArquivoCadastroTest, SocioSemOsCamposObrigatoriosNaoViraLinhaMasSuasAtividadesFicam)
{
    // A file from elsewhere: the first group has no nationality, the second is complete.
    DadosCadastro d = Empresa({"Papelaria"});
    DadosSocio incompleto = Socio("ANA", "CPF. 529.982.247-25", Tipo1);
    // A blank nationality is enough to keep the owner out of the loaded list, but the record still
    // counts as valid: the outcome stays Lido and the next owner's row is loaded.
    incompleto.Define(CampoCadastro::NacionalidadeSocio, "");
    d.proprietarios = {incompleto, Socio("BIA", "CPF. 111.444.777-35", Tipo2)};
    LeituraCadastro lida;
    GravaELe(d, lida);
    ASSERT_EQ(lida.desfecho, Desfecho::Lido);
    ASSERT_EQ(lida.dados.proprietarios.size(), 1);
    EXPECT_EQ(lida.dados.proprietarios[0].Campo(CampoCadastro::NomeSocio), "BIA");
    EXPECT_EQ(lida.dados.atividades, QStringList{"Papelaria"});
}

TEST_F(ArquivoCadastroTest, EnderecoDoSocioComoAListaMostra)
{
    DadosSocio s;
    // Type and street are joined by a space, the number follows a comma, and the complement comes
    // after the fixed label "comple.".
    s.Define(CampoCadastro::TipoLogradouroSocio, "RUA");
    s.Define(CampoCadastro::LogradouroSocio, "das Flores");
    s.Define(CampoCadastro::NumeroSocio, "12");
    s.Define(CampoCadastro::ComplementoSocio, "ap 3");
    EXPECT_EQ(s.Endereco(), "RUA das Flores, 12 comple. ap 3");
}

// --- the key, the file name and the documents ---

struct CasoChave {
    // Names the generated test, so it must be unique in the suite and hold only ASCII letters,
    // digits or underscores; the same goes for the other case tables.
    const char* nome;
    bool juridica;
    const char16_t* exibido;
    const char* chave; // the 20 bytes of field 1
    const char16_t* arquivo;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const CasoChave& c, std::ostream* os) { *os << c.nome; }

class ChaveFornecedorTest : public ::testing::TestWithParam<CasoChave> {};

TEST_P(ChaveFornecedorTest, ChaveENomeDoArquivo)
{
    const CasoChave& c = GetParam();
    DadosCadastro d = c.juridica ? Empresa({"X"}) : Pessoa("", {"X"});
    d.DefineFornecedor(CampoCadastro::CpfCnpjFornecedor, QString::fromUtf16(c.exibido));
    const QByteArray arquivo = Bytes(d);
    // The key is a digit, 1 in the CPF cases and 2 in the CNPJ ones, then the document without
    // punctuation, padded to 20 bytes. A CPF gives 1 + 11 characters and 8 blanks, a CNPJ 1 + 14
    // and 5 blanks. Leading zeros and letters must survive, so the document cannot be handled as a
    // number: 012.345.678-90 becomes 101234567890.
    EXPECT_EQ(Campo(arquivo, 1, CampoCadastro::ChaveFornecedor), QByteArray(c.chave));
    EXPECT_EQ(d.NomeArquivo(), QString::fromUtf16(c.arquivo));
    // The document itself is stored as its box shows it.
    EXPECT_EQ(Campo(arquivo, 1, CampoCadastro::CpfCnpjFornecedor), QString::fromUtf16(c.exibido).toLatin1().leftJustified(30));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChaveFornecedorTest,
    ::testing::Values(
        CasoChave{"CpfComZeroInicial", false, u"012.345.678-90", "101234567890        ",
                  u"Cadastro_Fornecedor_CPF_01234567890.LCT"},
        CasoChave{"Cpf", false, u"529.982.247-25", "152998224725        ", u"Cadastro_Fornecedor_CPF_52998224725.LCT"},
        CasoChave{"CnpjNumerico", true, u"01.222.333/0001-81", "201222333000181     ",
                  u"Cadastro_Fornecedor_CNPJ_01222333000181.LCT"},
        CasoChave{"CnpjAlfanumerico", true, u"12.ABC.345/01DE-35", "212ABC34501DE35     ",
                  u"Cadastro_Fornecedor_CNPJ_12ABC34501DE35.LCT"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The prefix includes its trailing blank, so the widths are 5 + 14 = 19 for a CPF and 6 + 18 = 24
// for a CNPJ. The reader's cases further down refuse a document whose prefix is missing or belongs
// to the other kind.
TEST(DocSocioTest, PrefixosELarguras)
{
    EXPECT_EQ(DocSocio(false, u"529.982.247-25"), "CPF. 529.982.247-25");
    EXPECT_EQ(DocSocio(false, u"529.982.247-25").size(), 19);
    EXPECT_EQ(DocSocio(true, u"11.222.333/0001-81"), "CNPJ. 11.222.333/0001-81");
    EXPECT_EQ(DocSocio(true, u"11.222.333/0001-81").size(), 24);
}

// --- the state registration ---

struct CasoInscricao {
    const char* nome;
    const char16_t* inscricao;
    const char16_t* uf;
    const char* ufGravada;
};

void PrintTo(const CasoInscricao& c, std::ostream* os) { *os << c.nome; }

class InscricaoEstadualTest : public ::testing::TestWithParam<CasoInscricao> {};

// The state goes into the record only when there is a registration beside it. The data object is
// given both values, so it is the building of the record that blanks the state.
TEST_P(InscricaoEstadualTest, UfSoComInscricao)
{
    const CasoInscricao& c = GetParam();
    DadosCadastro d = Empresa({"X"});
    d.DefineFornecedor(CampoCadastro::InscricaoEstadual, QString::fromUtf16(c.inscricao));
    d.DefineFornecedor(CampoCadastro::UfInscricao, QString::fromUtf16(c.uf));
    const QByteArray arquivo = Bytes(d);
    EXPECT_EQ(Campo(arquivo, 1, CampoCadastro::UfInscricao), QByteArray(c.ufGravada));
    // Both sides are trimmed because the field is padded and one case is made of blanks only,
    // which has to equal an empty field.
    EXPECT_EQ(Campo(arquivo, 1, CampoCadastro::InscricaoEstadual).trimmed(), QString::fromUtf16(c.inscricao).trimmed().toLatin1());
}

// "Isento" counts as a registration and keeps its state, while a text of blanks counts as none and
// clears it.
INSTANTIATE_TEST_SUITE_P(
    Casos, InscricaoEstadualTest,
    ::testing::Values(CasoInscricao{"IsentoComUf", u"Isento", u"SP", "SP"},
                      CasoInscricao{"IsentoSemUf", u"Isento", u"", "  "},
                      CasoInscricao{"NumeroComUf", u"123.456.789.110", u"MG", "MG"},
                      CasoInscricao{"VaziaApagaAUf", u"", u"SP", "  "},
                      CasoInscricao{"SoBrancosApagaAUf", u"   ", u"SP", "  "}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- the flags ---

struct CasoMarca {
    const char* nome;
    const char16_t* texto; // as the file holds it
    bool estrangeira;      // EmpresaEstrangeira ticked
    bool outras;           // MicroEmpresa and CompanhiaAberta ticked
};

void PrintTo(const CasoMarca& c, std::ostream* os) { *os << c.nome; }

// WithParamInterface adds the parameter without a second ::testing::Test base, since
// ArquivoCadastroTest already brings one.
class MarcasTest : public ArquivoCadastroTest, public ::testing::WithParamInterface<CasoMarca> {};

TEST_P(MarcasTest, LidasComoATelaMarca)
{
    const CasoMarca& c = GetParam();
    DadosCadastro d = Empresa({"X"});
    // Sets the text directly, because Marca can only produce the two standard words and the cases
    // need other spellings.
    for (CampoCadastro f : {CampoCadastro::EmpresaEstrangeira, CampoCadastro::MicroEmpresa, CampoCadastro::CompanhiaAberta})
        d.DefineFornecedor(f, QString::fromUtf16(c.texto));
    Escreve(Caminho(), Bytes(d));
    const LeituraCadastro lida = LeDadosCadastro(Caminho());
    ASSERT_EQ(lida.desfecho, Desfecho::Lido);
    // This flag needs exactly "SIM", while the other two ignore letter case: "sim" leaves it
    // unticked and ticks them. The whole word has to match in both, so "SIMM" ticks none.
    EXPECT_EQ(lida.dados.Marcado(CampoCadastro::EmpresaEstrangeira), c.estrangeira);
    EXPECT_EQ(lida.dados.Marcado(CampoCadastro::MicroEmpresa), c.outras);
    EXPECT_EQ(lida.dados.Marcado(CampoCadastro::CompanhiaAberta), c.outras);
    // The text itself is kept as the file holds it.
    EXPECT_EQ(lida.dados.Fornecedor(CampoCadastro::MicroEmpresa), QString::fromUtf16(c.texto));
}

INSTANTIATE_TEST_SUITE_P(Casos, MarcasTest,
                         ::testing::Values(CasoMarca{"SimMaiusculo", u"SIM", true, true},
                                           CasoMarca{"SimMinusculo", u"sim", false, true},
                                           CasoMarca{"SimMisturado", u"Sim", false, true},
                                           CasoMarca{"Nao", u"NÃO", false, false},
                                           CasoMarca{"Vazio", u"", false, false},
                                           CasoMarca{"OutraPalavra", u"SIMM", false, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(MarcaTest, GravaSimOuNao)
{
    DadosCadastro d = Empresa({"X"});
    d.Marca(CampoCadastro::EmpresaEstrangeira, true);
    d.Marca(CampoCadastro::MicroEmpresa, false);
    const QByteArray arquivo = Bytes(d);
    EXPECT_EQ(Campo(arquivo, 1, CampoCadastro::EmpresaEstrangeira).trimmed(), "SIM");
    EXPECT_EQ(Campo(arquivo, 1, CampoCadastro::MicroEmpresa).trimmed(), QString("NÃO").toLatin1());
    // Data not told otherwise say "NÃO".
    EXPECT_EQ(DadosCadastro().Fornecedor(CampoCadastro::CompanhiaAberta), "NÃO");
}

// --- damaged and short files ---

TEST_F(ArquivoCadastroTest, TerceiroRegistroComMarcadorDanificadoGuardaOQueOsDoisPrimeirosCarregaram)
{
    DadosCadastro d = Empresa({"Papelaria", "Informática", "Limpeza"});
    // One owner and three activities make three records, one activity in each.
    d.proprietarios = {Socio("ANA", "CPF. 529.982.247-25", Tipo1)};
    QByteArray arquivo = Bytes(d);
    // Record 2 says another corporate name (the last record read wins), record 3 is damaged.
    arquivo.replace(TamRegistroCadastro + PosicaoCadastro(CampoCadastro::RazaoSocial).inicio, 60,
                    QByteArray("OUTRA EMPRESA").leftJustified(60));
    // The marker is the last byte of a record, so this index, one short of three full records,
    // hits the marker of record 3 and leaves records 1 and 2 intact.
    arquivo[3 * TamRegistroCadastro - 1] = 'X';
    Escreve(Caminho(), arquivo);

    const LeituraCadastro lida = LeDadosCadastro(Caminho());
    EXPECT_EQ(lida.desfecho, Desfecho::Invalido);
    // registros is the count taken from the file's size and registrosLidos the number accepted
    // before reading stopped. "Limpeza" is only in record 3, so it is missing from the activities
    // below.
    EXPECT_EQ(lida.registros, 3);
    EXPECT_EQ(lida.registrosLidos, 2);
    EXPECT_EQ(lida.dados.Fornecedor(CampoCadastro::RazaoSocial), "OUTRA EMPRESA");
    EXPECT_EQ(lida.dados.atividades, (QStringList{"Papelaria", "Informática"}));
    ASSERT_EQ(lida.dados.proprietarios.size(), 1);
    EXPECT_EQ(lida.dados.proprietarios[0].Campo(CampoCadastro::NomeSocio), "ANA");
}

// A document the boxes cannot show as it is: the masked box would spread its characters
// over the mask's places and show another document.
struct CasoDocumento {
    const char* nome;
    CampoCadastro campo; // CpfCnpjFornecedor or DocSocio, in record 2 of three
    const char* texto;
    Desfecho desfecho;
};

void PrintTo(const CasoDocumento& c, std::ostream* os) { *os << c.nome; }

class DocumentoLidoTest : public ArquivoCadastroTest, public ::testing::WithParamInterface<CasoDocumento> {};

TEST_P(DocumentoLidoTest, SoInteiroNaMascaraOuEmBranco)
{
    const CasoDocumento& c = GetParam();
    DadosCadastro d = Empresa({"Papelaria", "Informática", "Limpeza"});
    d.proprietarios = {Socio("ANA", "CPF. 529.982.247-25", Tipo1)};
    QByteArray arquivo = Bytes(d);
    const PosicaoCampo p = PosicaoCadastro(c.campo);
    // The text is padded to the full width so that the file keeps its length and later fields do
    // not shift. leftJustified does not cut, so a case's text must fit the field.
    arquivo.replace(TamRegistroCadastro + p.inicio, p.largura, QByteArray(c.texto).leftJustified(p.largura));
    Escreve(Caminho(), arquivo);

    const LeituraCadastro lida = LeDadosCadastro(Caminho());
    EXPECT_EQ(lida.desfecho, c.desfecho);
    // Refused at record 2: what record 1 loaded stays, nothing of record 2 comes in.
    EXPECT_EQ(lida.registrosLidos, c.desfecho == Desfecho::Lido ? 3 : 1);
    // Tells something only for a refusal: in an accepted file record 3 still holds the original
    // number and, being read last, would put it back.
    if (c.desfecho == Desfecho::Invalido)
        EXPECT_EQ(lida.dados.Fornecedor(CampoCadastro::CpfCnpjFornecedor), "11.222.333/0001-81");
}

// A supplier document passes when blank or when it fills the CPF or CNPJ mask exactly, with its
// punctuation in place. A CPF takes digits only, a CNPJ also letters in either case. The supplier
// cases run on a file written for a company, so the accepted CPF shows that the mask is not
// checked against the key. An owner's document must also carry the prefix of its own kind.
INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentoLidoTest,
    ::testing::Values(
        CasoDocumento{"CnpjSemPontuacao", CampoCadastro::CpfCnpjFornecedor, "11222333000181", Desfecho::Invalido},
        CasoDocumento{"CpfSemPontuacao", CampoCadastro::CpfCnpjFornecedor, "52998224725", Desfecho::Invalido},
        CasoDocumento{"CpfCurto", CampoCadastro::CpfCnpjFornecedor, "529.982.247-2", Desfecho::Invalido},
        CasoDocumento{"CnpjLongo", CampoCadastro::CpfCnpjFornecedor, "11.222.333/0001-812", Desfecho::Invalido},
        CasoDocumento{"CpfComLetra", CampoCadastro::CpfCnpjFornecedor, "529.98A.247-25", Desfecho::Invalido},
        CasoDocumento{"CpfComPontuacaoTrocada", CampoCadastro::CpfCnpjFornecedor, "529-982-247.25", Desfecho::Invalido},
        CasoDocumento{"CnpjComPlaceholder", CampoCadastro::CpfCnpjFornecedor, "11.222.333/____-__", Desfecho::Invalido},
        CasoDocumento{"Cpf", CampoCadastro::CpfCnpjFornecedor, "529.982.247-25", Desfecho::Lido},
        CasoDocumento{"CnpjAlfanumerico", CampoCadastro::CpfCnpjFornecedor, "12.ABC.345/01DE-35", Desfecho::Lido},
        CasoDocumento{"CnpjEmMinusculas", CampoCadastro::CpfCnpjFornecedor, "12.abc.345/01de-35", Desfecho::Lido},
        CasoDocumento{"FornecedorEmBranco", CampoCadastro::CpfCnpjFornecedor, "", Desfecho::Lido},
        CasoDocumento{"SocioSemPontuacao", CampoCadastro::DocSocio, "CPF. 52998224725", Desfecho::Invalido},
        CasoDocumento{"SocioCnpjSemPontuacao", CampoCadastro::DocSocio, "CNPJ. 11222333000181", Desfecho::Invalido},
        CasoDocumento{"SocioSemPrefixo", CampoCadastro::DocSocio, "529.982.247-25", Desfecho::Invalido},
        CasoDocumento{"SocioCnpjComPrefixoDeCpf", CampoCadastro::DocSocio, "CPF. 11.222.333/0001-81", Desfecho::Invalido},
        CasoDocumento{"SocioCnpj", CampoCadastro::DocSocio, "CNPJ. 11.222.333/0001-81", Desfecho::Lido},
        CasoDocumento{"SocioEmBranco", CampoCadastro::DocSocio, "", Desfecho::Lido}),
    [](const auto& info) { return std::string(info.param.nome); });

// The expected counts fit size divided by record size, rounded to nearest with halves going to the
// even number, and at least 1: an empty file counts 1, and both 1.5 and 2.5 count 2.
struct CasoTamanho {
    const char* nome;
    qsizetype bytes;    // the file is the start of a five-record file, cut here
    qint64 registros;   // the count the reader makes
    Desfecho desfecho;
    qint64 lidos;
};

void PrintTo(const CasoTamanho& c, std::ostream* os) { *os << c.nome; }

class TamanhoArquivoTest : public ArquivoCadastroTest, public ::testing::WithParamInterface<CasoTamanho> {};

TEST_P(TamanhoArquivoTest, ContaERejeitaComoORegistroManda)
{
    const CasoTamanho& c = GetParam();
    // Five activities without owners give five records, which left() then cuts to the case's
    // length.
    const QByteArray inteiro = Bytes(Empresa({"A", "B", "C", "D", "E"}));
    Escreve(Caminho(), inteiro.left(c.bytes));
    const LeituraCadastro lida = LeDadosCadastro(Caminho());
    EXPECT_EQ(lida.registros, c.registros);
    EXPECT_EQ(lida.desfecho, c.desfecho);
    EXPECT_EQ(lida.registrosLidos, c.lidos);
    // Each record brings one new activity, so the list's size must follow the number of records
    // accepted.
    EXPECT_EQ(lida.dados.atividades.size(), c.lidos);
}

constexpr qsizetype R = TamRegistroCadastro;
// A count rounded up promises a record that is not all there: 1.5 records count as two, the second
// is refused and one stays loaded. A count rounded down ignores the tail, so 2.5 records are
// accepted as two. A file one byte short of a record lacks just its marker, and that is enough to
// refuse it.
INSTANTIATE_TEST_SUITE_P(
    Casos, TamanhoArquivoTest,
    ::testing::Values(CasoTamanho{"Vazio", 0, 1, Desfecho::Invalido, 0},
                      CasoTamanho{"MaisCurtoQueUmRegistro", 100, 1, Desfecho::Invalido, 0},
                      CasoTamanho{"UmRegistroSemOMarcador", R - 1, 1, Desfecho::Invalido, 0},
                      CasoTamanho{"UmRegistroEMeioContaDois", R + R / 2, 2, Desfecho::Invalido, 1},
                      CasoTamanho{"DoisEMeioContaDois", 2 * R + R / 2, 2, Desfecho::Lido, 2},
                      CasoTamanho{"DoisEPoucoContaDois", 2 * R + 10, 2, Desfecho::Lido, 2},
                      CasoTamanho{"Cinco", 5 * R, 5, Desfecho::Lido, 5}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ArquivoCadastroTest, ArquivoQueNaoAbreFalhaDizendoPorque)
{
    const LeituraCadastro faltando = LeDadosCadastro(Caminho("nao-existe.LCT"));
    EXPECT_EQ(faltando.desfecho, Desfecho::Falhou);
    EXPECT_TRUE(faltando.erro.contains("nao-existe.LCT")) << faltando.erro.toStdString();
    // A folder cannot be opened as a file, so it must end as Falhou with a reason and not as
    // Invalido. The trailing underscore keeps the name apart from the fixture's member.
    const LeituraCadastro pasta_ = LeDadosCadastro(pasta.path());
    EXPECT_EQ(pasta_.desfecho, Desfecho::Falhou);
    EXPECT_FALSE(pasta_.erro.isEmpty());
}

TEST_F(ArquivoCadastroTest, LeDeUmDispositivoComoDeUmArquivo)
{
    DadosCadastro d = Empresa({"Papelaria", "Limpeza"});
    d.proprietarios = {Socio("ANA", "CPF. 529.982.247-25", Tipo1)};
    QByteArray bytes = Bytes(d);
    // QBuffer works on the array it is given, which must outlive it, and it has to be open before
    // the reader gets it.
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const LeituraCadastro lida = LeDadosCadastro(buffer);
    ASSERT_EQ(lida.desfecho, Desfecho::Lido);
    EXPECT_TRUE(lida.dados == d);
}

// --- writing ---

TEST_F(ArquivoCadastroTest, GravarDuasVezesDeixaUmArquivoOSegundo)
{
    DadosCadastro d = Empresa({"Papelaria"});
    ASSERT_TRUE(GravaDadosCadastro(pasta.path(), d.NomeArquivo(), d).ok);
    d.atividades = {"Limpeza", "Informática"};
    const GravacaoCadastro g = GravaDadosCadastro(pasta.path(), d.NomeArquivo(), d);
    ASSERT_TRUE(g.ok) << g.erro.toStdString();
    // The second save must replace the first under the same name and leave no other file beside
    // it. The data grow from one record to two, and the comparison below covers the whole content.
    EXPECT_EQ(ArquivosNaPasta(), QStringList{d.NomeArquivo()});
    EXPECT_EQ(Conteudo(g.caminho), Bytes(d));
}

#if defined(Q_OS_UNIX)
// A save that breaks off halfway must leave the earlier file byte for byte, which rules out
// writing straight over it, and must leave no partial file behind.
TEST_F(ArquivoCadastroTest, GravacaoQueFalhaNoMeioMantemOArquivoAnterior)
{
    DadosCadastro d = Empresa({"Papelaria"});
    const GravacaoCadastro primeira = GravaDadosCadastro(pasta.path(), d.NomeArquivo(), d);
    ASSERT_TRUE(primeira.ok);
    const QByteArray anterior = Conteudo(primeira.caminho);

    d.atividades = {"A", "B", "C", "D", "E", "F"};
    d.proprietarios = {Socio("ANA", "CPF. 529.982.247-25", Tipo1)};
    GravacaoCadastro segunda;
    {
        // Six activities and one owner need six records, twice this limit, so the write fails
        // after it has begun. The braces end the limit's lifetime before the assertions look at
        // the folder.
        const LimiteTamanhoArquivo limite(3 * TamRegistroCadastro);
        segunda = GravaDadosCadastro(pasta.path(), d.NomeArquivo(), d);
    }
    EXPECT_FALSE(segunda.ok);
    EXPECT_TRUE(segunda.erro.startsWith("Não foi possível gravar")) << segunda.erro.toStdString();
    EXPECT_EQ(Conteudo(primeira.caminho), anterior);
    EXPECT_EQ(ArquivosNaPasta(), QStringList{d.NomeArquivo()});
}
#endif

// prepara puts something other than a plain file at the destination before the save is tried. As a
// plain function pointer it accepts only lambdas without captures.
struct CasoDestino {
    const char* nome;
    void (*prepara)(const QString& caminho);
};

void PrintTo(const CasoDestino& c, std::ostream* os) { *os << c.nome; }

class DestinoRecusadoTest : public ArquivoCadastroTest, public ::testing::WithParamInterface<CasoDestino> {};

TEST_P(DestinoRecusadoTest, NadaMuda)
{
    const QString alvo = Caminho("cadastro.LCT");
    const QString outro = Caminho("outro.txt");
    // Written before prepara runs, so that the link points at a real file; a save that followed
    // the link would change this content.
    Escreve(outro, "conteúdo de outro arquivo");
    GetParam().prepara(alvo);
    const GravacaoCadastro g = GravaDadosCadastro(pasta.path(), "cadastro.LCT", Empresa({"X"}));
    EXPECT_FALSE(g.ok);
    EXPECT_FALSE(g.erro.isEmpty());
    EXPECT_EQ(Conteudo(outro), "conteúdo de outro arquivo");
    // isFile follows links and is true for a link to a file, so the second test is needed. The
    // check fails only if an ordinary file has taken the destination's place.
    EXPECT_FALSE(QFileInfo(alvo).isFile() && !QFileInfo(alvo).isSymLink());
}

// The cases sit in an array because an #if inside a macro's arguments is undefined behaviour.
const CasoDestino CasosDestino[] = {
#if defined(Q_OS_UNIX) // QFile::link makes a shortcut on Windows, which is an ordinary file
    {"LigacaoSimbolica", [](const QString& alvo) { QFile::link(QFileInfo(alvo).dir().filePath("outro.txt"), alvo); }},
#endif
    {"Pasta", [](const QString& alvo) { QDir().mkpath(alvo); }},
};

INSTANTIATE_TEST_SUITE_P(Casos, DestinoRecusadoTest, ::testing::ValuesIn(CasosDestino),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ArquivoCadastroTest, SemAtividadeNadaGravaEOAnteriorFica)
{
    DadosCadastro d = Empresa({"Papelaria"});
    const GravacaoCadastro primeira = GravaDadosCadastro(pasta.path(), d.NomeArquivo(), d);
    ASSERT_TRUE(primeira.ok);
    // Each record carries one activity, so an empty list leaves nothing to write. The save must be
    // refused with its own message and the earlier one-record file kept, not replaced by an empty
    // one.
    d.atividades.clear();
    const GravacaoCadastro g = GravaDadosCadastro(pasta.path(), d.NomeArquivo(), d);
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(g.erro, TextosCadastro::SemAtividade);
    EXPECT_EQ(Conteudo(primeira.caminho), Bytes(Empresa({"Papelaria"})));
}

// Each character takes one byte and a value is cut at its field's width, so neither long nor
// unencodable text can shift what follows. "MGX" in a two-byte field becomes "MG".
TEST(RegistroCadastroTest, ValorLongoECaractereForaDoCodigoNaoInvademOCampoSeguinte)
{
    RegistroCadastro r;
    r.Define(CampoCadastro::Uf, u"MGX");
    r.Define(CampoCadastro::NumeroEndereco, u"12€3\u4E2D5678");
    EXPECT_EQ(r.Bytes(CampoCadastro::Uf), "MG");
    EXPECT_EQ(r.Bytes(CampoCadastro::Fone1), QByteArray(15, ' '));
    // The field holds six bytes, so "678" is cut. The euro sign becomes byte 0x80, as in
    // Windows-1252, and the Chinese character, which has no place there, becomes "?". The literal
    // is split because "\x803" would be read as one longer hex escape.
    EXPECT_EQ(r.Bytes(CampoCadastro::NumeroEndereco), "12\x80" "3?5");
    EXPECT_EQ(r.Bytes(CampoCadastro::Complemento), QByteArray(40, ' '));
    // A new record does not count as valid until its marker is set, so the marker has to be
    // defined explicitly.
    EXPECT_FALSE(r.MarcadorValido());
    r.Define(CampoCadastro::Marcador, u"#");
    EXPECT_TRUE(r.MarcadorValido());
    EXPECT_EQ(r.Dados().size(), TamRegistroCadastro);
    EXPECT_EQ(r.Dados().back(), '#');
}

} // namespace
