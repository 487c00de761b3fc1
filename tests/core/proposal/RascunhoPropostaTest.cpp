// The draft of the typed work: what one run keeps, the next one finds, whatever it held.
#include "RascunhoTeste.h"

#include "core/proposal/TextosRascunho.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

namespace {

using JornalRascunho::Situacao;

// Texts a journal line must carry without breaking: its separators, escapes, accents and
// characters outside the basic plane.
const QString TextoDificil = QStringLiteral("Marca\tcom tab\\n barra\nquebra\r\x01\x7f ação 😀 \\x41");

// `anota` makes the changes through the draft's public calls; `confere` sees only the state read
// back, so it cannot pass on what was merely held in memory.
struct CasoIda {
    const char* nome;
    std::function<void(RascunhoProposta&)> anota;
    std::function<void(const EstadoRascunho&)> confere;
};

class RascunhoIdaVolta : public RascunhoTeste, public ::testing::WithParamInterface<CasoIda> {};

// Each kind of change, written by one run and read back by another, gives the texts typed.
TEST_P(RascunhoIdaVolta, OutraExecucaoEncontraOQueFoiDigitado)
{
    RascunhoProposta rascunho(Pasta(), Relogio());
    // A fresh folder must hold no draft, otherwise the checks could be met by leftovers.
    ASSERT_EQ(rascunho.Abre(Chave()).situacao, Situacao::Nenhum);
    GetParam().anota(rascunho);
    ASSERT_TRUE(rascunho.Erro().isEmpty()) << rascunho.Erro().toStdString();

    // The first draft object is still alive here, so the changes have to be in the file already,
    // without waiting for its destructor.
    const JornalRascunho::Leitura lida = Reabre();
    ASSERT_EQ(lida.situacao, Situacao::Encontrado);
    GetParam().confere(lida.estado);
    // Comparing the whole states also catches differences in parts that `confere` does not look
    // at.
    EXPECT_EQ(lida.estado, rascunho.Estado());
}

INSTANTIATE_TEST_SUITE_P(
    Alteracoes, RascunhoIdaVolta,
    ::testing::Values(
        CasoIda{"ValorDoItem",
                [](RascunhoProposta& r) { EXPECT_TRUE(r.AnotaItem(7, QStringLiteral("1.234,5000"), std::nullopt)); },
                [](const EstadoRascunho& e) {
                    ASSERT_EQ(e.itens.size(), 1u);
                    EXPECT_EQ(e.itens.at(7).valor, QStringLiteral("1.234,5000"));
                    // std::nullopt means the cell was not touched, and it must come back as no
                    // value, not as an empty text.
                    EXPECT_FALSE(e.itens.at(7).marca.has_value());
                }},
        CasoIda{"MarcaDoItemComTextoDificil",
                [](RascunhoProposta& r) { EXPECT_TRUE(r.AnotaItem(1, std::nullopt, TextoDificil)); },
                [](const EstadoRascunho& e) {
                    EXPECT_FALSE(e.itens.at(1).valor.has_value());
                    EXPECT_EQ(e.itens.at(1).marca, TextoDificil);
                }},
        CasoIda{"ValorApagado",
                [](RascunhoProposta& r) {
                    EXPECT_TRUE(r.AnotaItem(1000, QStringLiteral("12,5"), QStringLiteral("ACME")));
                    // An empty QString and std::nullopt say different things here: the first
                    // empties the value typed before, the second leaves the brand "ACME" as it
                    // was.
                    EXPECT_TRUE(r.AnotaItem(1000, QString(), std::nullopt));
                },
                [](const EstadoRascunho& e) {
                    // An emptied cell is typed work too: putting it back must empty the file's value.
                    EXPECT_EQ(e.itens.at(1000).valor, QString());
                    EXPECT_EQ(e.itens.at(1000).marca, QStringLiteral("ACME"));
                }},
        CasoIda{"UltimaAlteracaoDeCadaItemVence",
                [](RascunhoProposta& r) {
                    // Value and brand are merged separately. Record 3 goes from "1" to "12", and
                    // the later brand-only change adds "Tramontina" without losing the "12";
                    // record 4, typed in between, is not affected.
                    EXPECT_TRUE(r.AnotaItem(3, QStringLiteral("1"), std::nullopt));
                    EXPECT_TRUE(r.AnotaItem(4, QStringLiteral("9"), QStringLiteral("X")));
                    EXPECT_TRUE(r.AnotaItem(3, QStringLiteral("12"), std::nullopt));
                    EXPECT_TRUE(r.AnotaItem(3, std::nullopt, QStringLiteral("Tramontina")));
                },
                [](const EstadoRascunho& e) {
                    EXPECT_EQ(e.itens.at(3).valor, QStringLiteral("12"));
                    EXPECT_EQ(e.itens.at(3).marca, QStringLiteral("Tramontina"));
                    EXPECT_EQ(e.itens.at(4).valor, QStringLiteral("9"));
                }},
        CasoIda{"ColagemDeVariasCelulas",
                [](RascunhoProposta& r) {
                    // One call carries several cells, and each row keeps its own mix: value and
                    // brand, value alone, brand alone.
                    const std::vector<AlteracaoItem> colados{{10, QStringLiteral("1,0000"), QStringLiteral("A")},
                                                             {11, QStringLiteral("2,0000"), std::nullopt},
                                                             {12, std::nullopt, TextoDificil}};
                    EXPECT_TRUE(r.AnotaItens(colados));
                },
                [](const EstadoRascunho& e) {
                    ASSERT_EQ(e.itens.size(), 3u);
                    EXPECT_EQ(e.itens.at(10).marca, QStringLiteral("A"));
                    EXPECT_EQ(e.itens.at(11).valor, QStringLiteral("2,0000"));
                    EXPECT_FALSE(e.itens.at(11).marca.has_value());
                    EXPECT_EQ(e.itens.at(12).marca, TextoDificil);
                }},
        CasoIda{"LoteConfirmado",
                [](RascunhoProposta& r) {
                    EXPECT_TRUE(r.AnotaItem(5, QStringLiteral("3"), std::nullopt)); // typed in the lot view
                    // Confirming lot 2 takes over record 5, typed loose just before, and also
                    // brings record 9, which had no loose change.
                    EXPECT_TRUE(r.AnotaLote({2,
                                             QStringLiteral("1.500,5000"),
                                             {{5, QStringLiteral("3,0000"), QStringLiteral("B"), QStringLiteral("1.500,0000")},
                                              {9, QStringLiteral("0,5000"), TextoDificil, QStringLiteral("0,5000")}}}));
                },
                [](const EstadoRascunho& e) {
                    // If the loose change to record 5 stayed beside the lot, the same item would
                    // be held twice, with "3" in one place and "3,0000" in the other.
                    EXPECT_TRUE(e.itens.empty()); // the lot's typing is in the lot now
                    ASSERT_EQ(e.lotes.size(), 1u);
                    const LoteRascunho& lote = e.lotes.at(2);
                    EXPECT_EQ(lote.valorLote, QStringLiteral("1.500,5000"));
                    ASSERT_EQ(lote.itens.size(), 2u);
                    // The item is compared as a whole, so a field lost or swapped on the way
                    // through the file shows up.
                    EXPECT_EQ(lote.itens[0], (ItemLoteRascunho{5, QStringLiteral("3,0000"), QStringLiteral("B"),
                                                               QStringLiteral("1.500,0000")}));
                    EXPECT_EQ(lote.itens[1].marca, TextoDificil);
                }},
        CasoIda{"LoteConfirmadoDeNovoSubstitui",
                [](RascunhoProposta& r) {
                    EXPECT_TRUE(r.AnotaLote({1, QStringLiteral("10,0000"), {{1, QStringLiteral("10"), {}, QStringLiteral("10")}}}));
                    // The second confirmation has no items, and it must replace the first
                    // entirely: merging the two would bring record 1 back into a lot now worth
                    // zero.
                    EXPECT_TRUE(r.AnotaLote({1, QStringLiteral("0,0000"), {}}));
                },
                [](const EstadoRascunho& e) {
                    EXPECT_EQ(e.lotes.at(1).valorLote, QStringLiteral("0,0000"));
                    EXPECT_TRUE(e.lotes.at(1).itens.empty());
                }},
        CasoIda{"LoteDeixadoSemConfirmar",
                [](RascunhoProposta& r) {
                    EXPECT_TRUE(r.AnotaItem(5, QStringLiteral("3"), std::nullopt));
                    EXPECT_TRUE(r.AnotaItem(6, QStringLiteral("4"), std::nullopt));
                    EXPECT_TRUE(r.AnotaItem(8, QStringLiteral("5"), std::nullopt));
                    // Only the records named are dropped. Records 5 and 6 go, while 8, outside the
                    // lot, must survive.
                    const std::vector<int> doLote{5, 6};
                    EXPECT_TRUE(r.AnotaItensDescartados(doLote));
                },
                [](const EstadoRascunho& e) {
                    ASSERT_EQ(e.itens.size(), 1u);
                    EXPECT_EQ(e.itens.at(8).valor, QStringLiteral("5"));
                }},
        CasoIda{"Validade",
                [](RascunhoProposta& r) {
                    // A half-typed mask is accepted as it stands, since the draft keeps typing and
                    // not valid dates; the later text then takes its place.
                    EXPECT_TRUE(r.AnotaValidade(QStringLiteral("3_/__/____")));
                    EXPECT_TRUE(r.AnotaValidade(QStringLiteral("31/01/2027")));
                },
                [](const EstadoRascunho& e) { EXPECT_EQ(e.validade, QStringLiteral("31/01/2027")); }},
        CasoIda{"DadosPessoais",
                [](RascunhoProposta& r) {
                    EXPECT_TRUE(r.AnotaDadosPessoais({{QStringLiteral("Txt_Endereco"), QStringLiteral("Rua A, 1")},
                                                      {QStringLiteral("Txt_Banco"), TextoDificil}}));
                    // Personal data is merged by field name: the address is replaced, the bank
                    // from the first call stays and the new field is added.
                    EXPECT_TRUE(r.AnotaDadosPessoais({{QStringLiteral("Txt_Endereco"), QStringLiteral("Rua B, 2")},
                                                      {QStringLiteral("Msk_CpfRep"), QStringLiteral("529.982.247-25")}}));
                },
                [](const EstadoRascunho& e) {
                    const std::map<QString, QString> esperados{{QStringLiteral("Msk_CpfRep"), QStringLiteral("529.982.247-25")},
                                                               {QStringLiteral("Txt_Banco"), TextoDificil},
                                                               {QStringLiteral("Txt_Endereco"), QStringLiteral("Rua B, 2")}};
                    // Comparing complete maps makes an unexpected extra field fail as well as a
                    // missing one.
                    EXPECT_EQ(e.dadosPessoais, esperados);
                }}),
    [](const ::testing::TestParamInfo<CasoIda>& info) { return std::string(info.param.nome); });

// The question names the time of the last change, as the screens write dates and times.
TEST_F(RascunhoTeste, PerguntaDizQuandoFoiAUltimaAlteracao)
{
    RascunhoProposta rascunho(Pasta(), Relogio());
    rascunho.Abre(Chave());
    ASSERT_TRUE(rascunho.AnotaItem(1, QStringLiteral("1"), std::nullopt));
    // `agora` is in milliseconds and is what the draft's clock reads, so moving it forward dates
    // the next change. The start is 14:05, and 3 h 25 min later is 17:30.
    agora += 3 * 60 * 60 * 1000 + 25 * 60 * 1000; // 17:30
    ASSERT_TRUE(rascunho.AnotaValidade(QStringLiteral("31/01/2027")));
    agora += 60 * 1000;
    // The latest change is to an item, after one to the validity, so the time must be taken across
    // all kinds of change and not from one of them.
    ASSERT_TRUE(rascunho.AnotaItem(1, QStringLiteral("2"), std::nullopt)); // 17:31, an item again

    const JornalRascunho::Leitura lida = Reabre();
    EXPECT_EQ(TextosRascunho::PerguntaRecuperacao(lida.estado.UltimaAlteracao()),
              QStringLiteral("Recuperar os valores digitados em 21/12/2026 17:31?"));
    // Day, month, hour and minute are padded to two digits, as 02/01 and 09:07 show.
    EXPECT_EQ(TextosRascunho::PerguntaRecuperacao(QDateTime(QDate(2027, 1, 2), QTime(9, 7))),
              QStringLiteral("Recuperar os valores digitados em 02/01/2027 09:07?"));
}

// Nothing typed, or all of it thrown away: nothing to offer, nothing to ask.
TEST_F(RascunhoTeste, SemNadaDigitadoNadaEhOferecido)
{
    {
        // The block ends this run before the folder is looked at, so closing a draft with no
        // changes is covered too.
        RascunhoProposta rascunho(Pasta(), Relogio());
        rascunho.Abre(Chave());
    }
    EXPECT_FALSE(QFileInfo::exists(Arquivo())); // opening a quotation writes nothing
    EXPECT_EQ(Reabre().situacao, Situacao::Nenhum);

    RascunhoProposta rascunho(Pasta(), Relogio());
    rascunho.Abre(Chave());
    ASSERT_TRUE(rascunho.AnotaItem(5, QStringLiteral("3"), std::nullopt));
    const std::vector<int> doLote{5};
    // Here something was written and then withdrawn. What decides is whether any work is left, so
    // the result must be the same as for a draft never started.
    ASSERT_TRUE(rascunho.AnotaItensDescartados(doLote));
    EXPECT_EQ(Reabre().situacao, Situacao::Nenhum);
}

TEST_F(RascunhoTeste, DescartarApagaORascunhoEODigitadoDepoisComecaOutro)
{
    RascunhoProposta rascunho(Pasta(), Relogio());
    rascunho.Abre(Chave());
    ASSERT_TRUE(rascunho.AnotaItem(1, QStringLiteral("1"), QStringLiteral("A")));
    // Makes sure there is a file to delete; without it the check after Descarta would prove
    // nothing.
    ASSERT_TRUE(QFileInfo::exists(Arquivo()));

    ASSERT_TRUE(rascunho.Descarta());
    EXPECT_FALSE(QFileInfo::exists(Arquivo()));
    // The memory has to be emptied along with the file, because the same object goes on being used
    // below.
    EXPECT_TRUE(rascunho.Estado().Vazio());
    EXPECT_EQ(Reabre().situacao, Situacao::Nenhum);

    // No new Abre is needed after Descarta. The new journal must hold record 2 alone: if the old
    // state lingered, record 1 would return and the count would be 2.
    ASSERT_TRUE(rascunho.AnotaItem(2, QStringLiteral("2"), std::nullopt));
    const JornalRascunho::Leitura lida = Reabre();
    ASSERT_EQ(lida.situacao, Situacao::Encontrado);
    ASSERT_EQ(lida.estado.itens.size(), 1u);
    EXPECT_EQ(lida.estado.itens.at(2).valor, QStringLiteral("2"));
}

// Sim: the run goes on from the draft it found, and the next run finds both.
TEST_F(RascunhoTeste, RascunhoRecuperadoContinuaDeOndeParou)
{
    {
        // The block closes the first run before the second opens the same draft.
        RascunhoProposta primeira(Pasta(), Relogio());
        primeira.Abre(Chave());
        ASSERT_TRUE(primeira.AnotaItem(1, QStringLiteral("1"), std::nullopt));
    }
    RascunhoProposta segunda(Pasta(), Relogio());
    // Opening must also load what was found into the draft, so that further changes build on it.
    ASSERT_EQ(segunda.Abre(Chave()).situacao, Situacao::Encontrado);
    ASSERT_TRUE(segunda.AnotaItem(2, QStringLiteral("2"), std::nullopt));
    // Zero rewrites shows that the second run extended the existing journal, which spares writing
    // the whole state just to continue.
    EXPECT_EQ(segunda.Reescritas(), 0); // appended, not written again

    const JornalRascunho::Leitura lida = Reabre();
    ASSERT_EQ(lida.estado.itens.size(), 2u);
    EXPECT_EQ(lida.estado.itens.at(1).valor, QStringLiteral("1"));
    EXPECT_EQ(lida.estado.itens.at(2).valor, QStringLiteral("2"));
}

// Hours of typing over the same items: the journal is written whole again now and then, and
// what it says stays what was typed last.
TEST_F(RascunhoTeste, CompactacaoGuardaOEstado)
{
    RascunhoProposta rascunho(Pasta(), Relogio());
    rascunho.Abre(Chave());
    // The lot, the validity and the personal data are each written once, before the long run of
    // item changes, so they survive only if every rewrite carries them along.
    ASSERT_TRUE(rascunho.AnotaLote({1, QStringLiteral("7,0000"), {{900, QStringLiteral("7"), QStringLiteral("L"), QStringLiteral("7")}}}));
    ASSERT_TRUE(rascunho.AnotaValidade(QStringLiteral("31/01/2027")));
    ASSERT_TRUE(rascunho.AnotaDadosPessoais({{QStringLiteral("Txt_NomRep"), QStringLiteral("Ana")}}));
    // Record 999 was never typed; discarding it is accepted and must leave no trace in the final
    // state.
    const std::vector<int> descartados{999};
    ASSERT_TRUE(rascunho.AnotaItensDescartados(descartados));
    // The 20000 changes fall on records 1 to 50 in turn, so nearly all the lines they add are soon
    // out of date, which is what makes a rewrite worthwhile.
    for (int i = 0; i < 20000; ++i) {
        agora += 1000;
        ASSERT_TRUE(rascunho.AnotaItem(1 + i % 50, QString::number(i) + QStringLiteral(",5"), QStringLiteral("Marca %1").arg(i % 7)))
            << rascunho.Erro().toStdString();
    }
    // Without at least one rewrite the comparisons below would only test a long journal, not
    // compaction.
    EXPECT_GT(rascunho.Reescritas(), 0);
    // Never much more than twice what it describes, here about 50 item lines.
    EXPECT_LT(Bytes().size(), 4 * JornalRascunho::Completo(Chave(), rascunho.Estado(), 0).size() + (64 << 10));

    const JornalRascunho::Leitura lida = Reabre();
    ASSERT_EQ(lida.situacao, Situacao::Encontrado);
    EXPECT_EQ(lida.estado, rascunho.Estado());
    // The last round is i = 19999: 19999 % 50 is 49, so it falls on record 50, and 19999 % 7 is 0,
    // so the brand is "Marca 0".
    EXPECT_EQ(lida.estado.itens.at(50).valor, QStringLiteral("19999,5"));
    EXPECT_EQ(lida.estado.itens.at(50).marca, QStringLiteral("Marca %1").arg(19999 % 7));
    EXPECT_EQ(lida.estado.lotes.at(1).itens.at(0).registro, 900);
    EXPECT_EQ(lida.estado.validade, QStringLiteral("31/01/2027"));
    EXPECT_EQ(lida.estado.dadosPessoais.at(QStringLiteral("Txt_NomRep")), QStringLiteral("Ana"));
    // The time of the last change must come through the rewrites as well, since the recovery
    // question shows it.
    EXPECT_EQ(lida.estado.UltimoInstante(), agora);
}

// A change the disk does not take is held and written with the next one that it takes.
TEST_F(RascunhoTeste, AlteracaoNaoGravadaVaiComAProxima)
{
    // An ordinary file under the folder's name keeps the folder from being created, so the draft
    // cannot be written.
    QFile bloqueio(Pasta()); // a file where the folder should be
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();

    RascunhoProposta rascunho(Pasta(), Relogio());
    rascunho.Abre(Chave());
    // The call returns false and Erro explains why, but the change is not lost: it stays in
    // memory.
    EXPECT_FALSE(rascunho.AnotaItem(1, QStringLiteral("1"), std::nullopt));
    EXPECT_TRUE(rascunho.Erro().startsWith(QStringLiteral("Não foi possível guardar o rascunho dos valores digitados: ")))
        << rascunho.Erro().toStdString();

    // With the obstacle gone, the next change succeeds and must bring record 1 to disk together
    // with record 2.
    ASSERT_TRUE(QFile::remove(Pasta()));
    ASSERT_TRUE(rascunho.AnotaItem(2, QStringLiteral("2"), std::nullopt)) << rascunho.Erro().toStdString();
    const JornalRascunho::Leitura lida = Reabre();
    // Two items prove that the change refused earlier was written too, though nobody typed it
    // again.
    ASSERT_EQ(lida.estado.itens.size(), 2u);
    EXPECT_EQ(lida.estado.itens.at(1).valor, QStringLiteral("1"));
}

// A record the quotation cannot have would make the journal unreadable from there: refused,
// and the journal stays as it was.
TEST_F(RascunhoTeste, RegistroForaDoArquivoEhRecusado)
{
    RascunhoProposta rascunho(Pasta(), Relogio());
    rascunho.Abre(Chave());
    ASSERT_TRUE(rascunho.AnotaItem(1, QStringLiteral("1"), std::nullopt));
    // Kept to show, at the end, that the accepted change to record 1002 did reach the file.
    const QByteArray antes = Bytes();

    // 1,000 records of 9,640 bytes are 1,002 of the older 9,620: the bound is the larger count.
    EXPECT_TRUE(rascunho.AnotaItem(1002, QStringLiteral("2"), std::nullopt));
    // Taken after the last change that may be written; nothing from here on should alter the file
    // by a single byte.
    const QByteArray valido = Bytes();
    // 9,640,000 bytes divided by 9,620 give 1,002 whole records, so 1003 is the first number too
    // high, and 0 is too low because records count from 1.
    EXPECT_FALSE(rascunho.AnotaItem(1003, QStringLiteral("3"), std::nullopt));
    EXPECT_FALSE(rascunho.AnotaItem(0, QStringLiteral("3"), std::nullopt));
    // The limits hold for records inside a lot and for discarded ones too, not just for loose
    // items.
    EXPECT_FALSE(rascunho.AnotaLote({1, QStringLiteral("1"), {{-4, {}, {}, {}}}}));
    const std::vector<int> fora{5000};
    EXPECT_FALSE(rascunho.AnotaItensDescartados(fora));
    // A personal field with no name is refused in the same way, even though its value is fine.
    EXPECT_FALSE(rascunho.AnotaDadosPessoais({{QString(), QStringLiteral("sem nome")}}));
    // With neither value nor brand the call succeeds, unlike the refusals above, yet it must not
    // add a line.
    EXPECT_TRUE(rascunho.AnotaItem(5, std::nullopt, std::nullopt)); // changes nothing: nothing written
    EXPECT_EQ(Bytes(), valido);
    EXPECT_NE(Bytes(), antes);
    // After all the refusals the journal can still be read from start to end.
    EXPECT_EQ(Reabre().situacao, Situacao::Encontrado);
}

#if defined(Q_OS_UNIX)
// The draft holds the personal data typed: nobody but the user reads its folder.
TEST_F(RascunhoTeste, PastaDosRascunhosSoDoUsuario)
{
    RascunhoProposta rascunho(Pasta(), Relogio());
    rascunho.Abre(Chave());
    ASSERT_TRUE(rascunho.AnotaDadosPessoais({{QStringLiteral("Txt_Conta"), QStringLiteral("12345-6")}}));
    // Every permission bit for the group and for others; none of them may be set on the folder or
    // on the draft itself.
    const QFile::Permissions outros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(Pasta()).permissions() & outros, QFile::Permissions());
    EXPECT_EQ(QFileInfo(Arquivo()).permissions() & outros, QFile::Permissions());
}
#endif

