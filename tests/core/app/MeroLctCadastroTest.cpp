/*
 * Runs the `info` and `cadastro` commands in-process through `MeroLct::Executa` and compares the
 * exit status, the text of both output streams and the files left on disk. Sample registrations
 * are written to a temporary folder and then described by `info`, as text or as JSON. The
 * generation cases feed that JSON, whole or changed in one place, back to `cadastro` and look at
 * what appears in a second folder. Each run clears the text of the one before, so output has to be
 * copied before the next command. Damaged files and malformed descriptions go through
 * parameterized suites, where a case carries its own change.
 */
#include "../registration/AmostraCadastro.h"
#include "core/app/MeroLct.h"
#include "core/registration/ArquivoCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace AmostraCadastro;

namespace {

// mero-lct info on registration files written by the registration file's own writer.
class MeroLctCadastroTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    // `pasta` stands in for the program's folder, the last argument of `Executa`. Both strings are
    // emptied first, so a check after a run sees that run's text alone.
    int Roda(const QStringList& args)
    {
        saida.clear();
        erro.clear();
        QTextStream s(&saida), e(&erro);
        const int status = MeroLct::Executa(args, s, e, pasta.path());
        // Flushed so that `saida` and `erro` hold the whole text once the method returns.
        s.flush();
        e.flush();
        return status;
    }
    // `EXPECT` is used because `ASSERT` needs a function that returns void. A failed write is
    // therefore recorded, and the caller goes on with whatever path came back.
    QString Grava(const DadosCadastro& d)
    {
        const GravacaoCadastro g = GravaDadosCadastro(pasta.path(), d.NomeArquivo(), d);
        EXPECT_TRUE(g.ok) << g.erro.toStdString();
        return g.caminho;
    }
    // Reads the last run's `saida`, so it only makes sense after a run with `--json`. Text that
    // does not parse marks the test as failed and gives an empty object.
    QJsonObject Json()
    {
        QJsonParseError e{};
        const QJsonDocument doc = QJsonDocument::fromJson(saida.toUtf8(), &e);
        EXPECT_EQ(e.error, QJsonParseError::NoError) << saida.toStdString();
        return doc.object();
    }
    static QStringList Chaves(const QJsonObject& o)
    {
        QStringList k = o.keys();
        k.sort();
        return k;
    }

    // Serves both as the program's folder and as the place where the sample files are written.
    QTemporaryDir pasta;
    QString saida, erro;
};

// Puts an expected key list in the order `Chaves` uses, so lists can be written in the file's
// field order and still compare equal.
QStringList Ordenadas(QStringList l)
{
    l.sort();
    return l;
}

// Follows one company with three activities and two owners through the JSON. Whole key sets are
// compared, so an added key fails as surely as a missing one.
TEST_F(MeroLctCadastroTest, InfoJsonMostraOQueATelaReconstroi)
{
    DadosCadastro d = Empresa({"Papelaria", "Informática", "Limpeza"});
    // Lower case on purpose: the check further down expects "sim" back and not "SIM", which shows
    // that `info` does not normalize the value.
    d.DefineFornecedor(CampoCadastro::MicroEmpresa, "sim");
    d.proprietarios = {Socio("ANA", "CPF. 529.982.247-25", "1 - Representante legal"),
                       Socio("BRUNO", "CNPJ. 11.222.333/0001-81", "2 - Membro do quadro societário")};
    const QString caminho = Grava(d);

    ASSERT_EQ(Roda({"info", caminho, "--json"}), MeroLct::Sucesso) << erro.toStdString();
    const QJsonObject j = Json();
    EXPECT_EQ(Chaves(j), Ordenadas({"tipo", "tamanhoRegistro", "registros", "fornecedor", "atividades", "proprietarios"}));
    EXPECT_EQ(j["tipo"].toString(), "cadastro");
    EXPECT_EQ(j["tamanhoRegistro"].toInt(), 2138);
    // The counts agree with one record for each pair of activity and owner: 3 x 2 = 6. With no
    // owners the activities alone decide, as in the text test below, where two activities give 2
    // records.
    EXPECT_EQ(j["registros"].toInt(), 6);

    const QJsonObject f = j["fornecedor"].toObject();
    EXPECT_EQ(Chaves(f),
              Ordenadas({"razaoSocial", "nomeFantasia", "empresaEstrangeira", "docEstrangeiro", "cpfCnpjFornecedor",
                         "ufInscricao", "inscricaoEstadual", "objetoSocial", "tipoLogradouro", "logradouro",
                         "numeroEndereco", "complemento", "bairro", "cep", "cidade", "uf", "fone1", "fone2", "fax",
                         "contato", "email", "homePage", "observacao", "tipoRegistro", "numeroRegistro",
                         "dataRegistro", "microEmpresa", "companhiaAberta", "numeroCVM", "dataCVM"}));
    EXPECT_EQ(f["razaoSocial"].toString(), "PAPELARIA AÇAÍ LTDA");
    EXPECT_EQ(f["cpfCnpjFornecedor"].toString(), "11.222.333/0001-81");
    EXPECT_EQ(f["ufInscricao"].toString(), "SP");
    EXPECT_EQ(f["empresaEstrangeira"].toString(), "NÃO");
    EXPECT_EQ(f["microEmpresa"].toString(), "sim"); // as the file holds it
    EXPECT_EQ(f["tipoRegistro"].toString(), "2 - Junta Comercial.");
    EXPECT_EQ(f["dataCVM"].toString(), "01/02/2011");

    EXPECT_EQ(j["atividades"].toArray(), QJsonArray({"Papelaria", "Informática", "Limpeza"}));
    const QJsonArray p = j["proprietarios"].toArray();
    // Stops here when the count is wrong, since the lines below index both owners.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(Chaves(p[0].toObject()),
              Ordenadas({"docSocio", "nomeSocio", "nacionalidadeSocio", "rgSocio", "orgExpSocio", "estadoCivilSocio",
                         "tipoLogradouroSocio", "logradouroSocio", "numeroSocio", "bairroSocio", "cidadeSocio",
                         "ufSocio", "complementoSocio", "cepSocio", "tipoParticipacao"}));
    EXPECT_EQ(p[0].toObject()["nomeSocio"].toString(), "ANA");
    EXPECT_EQ(p[0].toObject()["docSocio"].toString(), "CPF. 529.982.247-25");
    EXPECT_EQ(p[1].toObject()["docSocio"].toString(), "CNPJ. 11.222.333/0001-81");
    EXPECT_EQ(p[1].toObject()["tipoParticipacao"].toString(), "2 - Membro do quadro societário");
    EXPECT_EQ(p[1].toObject()["cepSocio"].toString(), "20.000-000");
}