// `muda` alters one part of a good key, so each case shows that this part alone is enough to tell
// two quotations apart.
struct CasoChave {
    const char* nome;
    std::function<void(ChaveRascunho&)> muda;
};

class RascunhoDeOutraCotacao : public RascunhoTeste, public ::testing::WithParamInterface<CasoChave> {};

// The values are kept by record number: a file that is not the one typed on gets none.
TEST_P(RascunhoDeOutraCotacao, NaoEhOferecido)
{
    {
        // The first draft is finished and closed before another key is tried in the same folder.
        RascunhoProposta rascunho(Pasta(), Relogio());
        rascunho.Abre(Chave());
        ASSERT_TRUE(rascunho.AnotaItem(1, QStringLiteral("1"), std::nullopt));
    }
    ChaveRascunho outra = Chave();
    GetParam().muda(outra);
    // Guards the case itself: a `muda` that changed nothing would make the checks below
    // meaningless.
    ASSERT_NE(outra, Chave());
    // Different names let the drafts of several quotations live side by side in one folder.
    EXPECT_NE(outra.NomeArquivo(), Chave().NomeArquivo());
    EXPECT_EQ(Reabre(outra).situacao, Situacao::Nenhum);

    // Even under the right name (a file copied over), the journal says whose it is.
    Grava(Bytes(), outra);
    const JornalRascunho::Leitura lida = Reabre(outra);
    // OutroArquivo, and not Nenhum, shows that the journal was found and read but its key did not
    // match; none of its values may come out.
    EXPECT_EQ(lida.situacao, Situacao::OutroArquivo);
    EXPECT_TRUE(lida.estado.Vazio());

    // And typing on the other file writes a journal of its own over it.
    RascunhoProposta rascunho(Pasta(), Relogio());
    // Opening over a journal that belongs to another quotation must not block the work: the first
    // change replaces it.
    rascunho.Abre(outra);
    ASSERT_TRUE(rascunho.AnotaItem(2, QStringLiteral("2"), std::nullopt));
    const JornalRascunho::Leitura nova = Reabre(outra);
    ASSERT_EQ(nova.situacao, Situacao::Encontrado);
    // One item means record 2 alone; had the foreign journal been extended, record 1 would be
    // there as well.
    EXPECT_EQ(nova.estado.itens.size(), 1u);
    EXPECT_EQ(Reabre().estado.itens.at(1).valor, QStringLiteral("1")); // the first draft is untouched
}

// The changes are as small as each part allows: one character of the CNPJ, one record of 9640
// bytes in the size, one bit of the fingerprint.
INSTANTIATE_TEST_SUITE_P(
    Chaves, RascunhoDeOutraCotacao,
    ::testing::Values(CasoChave{"OutroCnpj", [](ChaveRascunho& c) { c.cnpj[13] = u'6'; }},
                      CasoChave{"OutroProcesso", [](ChaveRascunho& c) { c.processo = QStringLiteral("000124"); }},
                      CasoChave{"OutroAno", [](ChaveRascunho& c) { c.ano = QStringLiteral("2025"); }},
                      CasoChave{"OutroTamanho", [](ChaveRascunho& c) { c.tamanho += 9640; }},
                      CasoChave{"OutroConteudo", [](ChaveRascunho& c) { c.impressao ^= 1; }}),
    [](const ::testing::TestParamInfo<CasoChave>& info) { return std::string(info.param.nome); });

// The key is given whole, so cases can hold texts that no real quotation would carry.
struct CasoNome {
    const char* nome;
    ChaveRascunho chave;
};

class NomeDoRascunho : public ::testing::TestWithParam<CasoNome> {};

// Nothing read from a quotation reaches the path: the name is a hash, the same every run.
TEST_P(NomeDoRascunho, SoDigitosHexadecimais)
{
    const QString nome = GetParam().chave.NomeArquivo();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.rascunho$")).match(nome).hasMatch()) << nome.toStdString();
    // The name is computed again from a copy of the key, so it can depend only on the key's
    // contents.
    EXPECT_EQ(nome, ChaveRascunho(GetParam().chave).NomeArquivo());
}