TEST_F(MeroLctCadastroTest, InfoEmTextoListaAtividadesESocios)
{
    // A natural person without owners, the case where the owner section has nothing to list but
    // its heading with 0 must still be printed.
    DadosCadastro d = Pessoa("012.345.678-90", {"Consultoria", "Treinamento"});
    const QString caminho = Grava(d);
    ASSERT_EQ(Roda({"info", caminho}), MeroLct::Sucesso) << erro.toStdString();
    // `startsWith` fixes the order of the three heading lines as well as their values. The later
    // `contains` checks leave the order of the sections open.
    EXPECT_TRUE(saida.startsWith("Tipo: cadastro do fornecedor\nTamanho do registro: 2138\nRegistros: 2\n"))
        << saida.toStdString();
    EXPECT_TRUE(saida.contains("Fornecedor: pessoa física\n"));
    EXPECT_TRUE(saida.contains("  CPF/CNPJ: 012.345.678-90\n"));
    EXPECT_TRUE(saida.contains("Atividades: 2\n  Consultoria\n  Treinamento\n"));
    EXPECT_TRUE(saida.contains("Sócios/Proprietários: 0\n"));
}

// Whether any character of the text, other than the line ends the output itself puts, is a
// control character a terminal would act on.
bool TemControle(const QString& texto)
{
    // Looks at UTF-16 units: everything below 0x20 but the line feed, then 0x7F to 0x9F, which
    // covers DEL and the C1 controls. ESC (0x1B), CR and tab count as controls, while an accented
    // letter such as Ã (0xC3) passes.
    for (QChar c : texto)
        if ((c.unicode() < 0x20 && c != u'\n') || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) return true;
    return false;
}