// Besides an ordinary key, these try path separators, a NUL character, empty texts, a line break,
// a negative size and a fingerprint with all bits set; each must still give a plain file name.
INSTANTIATE_TEST_SUITE_P(
    Chaves, NomeDoRascunho,
    ::testing::Values(CasoNome{"Comum", {QStringLiteral("12345678000195"), QStringLiteral("000123"), QStringLiteral("2026"), 9640, 1}},
                      CasoNome{"Caminhos", {QStringLiteral("../../etc/x"), QStringLiteral("C:\\W"), QStringLiteral("/"), 0, 0}},
                      CasoNome{"NulsEVazios", {QString(QChar(0)), QString(), QStringLiteral("\n"), -1, 0xffffffffu}}),
    [](const ::testing::TestParamInfo<CasoNome>& info) { return std::string(info.param.nome); });

// Parts of the key that run into each other give other names.
TEST(ChaveRascunhoNome, PartesNaoSeConfundem)
{
    // Joined without a separator, "1" + "23" and "12" + "3" both read "123", so the hash has to
    // take in where each part ends.
    const ChaveRascunho a{QStringLiteral("1"), QStringLiteral("23"), QStringLiteral(""), 0, 0};
    const ChaveRascunho b{QStringLiteral("12"), QStringLiteral("3"), QStringLiteral(""), 0, 0};
    EXPECT_NE(a.NomeArquivo(), b.NomeArquivo());
}