// A file's ESC sequence or CR would repaint the terminal: `info` prints them escaped, and
// its JSON keeps them as JSON escapes that read back as the file's text.
TEST_F(MeroLctCadastroTest, InfoNaoMandaCaracteresDeControleAoTerminal)
{
    // ESC followed by [2J clears the screen on common terminals. A C++ hex escape takes in every
    // hex digit after it, so the character right after \x1b must not be one; here it is a bracket.
    DadosCadastro d = Empresa({"Papelaria\x1b[2J"});
    // A title-setting sequence, opened by ESC and closed by BEL (0x07). The space after \x07 also
    // ends the hex escape.
    d.DefineFornecedor(CampoCadastro::RazaoSocial, "ACME\x1b]0;titulo\x07 LTDA");
    // CR would send the cursor back so that "falsa" overwrites "linha". DEL (0x7F) lies outside
    // the range below 0x20, so a filter that knew only that range would miss it.
    d.DefineFornecedor(CampoCadastro::Observacao, "linha\rfalsa\x7f");
    d.proprietarios = {Socio("ANA\x1b[31m", "CPF. 529.982.247-25", "1 - Representante legal")};
    const QString caminho = Grava(d);

    ASSERT_EQ(Roda({"info", caminho}), MeroLct::Sucesso) << erro.toStdString();
    EXPECT_FALSE(TemControle(saida)) << saida.toStdString();
    // The doubled backslashes mean the output holds the four visible characters \x1B, with two
    // upper-case hex digits, in place of the one control character.
    EXPECT_TRUE(saida.contains("  Razão Social: ACME\\x1B]0;titulo\\x07 LTDA\n")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("  Observação: linha\\x0Dfalsa\\x7F\n")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Atividades: 1\n  Papelaria\\x1B[2J\n")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("\n  ANA\\x1B[31m\n")) << saida.toStdString();

    ASSERT_EQ(Roda({"info", caminho, "--json"}), MeroLct::Sucesso) << erro.toStdString();
    // Stricter than JSON itself, which requires escapes only below 0x20 and allows a raw DEL
    // inside a string. The DEL in the observation must be escaped here too.
    EXPECT_FALSE(TemControle(saida)) << saida.toStdString();
    const QJsonObject j = Json();
    // After parsing, the real control characters are back: the escaping belongs to the output and
    // does not change the data.
    EXPECT_EQ(j["fornecedor"].toObject()["razaoSocial"].toString(), "ACME\x1b]0;titulo\x07 LTDA");
    EXPECT_EQ(j["fornecedor"].toObject()["observacao"].toString(), "linha\rfalsa\x7f");
    EXPECT_EQ(j["atividades"].toArray(), QJsonArray({"Papelaria\x1b[2J"}));
}

// A registration file too large to describe is refused in the registration file's words.
TEST_F(MeroLctCadastroTest, CadastroGrandeDemaisFalaDoCadastro)
{
    // A real registration is written first and then stretched, so the start of the file still
    // identifies it as one when its size is judged.
    const QString caminho = Grava(Empresa({"Papelaria"}));
    {
        QFile f(caminho);
        // `ReadWrite` keeps the content; `WriteOnly` would cut the file to nothing before the
        // resize.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // One record more than 1 GiB. Resizing only moves the end of the file, so no gigabyte of
        // data has to be built in memory.
        ASSERT_TRUE(f.resize((qint64(1) << 30) + TamRegistroCadastro));
    }
    EXPECT_EQ(Roda({"info", caminho}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains("arquivo de cadastro")) << erro.toStdString();
    // The message for item files speaks of a "cotação". Seeing that word here would mean the file
    // was refused as the wrong kind.
    EXPECT_FALSE(erro.contains(QStringLiteral("cotação"))) << erro.toStdString();
    EXPECT_TRUE(saida.isEmpty());
}

// One way of damaging a good file. `danifica` gets its own copy of the bytes and returns the
// damaged version; it is a plain function pointer, so the lambdas given for it cannot capture
// anything.
struct CasoDano {
    const char* nome;
    QByteArray (*danifica)(QByteArray arquivo);
};

// GoogleTest finds this by the argument's type and prints the case's name on failure. Without it
// the struct would be shown as raw bytes.
void PrintTo(const CasoDano& c, std::ostream* os) { *os << c.nome; }

class InfoCadastroDanificadoTest : public MeroLctCadastroTest, public ::testing::WithParamInterface<CasoDano> {};

// The whole error text must be the invalid-file message and a line end, with nothing on the normal
// output: a file that fails halfway must not leave a partial description behind.
TEST_P(InfoCadastroDanificadoTest, SaiComUmEAMensagemDaTela)
{
    // Written by hand and not through `Grava`, since the bytes must be damaged before they reach
    // the disk.
    const QString caminho = pasta.filePath("Cadastro_Fornecedor_CNPJ_11222333000181.LCT");
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().danifica(Bytes(Empresa({"A", "B", "C"}))));
    }
    // Both output forms must refuse alike. `Roda` clears the strings, so the second pass cannot
    // succeed on text from the first.
    for (const QStringList& args : {QStringList{"info", caminho, "--json"}, QStringList{"info", caminho}}) {
        EXPECT_EQ(Roda(args), MeroLct::Recusado);
        EXPECT_EQ(erro, TextosCadastro::ArquivoInvalido + "\n");
        EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();
    }
}

// The last argument turns each case's name into part of the test's name, so names have to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, InfoCadastroDanificadoTest,
    ::testing::Values(CasoDano{"TerceiroMarcador",
                               [](QByteArray a) {
                                   // Index 3 * 2138 - 1 = 6413 is the last byte of the third
                                   // record, where its end marker sits. The first two records stay
                                   // good, so the damage is found only if later records are
                                   // checked too.
                                   a[3 * 2138 - 1] = ' ';
                                   return a;
                               }},
                      CasoDano{"PrimeiroMarcador",
                               [](QByteArray a) {
                                   // Index 2137, the last byte of the first record. Here the
                                   // marker is replaced by another printable character and not by
                                   // a blank.
                                   a[2138 - 1] = '$';
                                   return a;
                               }},
                      CasoDano{"MaisCurtoQueUmRegistro", [](QByteArray a) { return a.left(500); }},
                      // The CNPJ without its punctuation would show as another, valid-looking CPF.
                      CasoDano{"DocumentoSemPontuacao",
                               [](QByteArray a) {
                                   const PosicaoCampo p = PosicaoCadastro(CampoCadastro::CpfCnpjFornecedor);
                                   // The 14 digits are padded with blanks to the field's full
                                   // width. Without the padding the replacement would be shorter
                                   // than the field, everything after it would shift, and the file
                                   // would be refused for its layout instead of for its document.
                                   a.replace(p.inicio, p.largura, QByteArray("11222333000181").leftJustified(p.largura));
                                   return a;
                               }}),
    [](const auto& info) { return std::string(info.param.nome); });

// Guards the other side of the file detection: three kinds of item file must still be reported as
// "cotacao" and be turned down by `EhArquivoCadastro`.
TEST_F(MeroLctCadastroTest, ArquivosDeItensContinuamArquivosDeItens)
{
    for (const char* exemplo : {"COTACAO_SEM_LOTES.LCT", "COTACAO_COM_LOTES.LCT", "COTACAO_LAYOUT_ANTIGO.LCT"}) {
        // Adds the sample's name to any failure inside the loop, which would otherwise not say
        // which file was being read.
        SCOPED_TRACE(exemplo);
        ASSERT_EQ(Roda({"info", QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(exemplo), "--json"}), MeroLct::Sucesso)
            << erro.toStdString();
        EXPECT_EQ(Json()["tipo"].toString(), "cotacao");
        EXPECT_FALSE(EhArquivoCadastro(QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(exemplo)));
    }
}

// --- mero-lct cadastro ---

// A registration file as MERO writes it for a legal entity that passes every check: an
// owner listed as both types, an alphanumeric-CNPJ owner, a listed company.
DadosCadastro Valido()
{
    DadosCadastro d = Empresa({"Papelaria", "Informática", "Limpeza"});
    d.DefineFornecedor(CampoCadastro::TipoLogradouro, "PRAÇA");
    // Digits only. The same number written as 20.517 is what
    // `SegundaEtapaRecusaComAMensagemDaTela` uses to get a refusal.
    d.DefineFornecedor(CampoCadastro::NumeroCVM, "20517");
    // Same name and document as the next owner, with only the type of participation differing, so
    // the pair has to survive the round trip as two entries.
    DadosSocio ana1 = Socio("ANA LIMA", "CPF. 111.444.777-35", "1 - Representante legal");
    DadosSocio ana2 = Socio("ANA LIMA", "CPF. 111.444.777-35", "2 - Membro do quadro societário");
    DadosSocio holding = Socio("HOLDING XYZ", "CNPJ. 12.ABC.345/01DE-35", "2 - Membro do quadro societário");
    // Goes through pointers so that `Define` changes the three variables themselves. It must come
    // before the list below is built, because the list takes copies.
    for (DadosSocio* s : {&ana1, &ana2, &holding}) {
        s->Define(CampoCadastro::EstadoCivilSocio, "Casado(a)");
        s->Define(CampoCadastro::TipoLogradouroSocio, "AVENIDA");
    }
    d.proprietarios = {ana1, ana2, holding};
    return d;
}

// Adds a second folder, `destino`, for what `cadastro` generates. Inputs stay in `pasta`, so
// whatever shows up in `destino` came from the command.
class MeroLctGeraCadastroTest : public MeroLctCadastroTest {
protected:
    void SetUp() override
    {
        // The override replaces the base's version, so it has to be called by hand or an unusable
        // `pasta` would go unchecked.
        MeroLctCadastroTest::SetUp();
        ASSERT_TRUE(destino.isValid());
    }
    // Writes the description to a file for `cadastro` to read and returns its path. The name is
    // fixed, so each call overwrites the last description. It hides the base's `Json()` without
    // arguments; tests of this class parse the output with `JsonDe` instead.
    QString Json(const QByteArray& conteudo)
    {
        const QString caminho = QDir(pasta.path()).filePath("dados.json");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // Names only, without the folder, so they compare directly with `NomeArquivo()`. Subfolders
    // are not listed.
    QStringList Gerados() const { return QDir(destino.path()).entryList(QDir::Files); }

    QTemporaryDir destino;
};

// The full circle: write a file, describe it with `info`, generate it again from that description
// and compare byte by byte. Any field lost, trimmed or reformatted on the way shows up as a
// difference.
TEST_F(MeroLctGeraCadastroTest, InfoJsonDeUmArquivoDoMeroGeraOsMesmosBytes)
{
    // A natural person whose CPF starts with 0, no owners. As the screen writes it: the
    // trade name is never empty (the validation gives it the corporate name) and the date
    // boxes left alone are stored as they show.
    DadosCadastro pessoaFisica = Pessoa("012.345.678-90", {"Consultoria", "Aulas"});
    pessoaFisica.DefineFornecedor(CampoCadastro::NomeFantasia, "JOSÉ CONSULTOR");
    pessoaFisica.DefineFornecedor(CampoCadastro::DataRegistro, "__/__/____");
    pessoaFisica.DefineFornecedor(CampoCadastro::DataCVM, "__/__/____");
    for (const DadosCadastro& d : {Valido(), pessoaFisica}) {
        const QString original = Grava(d);
        ASSERT_EQ(Roda({"info", original, "--json"}), MeroLct::Sucesso) << erro.toStdString();
        // Saved to disk now, because the next `Roda` clears `saida`.
        const QString json = Json(saida.toUtf8());
        ASSERT_EQ(Roda({"cadastro", json, "--pasta", destino.path()}), MeroLct::Sucesso) << erro.toStdString();
        // On success the command prints the generated file's name and nothing else, and leaves the
        // error stream empty.
        EXPECT_EQ(saida, d.NomeArquivo() + "\n");
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        // Both files have the same name; only the folders, `pasta` and `destino`, keep the
        // original from being overwritten.
        QFile a(original), b(QDir(destino.path()).filePath(d.NomeArquivo()));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(b.readAll(), a.readAll()) << d.NomeArquivo().toStdString();
    }
}

TEST_F(MeroLctGeraCadastroTest, SemPastaGeraNaPastaAtual)
{
    ASSERT_EQ(Roda({"info", Grava(Valido()), "--json"}), MeroLct::Sucesso);
    const QString json = Json(saida.toUtf8());
    // The current folder belongs to the whole process. It is put back right after the run and
    // before the checks, so a failure cannot leave later tests working in a folder that is about
    // to be deleted.
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(destino.path()));
    const int status = Roda({"cadastro", json});
    QDir::setCurrent(antes);
    EXPECT_EQ(status, MeroLct::Sucesso) << erro.toStdString();
    EXPECT_EQ(Gerados(), QStringList{Valido().NomeArquivo()});
}

// Three refusals in a row, each with a different cause. The folder is checked after every one, so
// a file written too early is pinned to the step that wrote it.
TEST_F(MeroLctGeraCadastroTest, RecusaDaTelaSaiComUmSemGravar)
{
    // Stage 1 fails twice: the screen's message with both, nothing written.
    QJsonObject fornecedor{{"cpfCnpjFornecedor", "11.222.333/0001-81"}, {"razaoSocial", "ACME"},
                           {"tipoLogradouro", "RUA"}, {"inscricaoEstadual", "isento"}, {"objetoSocial", "Comércio"},
                           {"bairro", "Centro"}, {"cep", "30.130-010"}, {"cidade", "BH"}, {"uf", "MG"}};
    const QJsonObject dados{{"fornecedor", fornecedor}, {"atividades", QJsonArray{"Papelaria"}}};
    EXPECT_EQ(Roda({"cadastro", Json(QJsonDocument(dados).toJson()), "--pasta", destino.path()}), MeroLct::Recusado);
    EXPECT_EQ(erro, TextosCadastro::CamposNaoInformados + "\n\n" + TextosCadastro::LogradouroFalta + "\n" +
                        TextosCadastro::TelefoneFalta + "\n\n");
    EXPECT_TRUE(saida.isEmpty());
    EXPECT_TRUE(Gerados().isEmpty());

    // An owner refused by the owner entry's own checks.
    QJsonObject valido = QJsonDocument::fromJson([&] {
                             // The lambda runs `info` just to borrow a valid description, and
                             // hands back its text as the value to parse.
                             Roda({"info", Grava(Valido()), "--json"});
                             return saida.toUtf8();
                         }()).object();
    // Qt's JSON types hand out copies. The owner is taken out, changed, put back into the array,
    // and the array back into the object; leaving out either step would send the unchanged
    // description.
    QJsonArray socios = valido["proprietarios"].toArray();
    QJsonObject primeiro = socios[0].toObject();
    // The valid number ends in 35: its first nine digits give check digits 3 and 5. With 36 only
    // the last digit is wrong, so the format passes and the arithmetic alone refuses it.
    primeiro["docSocio"] = "CPF. 111.444.777-36";
    socios[0] = primeiro;
    valido["proprietarios"] = socios;
    EXPECT_EQ(Roda({"cadastro", Json(QJsonDocument(valido).toJson()), "--pasta", destino.path()}), MeroLct::Recusado);
    EXPECT_TRUE(erro.contains(TextosCadastro::CpfPropInvalido)) << erro.toStdString();
    EXPECT_TRUE(Gerados().isEmpty());

    // A value no list of the screen holds.
    primeiro = valido["proprietarios"].toArray()[0].toObject();
    valido["fornecedor"] = [&] {
        QJsonObject f = valido["fornecedor"].toObject();
        // Two letters, as a state should have, but not one the screen offers, so a check of length
        // alone would let it pass.
        f["uf"] = "XX";
        return f;
    }();
    EXPECT_EQ(Roda({"cadastro", Json(QJsonDocument(valido).toJson()), "--pasta", destino.path()}), MeroLct::Recusado);
    // The owner changed above is still in the description, so the state has to be named even
    // though another error is present. The message gives the value first and then its key.
    EXPECT_TRUE(erro.contains("\"XX\" de uf")) << erro.toStdString();
    EXPECT_TRUE(Gerados().isEmpty());
}

// The JSON `info --json` gives, as an object to change.
QJsonObject JsonDe(const QString& saidaInfo) { return QJsonDocument::fromJson(saidaInfo.toUtf8()).object(); }

// The second stage of the generation, for a legal entity: its whole message, nothing written.
TEST_F(MeroLctGeraCadastroTest, SegundaEtapaRecusaComAMensagemDaTela)
{
    ASSERT_EQ(Roda({"info", Grava(Valido()), "--json"}), MeroLct::Sucesso);
    // Parsed before the loop, whose runs clear `saida`. Each case below starts from a copy of this
    // object, so changes do not build up from one case to the next.
    const QJsonObject valido = JsonDe(saida);

    QJsonObject semSocios = valido;
    semSocios["proprietarios"] = QJsonArray();
    QJsonObject cvmComPonto = valido;
    cvmComPonto["fornecedor"] = [&] {
        QJsonObject f = valido["fornecedor"].toObject();
        // Two faults in one case: the number with a dot and, on the next line, a 31st of February.
        // The expected text lists the date first, so the order follows the checks and not the
        // order of the changes.
        f["numeroCVM"] = "20.517";
        f["dataRegistro"] = "31/02/2010";
        return f;
    }();
    // Pairs a changed description with the lines expected between the heading and the closing
    // blank line.
    const std::pair<QJsonObject, QString> casos[] = {
        {semSocios, TextosCadastro::SocioFalta},
        {cvmComPonto, TextosCadastro::DataRegistroInvalida + "\n" + TextosCadastro::NumeroCvmInvalido},
    };
    for (const auto& [json, mensagens] : casos) {
        SCOPED_TRACE(mensagens.toStdString());
        EXPECT_EQ(Roda({"cadastro", Json(QJsonDocument(json).toJson()), "--pasta", destino.path()}), MeroLct::Recusado);
        // Compared whole, so an extra complaint about a field that is fine would fail as well.
        EXPECT_EQ(erro, TextosCadastro::CamposNaoInformados + "\n\n" + mensagens + "\n\n");
        EXPECT_TRUE(saida.isEmpty());
        EXPECT_TRUE(Gerados().isEmpty());
    }
}

// Items the screen would never see: a list given as something else is refused whole, not
// dropped, even where the rest would pass.
TEST_F(MeroLctGeraCadastroTest, ListaQueNaoELista)
{
    // A natural person may have no owners, as the last check shows. Silently dropping a malformed
    // owner list would therefore leave a description that passes, which is the mistake being ruled
    // out.
    ASSERT_EQ(Roda({"info", Grava(Pessoa("012.345.678-90", {"Consultoria"})), "--json"}), MeroLct::Sucesso);
    const QJsonObject valido = JsonDe(saida);
    for (const auto& [chave, valor] : {std::pair<const char*, QJsonValue>{"proprietarios", QJsonObject{{"nomeSocio", "ANA"}}},
                                       {"atividades", QJsonValue("Consultoria")}}) {
        SCOPED_TRACE(chave);
        QJsonObject j = valido;
        j[chave] = valor;
        // A wrong shape is a usage error, unlike a well-formed value that the checks turn down,
        // which gives `Recusado`.
        EXPECT_EQ(Roda({"cadastro", Json(QJsonDocument(j).toJson()), "--pasta", destino.path()}), MeroLct::ErroDeUso);
        EXPECT_TRUE(erro.contains(chave)) << erro.toStdString();
        EXPECT_TRUE(saida.isEmpty());
        EXPECT_TRUE(Gerados().isEmpty());
    }
    // The same description as a list passes.
    EXPECT_EQ(Roda({"cadastro", Json(QJsonDocument(valido).toJson()), "--pasta", destino.path()}), MeroLct::Sucesso)
        << erro.toStdString();
}

// A value the registration file cannot hold is refused by its key, nothing written.
struct CasoJsonForaDoCodigo {
    const char* nome;
    // Changes a valid description in place, so the one bad character is the only reason left to
    // refuse it.
    void (*muda)(QJsonObject& json);
    // The path to the value as the message prints it, with list positions counted from 0.
    const char* chave;
    // The first character that cannot be stored, as UTF-8. An emoji is one character here,
    // although it takes two UTF-16 units in a `QString`.
    const char* caractere;
};

void PrintTo(const CasoJsonForaDoCodigo& c, std::ostream* os) { *os << c.nome; }

class JsonForaDoCodigoTest : public MeroLctGeraCadastroTest,
                             public ::testing::WithParamInterface<CasoJsonForaDoCodigo> {};

TEST_P(JsonForaDoCodigoTest, RecusadoPelaChave)
{
    ASSERT_EQ(Roda({"info", Grava(Valido()), "--json"}), MeroLct::Sucesso);
    QJsonObject j = JsonDe(saida);
    GetParam().muda(j);
    EXPECT_EQ(Roda({"cadastro", Json(QJsonDocument(j).toJson()), "--pasta", destino.path()}), MeroLct::Recusado);
    // The two-argument `arg` fills both places in one pass, so a percent sign inside the first
    // value could not be taken for the second marker.
    EXPECT_EQ(erro, QStringLiteral("O valor de %1 tem o caractere \"%2\", que o arquivo de cadastro não pode guardar.\n")
                        .arg(QString::fromUtf8(GetParam().chave), QString::fromUtf8(GetParam().caractere)));
    EXPECT_TRUE(saida.isEmpty());
    EXPECT_TRUE(Gerados().isEmpty());
}

// Changes one field of a nested object. The inner object is a copy, so it is stored back at the
// end; without that the caller's description would stay as it was.
void MudaCampo(QJsonObject& pai, const char* chave, const char* campo, const char* valor)
{
    QJsonObject o = pai[chave].toObject();
    o[campo] = QString::fromUtf8(valor);
    pai[chave] = o;
}

// Covers plain text, a masked field, an activity and an owner's field, because each is named
// differently in the message. The Ω in the postal code also breaks the mask, yet the refusal must
// speak of the character.
INSTANTIATE_TEST_SUITE_P(
    Casos, JsonForaDoCodigoTest,
    ::testing::Values(
        CasoJsonForaDoCodigo{"Fornecedor", [](QJsonObject& j) { MudaCampo(j, "fornecedor", "observacao", "Entrega ☃"); },
                             "fornecedor.observacao", "☃"},
        CasoJsonForaDoCodigo{"CepMascarado", [](QJsonObject& j) { MudaCampo(j, "fornecedor", "cep", "30.130-01Ω"); },
                             "fornecedor.cep", "Ω"},
        CasoJsonForaDoCodigo{"Atividade",
                             [](QJsonObject& j) {
                                 QJsonArray a = j["atividades"].toArray();
                                 // Position 1 is the second activity, which is why the message
                                 // must say atividades[1].
                                 a[1] = "Informática 💻";
                                 j["atividades"] = a;
                             },
                             "atividades[1]", "💻"},
        CasoJsonForaDoCodigo{"Proprietario",
                             [](QJsonObject& j) {
                                 QJsonArray p = j["proprietarios"].toArray();
                                 QJsonObject s = p[2].toObject();
                                 // All three Greek letters are outside the file's character set.
                                 // The message quotes only the first one, Ξ.
                                 s["nomeSocio"] = "HOLDING ΞΥΖ";
                                 p[2] = s;
                                 j["proprietarios"] = p;
                             },
                             "proprietarios[2].nomeSocio", "Ξ"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The file goes where the command says: the registration screen's working folders are not
// made beside the program, with --pasta or without it.
TEST_F(MeroLctGeraCadastroTest, NadaECriadoAoLadoDoPrograma)
{
    ASSERT_EQ(Roda({"info", Grava(Valido()), "--json"}), MeroLct::Sucesso);
    const QString json = Json(saida.toUtf8());
    // Lists the folders afresh on every call. Files are left out because `pasta` already holds the
    // sample registration and its description.
    const auto pastasDoPrograma = [&] { return QDir(pasta.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    // Makes sure that writing the sample made no folder itself; otherwise the checks below would
    // blame `cadastro` for it.
    ASSERT_TRUE(pastasDoPrograma().isEmpty());
    ASSERT_EQ(Roda({"cadastro", json, "--pasta", destino.path()}), MeroLct::Sucesso) << erro.toStdString();
    EXPECT_TRUE(pastasDoPrograma().isEmpty()) << pastasDoPrograma().join(", ").toStdString();

    const QString antes = QDir::currentPath();
    // A separate current folder for the run without `--pasta`, so that its output lands neither
    // beside the program nor in `destino`.
    QTemporaryDir atual;
    ASSERT_TRUE(QDir::setCurrent(atual.path()));
    const int status = Roda({"cadastro", json});
    QDir::setCurrent(antes);
    EXPECT_EQ(status, MeroLct::Sucesso) << erro.toStdString();
    EXPECT_TRUE(pastasDoPrograma().isEmpty()) << pastasDoPrograma().join(", ").toStdString();
}

// A command line together with the status it must end with.
struct CasoUsoCadastro {
    const char* nome;
    QStringList argumentos; // "JSON" stands for a file with `json`
    QByteArray json;
    int status;
};

class UsoCadastroTest : public MeroLctGeraCadastroTest, public ::testing::WithParamInterface<CasoUsoCadastro> {};

// Whatever the cause, a refusal must explain itself on the error stream, print nothing on the
// normal one and leave `destino` empty.
TEST_P(UsoCadastroTest, Status)
{
    // A copy, because the parameter is constant and the placeholder has to be replaced by a real
    // path.
    QStringList args = GetParam().argumentos;
    // Written in every case, even where the command line never mentions it, so that no case needs
    // special handling.
    const QString json = Json(GetParam().json);
    for (QString& a : args)
        if (a == "JSON") a = json;
    EXPECT_EQ(Roda(args), GetParam().status) << erro.toStdString();
    EXPECT_TRUE(saida.isEmpty());
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(Gerados().isEmpty());
}

// Bad command lines, text that is not JSON and descriptions of the wrong shape are usage errors. A
// file that does not exist is the one exception: the command line is well formed, so it gives
// `Recusado`. Types are strict: 12 is no text for a field, and "6" is no number for `registros`,
// although it reads as one. The shape cases use an empty `fornecedor`, so a run that reached the
// screen's checks would end in `Recusado` and fail the comparison.
INSTANTIATE_TEST_SUITE_P(
    Casos, UsoCadastroTest,
    ::testing::Values(CasoUsoCadastro{"SemArquivo", {"cadastro"}, "{}", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"DoisArquivos", {"cadastro", "JSON", "JSON"}, "{}", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"OpcaoDesconhecida", {"cadastro", "JSON", "--json"}, "{}", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"PastaSemValor", {"cadastro", "JSON", "--pasta"}, "{}", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"NaoEJson", {"cadastro", "JSON"}, "isto não é JSON", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"SemFornecedor", {"cadastro", "JSON"}, R"({"atividades": []})",
                                      MeroLct::ErroDeUso},
                      CasoUsoCadastro{"OutroTipo", {"cadastro", "JSON"}, R"({"tipo": "cotacao", "fornecedor": {}})",
                                      MeroLct::ErroDeUso},
                      CasoUsoCadastro{"CampoDesconhecido", {"cadastro", "JSON"},
                                      R"({"fornecedor": {"razao": "X"}})", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"CampoQueNaoETexto", {"cadastro", "JSON"},
                                      R"({"fornecedor": {"razaoSocial": 12}})", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"ArquivoQueNaoExiste", {"cadastro", "/nao/existe.json"}, "{}",
                                      MeroLct::Recusado},
                      // The shape of the whole description, before the screen sees any of it.
                      CasoUsoCadastro{"ChaveDesconhecidaNaRaiz", {"cadastro", "JSON"},
                                      R"({"fornecedor": {}, "socios": []})", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"AtividadesNaoLista", {"cadastro", "JSON"},
                                      R"({"fornecedor": {}, "atividades": "Papelaria"})", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"AtividadeNaoTexto", {"cadastro", "JSON"},
                                      R"({"fornecedor": {}, "atividades": [{"descricao": "Papelaria"}]})",
                                      MeroLct::ErroDeUso},
                      CasoUsoCadastro{"ProprietariosObjeto", {"cadastro", "JSON"},
                                      R"({"fornecedor": {}, "proprietarios": {"nomeSocio": "ANA"}})",
                                      MeroLct::ErroDeUso},
                      CasoUsoCadastro{"ProprietarioNaoObjeto", {"cadastro", "JSON"},
                                      R"({"fornecedor": {}, "proprietarios": ["ANA"]})", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"CampoDesconhecidoNoProprietario", {"cadastro", "JSON"},
                                      R"({"fornecedor": {}, "proprietarios": [{"nome": "ANA"}]})",
                                      MeroLct::ErroDeUso},
                      CasoUsoCadastro{"RegistrosNaoNumero", {"cadastro", "JSON"},
                                      R"({"fornecedor": {}, "registros": "6"})", MeroLct::ErroDeUso},
                      CasoUsoCadastro{"FornecedorLista", {"cadastro", "JSON"}, R"({"fornecedor": []})",
                                      MeroLct::ErroDeUso}),
    [](const ::testing::TestParamInfo<CasoUsoCadastro>& info) { return std::string(info.param.nome); });

} // namespace