// The fingerprint changes with any byte of the file, whatever its size, and reads the same
// fed whole or in blocks.
TEST(ImpressaoDoArquivo, MudaComQualquerByteEIgualEmBlocos)
{
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("COTACAO.LCT"));
    // 3 MiB and 17 bytes: the odd tail makes the last block a partial one.
    QByteArray bytes(3 * (1 << 20) + 17, 'a'); // more than one block of the reader
    // Every 977th byte is varied, so the blocks are not all alike and one read twice or out of
    // turn can be noticed.
    for (qsizetype i = 0; i < bytes.size(); i += 977) bytes[i] = char('a' + i % 23);
    const auto grava = [&] {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    grava();
    const std::optional<ChaveRascunho> chave =
        ChaveRascunho::DoArquivo(caminho, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    ASSERT_TRUE(chave);
    EXPECT_EQ(chave->tamanho, bytes.size());
    EXPECT_EQ(chave->cnpj, QStringLiteral("1"));

    ImpressaoConteudo emBlocos;
    // Blocks of 4093 bytes do not line up with 1 MiB boundaries, and qMin shortens the last one to
    // what is left.
    for (qsizetype i = 0; i < bytes.size(); i += 4093) emBlocos.Acrescenta(QByteArrayView(bytes).sliced(i, qMin<qsizetype>(4093, bytes.size() - i)));
    EXPECT_EQ(emBlocos.Valor(), chave->impressao);

    // The first byte, the one at exactly 1 MiB and the last one: the ends and a likely block
    // boundary, where an off-by-one would skip a byte.
    for (const qsizetype posicao : {qsizetype(0), qsizetype(1 << 20), bytes.size() - 1}) {
        bytes[posicao] = char(bytes[posicao] ^ 0x20);
        grava();
        const std::optional<ChaveRascunho> mudada =
            ChaveRascunho::DoArquivo(caminho, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
        ASSERT_TRUE(mudada);
        // The size is unchanged, so the fingerprint alone has to reveal the difference.
        EXPECT_EQ(mudada->tamanho, chave->tamanho);
        EXPECT_NE(mudada->impressao, chave->impressao) << "byte " << posicao;
        // The same XOR again restores the byte, so each round differs from the original in one
        // position only.
        bytes[posicao] = char(bytes[posicao] ^ 0x20);
    }

    QString erro;
    // A file that cannot be opened gives no key at all, and the error text names it so that the
    // user can tell which one failed.
    EXPECT_FALSE(ChaveRascunho::DoArquivo(QDir(pasta.path()).filePath(QStringLiteral("NAO.LCT")), {}, {}, {}, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("NAO.LCT"))) << erro.toStdString();
}

} // namespace
