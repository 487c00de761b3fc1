/*
 * Exercises the proposal screen's drafts: what is typed is kept on disk, offered back after a
 * simulated crash, and dropped once it has been written or given up. A typical test loads a
 * quotation, types into it, keeps the file's path, calls `Reabre` for a new screen over the same
 * drafts folder, and loads the file again through `CarregaDe` with the answer queued in `pessoa`.
 * The result is read from the questions asked, the grid and the draft file itself. Paths and
 * snapshots have to be taken before `Reabre`, which replaces `tela`.
 */
#include "TelaPropostaTeste.h"

#include "core/proposal/TextosRascunho.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace TextosProposta;
namespace C = ControlesProposta;

namespace {

// The name under which `Proposta` looks for the generated file.
const QString kArquivo = QStringLiteral("11222333000181" "2019" "000123" ".LCT");

// 21/12/2026 14:05 local time: what the recovery question names.
qint64 Instante() { return QDateTime(QDate(2026, 12, 21), QTime(14, 5)).toMSecsSinceEpoch(); }

// The proposal screen keeping its drafts in a folder of the test's own; `Reabre` is the
// program started again after it died (the screen destroyed without closing).
class RascunhoTelaTest : public TelaPropostaTeste {
protected:
    // The base has to run first, since `tela` is used right after it. The clock is fixed so that
    // the moment named in the recovery question is known beforehand and equals the one in
    // `Recuperar`.
    void SetUp() override
    {
        TelaPropostaTeste::SetUp();
        tela->UsaRascunhos(Pasta(), [] { return Instante(); });
    }

    // Only the parent folder is created by the fixture. This leaves the name free for
    // `FalhaAoGravarAvisaUmaVezESegue` to put a plain file there.
    QString Pasta() const { return QDir(rascunhos.path()).filePath(QStringLiteral("rascunhos")); }

    // The new screen gets the same folder and clock, as neither is carried over from the old one.
    // `Limpa` comes last, so what the reopening itself left in `pessoa` does not count in the
    // test.
    void Reabre()
    {
        Abre(CnpjFornecedor, "1");
        tela->UsaRascunhos(Pasta(), [] { return Instante(); });
        pessoa.Limpa();
    }

    // The answer and the path are queued before the click, because the screen asks for both while
    // the click is being handled. Clearing first means `Perguntas` afterwards holds only what this
    // load asked.
    void CarregaDe(const QString& caminho, Resposta resposta)
    {
        pessoa.Limpa();
        pessoa.respostas = {resposta};
        pessoa.arquivosAbrir = {caminho};
        tela->ClicaCmd_LocalizarArq();
    }

    // Keeps the messages flagged as questions; plain notices are left out and have to be looked up
    // through `pessoa.Textos()`.
    QStringList Perguntas() const
    {
        QStringList r;
        for (const auto& m : pessoa.mensagens)
            if (m.pergunta) r.append(m.texto);
        return r;
    }

    QString Proposta() { return QDir(programa.filePath("Arquivos")).filePath(kArquivo); }

    // Built from milliseconds, the same form in which the screen's clock delivers the moment, so
    // both texts come from the same local time.
    static inline const QString Recuperar =
        TextosRascunho::PerguntaRecuperacao(QDateTime::fromMSecsSinceEpoch(Instante()));

    // Belongs to the fixture and not to the screen, so the drafts outlive `Reabre` and are removed
    // when the test ends.
    QTemporaryDir rascunhos;
};

struct Tela {
    QStringList valores, marcas;
    QString total, validade, endereco, representante;
};

// Rows are read from 1, so index 0 of the lists is item 1. The texts are copied, and the snapshot
// stays valid after the screen is replaced.
Tela Fotografa(TelaProposta& t)
{
    Tela f;
    for (int l = 1; l < t.Grid_DadosArq().Linhas(); ++l) {
        f.valores.append(t.Grid_DadosArq().Texto(l, ColItens::Valor));
        f.marcas.append(t.Grid_DadosArq().Texto(l, ColItens::Marca));
    }
    f.total = t.Texto(C::Label_Total);
    f.validade = t.Texto(C::Msk_VldProp);
    f.endereco = t.Texto(C::Txt_Endereco);
    f.representante = t.Texto(C::Txt_NomRep);
    return f;
}

// Uses EXPECT and not ASSERT, so one run reports each field that differs.
void EsperaIgual(const Tela& a, const Tela& b)
{
    EXPECT_EQ(a.valores, b.valores);
    EXPECT_EQ(a.marcas, b.marcas);
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(a.validade, b.validade);
    EXPECT_EQ(a.endereco, b.endereco);
    EXPECT_EQ(a.representante, b.representante);
}

class RecuperacaoTest : public RascunhoTelaTest {
protected:
    // Values and brands typed, a value of the file cleared, brands pasted, the validity and
    // the personal data.
    QString Digita3Itens()
    {
        Carrega({{.codigo = "A", .quantidade = "2", .marca = "Velha"},
                 {.codigo = "B", .quantidade = "3"},
                 {.codigo = "C", .quantidade = "4", .valor = "9"}});
        // Taken now because a screen reopened later has not loaded the file yet.
        const QString caminho = tela->CaminhoArquivo();
        Preenche(1, "12,5", "Acme");
        Preenche(2, "0,333", "Bic");
        VaiPara(3, ColItens::Valor);
        tela->TeclaBaixoGrid_DadosArq(46); // the file's 9 cleared
        VaiPara(1, ColItens::Marca);
        // The paste starts at row 1 of the brand column and has two lines: "Acme" becomes "Faber",
        // "Bic" becomes "Pilot", and row 3 keeps its empty brand.
        tela->ColaGrid_DadosArq(QStringLiteral("Faber\nPilot\n"));
        VaiPara(1, ColItens::Valor);
        tela->LostFocusGrid_DadosArq();
        tela->DefineTextoCampo(C::Msk_VldProp, "31/01/2027");
        tela->ClicaCmd_CadDados();
        // The tab and the accented letter put the draft's text format to the test: the later
        // comparison with the snapshot is exact.
        tela->DefineTextoCampo(C::Txt_Endereco, "Rua das Flores, 10\tfundos");
        tela->DefineTextoCampo(C::Txt_NomRep, "José da Silva");
        tela->ClicaCommand2();
        return caminho;
    }
};

TEST_F(RecuperacaoTest, SimDevolveExatamenteOQueFoiDigitado)
{
    const QString caminho = Digita3Itens();
    const Tela antes = Fotografa(*tela);
    // These checks make sure that the snapshot really holds the typed work; otherwise two equally
    // untouched screens would compare as equal.
    ASSERT_EQ(antes.marcas, (QStringList{"Faber", "Pilot", ""}));
    ASSERT_EQ(antes.valores[0], "12,5000");
    ASSERT_NE(antes.valores[2], "9,0000"); // cleared, then shown as zero

    Reabre();
    CarregaDe(caminho, Resposta::Sim);
    ASSERT_EQ(Perguntas(), QStringList{Recuperar});
    EsperaIgual(Fotografa(*tela), antes);
    // What came back is typed work again: leaving asks, and generating writes it.
    EXPECT_TRUE(tela->ValoresNaoGravados());
}

TEST_F(RecuperacaoTest, NaoDescartaEONaoPerguntaDeNovo)
{
    const QString caminho = Digita3Itens();
    Reabre();
    CarregaDe(caminho, Resposta::Nao);
    ASSERT_EQ(Perguntas(), QStringList{Recuperar});
    // "Velha" is the brand in the quotation file, while the draft had "Faber": the refused draft
    // left no trace on the grid.
    EXPECT_EQ(Item(1, ColItens::Marca), "Velha");
    EXPECT_EQ(Texto(C::Txt_Endereco), "");
    EXPECT_FALSE(tela->ValoresNaoGravados());

    // A second restart shows that the draft is gone from the disk too, not just from the screen
    // that got the "Não". The queued Sim finds no question to answer.
    Reabre();
    CarregaDe(caminho, Resposta::Sim);
    EXPECT_TRUE(Perguntas().isEmpty());
    EXPECT_EQ(Item(1, ColItens::Marca), "Velha");
}

// After "Não" the typing goes on into a new draft.
TEST_F(RecuperacaoTest, DepoisDoNaoOQueSeDigitaEGuardado)
{
    const QString caminho = Digita3Itens();
    Reabre();
    CarregaDe(caminho, Resposta::Nao);
    Preenche(2, "7", "Nova");
    Reabre();
    CarregaDe(caminho, Resposta::Sim);
    ASSERT_EQ(Perguntas(), QStringList{Recuperar});
    // Item 1 was typed only in the refused draft. Had the new draft been added to the old one,
    // "Faber" would come back here.
    EXPECT_EQ(Item(1, ColItens::Marca), "Velha");
    EXPECT_EQ(Item(2, ColItens::Valor), "7,0000");
    EXPECT_EQ(Item(2, ColItens::Marca), "Nova");
}

TEST_F(RecuperacaoTest, OutroConteudoNaoRecebeORascunho)
{
    const QString caminho = Digita3Itens();
    Reabre();
    // The same quotation sent again with another item: the record numbers are not the same items.
    Carrega({{.codigo = "A", .quantidade = "2", .marca = "Velha"}, {.codigo = "Z", .quantidade = "3"}});
    // The path has to be the same, or the missing question would prove only that another file was
    // loaded.
    ASSERT_EQ(tela->CaminhoArquivo(), caminho);
    EXPECT_TRUE(Perguntas().isEmpty());
    EXPECT_EQ(Item(1, ColItens::Marca), "Velha");
}

// --- what throws the draft away ---

enum class Fim { Gera, F4Sim, FechaSim, OutroArquivoSim, F4Nao, FechaNao };

struct CasoFim {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* nome;
    Fim fim;
    bool fica; // the next run still offers it
};

// The fixture already derives from the GoogleTest base, so only the parameter interface is added;
// `TestWithParam` would bring in that base a second time.
class FimRascunhoTest : public RecuperacaoTest, public ::testing::WithParamInterface<CasoFim> {};

TEST_P(FimRascunhoTest, SoOQueGravaOuDescartaApagaORascunho)
{
    const auto& c = GetParam();
    const QString caminho = Digita3Itens();
    // Kept before the ending runs, since the screen may hold another draft, or none, afterwards.
    const QString arquivoRascunho = tela->Rascunho()->Caminho();
    ASSERT_TRUE(QFileInfo::exists(arquivoRascunho));
    pessoa.Limpa();
    switch (c.fim) {
    case Fim::Gera:
        tela->ClicaCmd_GerarArq();
        ASSERT_TRUE(QFileInfo::exists(Proposta()));
        break;
    case Fim::F4Sim: pessoa.respostas = {Resposta::Sim}; tela->Cancelar(); break;
    case Fim::F4Nao: pessoa.respostas = {Resposta::Nao}; tela->Cancelar(); break;
    case Fim::FechaSim: pessoa.respostas = {Resposta::Sim}; EXPECT_TRUE(tela->ConfirmaSaida()); break;
    case Fim::FechaNao: pessoa.respostas = {Resposta::Nao}; EXPECT_FALSE(tela->ConfirmaSaida()); break;
    case Fim::OutroArquivoSim:
        CarregaDe(GravaCotacao(CotacaoProposta::Monta({{.codigo = "Q"}}), QStringLiteral("OUTRA.LCT")), Resposta::Sim);
        // Shows that the other file really replaced the first, so the draft's fate comes from the
        // load and not from a refused one.
        ASSERT_EQ(Item(1, ColItens::Codigo), "Q");
        break;
    }
    // The draft is checked twice: on the disk right after the ending, and below by whether the
    // next run asks about it.
    EXPECT_EQ(QFileInfo::exists(arquivoRascunho), c.fica);
    Reabre();
    CarregaDe(caminho, Resposta::Sim);
    EXPECT_EQ(Perguntas(), c.fica ? QStringList{Recuperar} : QStringList{});
}

// Generating and the three endings answered with Sim remove the draft; the two answered with Não
// go back to the typing and keep it.
INSTANTIATE_TEST_SUITE_P(Casos, FimRascunhoTest,
                         ::testing::Values(CasoFim{"PropostaGerada", Fim::Gera, false},
                                           CasoFim{"F4Sim", Fim::F4Sim, false},
                                           CasoFim{"FecharSim", Fim::FechaSim, false},
                                           CasoFim{"OutroArquivoSim", Fim::OutroArquivoSim, false},
                                           CasoFim{"F4Nao", Fim::F4Nao, true},
                                           CasoFim{"FecharNao", Fim::FechaNao, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- lots ---

TEST_F(RascunhoTelaTest, LoteConfirmadoVoltaComSeuValorEOsDescartadosNao)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1},
             {.codigo = "L1-b", .quantidade = "3", .lote = 1},
             {.codigo = "L2-a", .quantidade = "5", .lote = 2}});
    const QString caminho = tela->CaminhoArquivo();
    tela->AbreLote(1);
    Preenche(1, "1,5", "Acme");
    Preenche(2, "2", "Bic");
    // Sim on leaving confirms the lot's values, whereas the Não given to lot 2 below throws them
    // away.
    pessoa.respostas = {Resposta::Sim};
    tela->ClicaCmd_Voltar();
    ASSERT_EQ(tela->Vista(), VistaProposta::ListaLotes);
    // The second lot typed and left with "Não": nothing of it stays.
    tela->AbreLote(2);
    Preenche(1, "4", "Perdida");
    pessoa.respostas = {Resposta::Nao};
    tela->ClicaCmd_Voltar();
    ASSERT_EQ(tela->Vista(), VistaProposta::ListaLotes);
    // The lots' values and the nine cells of the copy (three items by three columns) are noted
    // before the restart, so the recovered state is compared with what the screen itself showed.
    const QString valorLote1 = Lote(1, ColLotes::Valor), valorLote2 = Lote(2, ColLotes::Valor);
    QStringList copia;
    for (int l = 1; l <= 3; ++l)
        for (int c : {int(ColCopia::Valor), int(ColCopia::Marca), int(ColCopia::Total)}) copia.append(Copia(l, c));
    // 2 x 1,5 + 3 x 2 = 9, so lot 1 was confirmed with both of its items.
    ASSERT_EQ(valorLote1, "9,0000");

    Reabre();
    CarregaDe(caminho, Resposta::Sim);
    ASSERT_TRUE(Perguntas().contains(Recuperar));
    EXPECT_EQ(Lote(1, ColLotes::Valor), valorLote1);
    EXPECT_EQ(Lote(2, ColLotes::Valor), valorLote2);
    QStringList depois;
    for (int l = 1; l <= 3; ++l)
        for (int c : {int(ColCopia::Valor), int(ColCopia::Marca), int(ColCopia::Total)}) depois.append(Copia(l, c));
    EXPECT_EQ(depois, copia);
    // Opening the lot shows the confirmed values, as before the crash.
    tela->AbreLote(1);
    EXPECT_EQ(Item(1, ColItens::Marca), "Acme");
    EXPECT_EQ(Item(2, ColItens::Marca), "Bic");
}

// A lot open and typed in when the program died: its items come back when it is opened.
TEST_F(RascunhoTelaTest, LoteAbertoNaQuedaVoltaAoAbriLo)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L2-a", .quantidade = "5", .lote = 2}});
    const QString caminho = tela->CaminhoArquivo();
    tela->AbreLote(2);
    Preenche(1, "3", "Meia");
    Reabre();
    CarregaDe(caminho, Resposta::Sim);
    ASSERT_TRUE(Perguntas().contains(Recuperar));
    // The recovered typing counts as unsaved even before the lot it belongs to has been opened.
    EXPECT_TRUE(tela->ValoresNaoGravados());
    tela->AbreLote(1);
    EXPECT_EQ(Item(1, ColItens::Marca), "");
    // Leaving lot 1 with Não must discard nothing of what still waits for lot 2.
    pessoa.respostas = {Resposta::Nao};
    tela->ClicaCmd_Voltar();
    tela->AbreLote(2);
    EXPECT_EQ(Item(1, ColItens::Valor), "3,0000");
    EXPECT_EQ(Item(1, ColItens::Marca), "Meia");
    // Quantity 5 x 3 = 15: the total is worked out again along with the recovered value.
    EXPECT_EQ(Item(1, ColItens::Total), "15,0000");
}

// --- a draft that cannot be kept or read ---

TEST_F(RascunhoTelaTest, FalhaAoGravarAvisaUmaVezESegue)
{
    // The drafts' folder is a file: nothing can be written under it.
    QFile bloqueio(Pasta());
    // Has to happen before the first typing, while nothing exists at that path yet.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    Carrega({{.codigo = "A", .quantidade = "2"}, {.codigo = "B", .quantidade = "3"}});
    pessoa.Limpa();
    Preenche(1, "12", "Acme");
    Preenche(2, "3", "Bic");
    QStringList avisos;
    for (const QString& t : pessoa.Textos())
        if (t.startsWith(TextosRascunho::NaoGuardou(QString()).left(20))) avisos.append(t);
    EXPECT_EQ(avisos.size(), 1) << pessoa.Textos().join(" | ").toStdString();
    // Two items with a value and a brand each give several chances to fail, yet the only message
    // of any kind is that one notice.
    EXPECT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(Item(2, ColItens::Marca), "Bic");
}

TEST_F(RascunhoTelaTest, RascunhoIlegivelAvisaEDescarta)
{
    Carrega({{.codigo = "A", .quantidade = "2"}});
    const QString caminho = tela->CaminhoArquivo();
    Preenche(1, "12", "Acme");
    const QString arquivo = tela->Rascunho()->Caminho();
    // The old screen goes first, so it cannot write to the draft after the bytes are altered.
    Reabre();
    {
        // The first change after the header no longer matches its check.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        // Start of the second line. Without a line break, `indexOf` gives -1 and the sum is 0,
        // which the next check rejects.
        const qsizetype segunda = bytes.indexOf('\n') + 1;
        ASSERT_GT(segunda, 0);
        ASSERT_LT(segunda + 3, bytes.size());
        // A '9' becomes '8' and anything else becomes '9', so the byte is sure to change while the
        // length stays the same.
        bytes[segunda + 2] = bytes[segunda + 2] == '9' ? '8' : '9';
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    CarregaDe(caminho, Resposta::Sim);
    // The notice is the only text shown: with nothing readable after the header, recovery is not
    // even offered.
    EXPECT_EQ(pessoa.Textos(), QStringList{TextosRascunho::RascunhoIlegivel});
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_EQ(Item(1, ColItens::Marca), "");
}

// A journal whose end does not read still gives back what came before the fault.
TEST_F(RascunhoTelaTest, RascunhoComFimIlegivelOfereceOQueVeioAntes)
{
    Carrega({{.codigo = "A", .quantidade = "2"}, {.codigo = "B", .quantidade = "3"}});
    const QString caminho = tela->CaminhoArquivo();
    Preenche(1, "12", "Acme");
    // The brand of item 2 is typed last, so that it is the final line of the draft.
    VaiPara(2, ColItens::Marca);
    Digita("B");
    const QString arquivo = tela->Rascunho()->Caminho();
    Reabre();
    {
        // The last line (the brand of the second item) no longer matches its check.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        // The search starts at size - 2 to skip the line break that ends the file. In "h\na\nb\n"
        // (6 bytes) it starts at 4, finds the break at 3 and gives 4, the start of "b".
        const qsizetype ultima = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
        ASSERT_GT(ultima, 0);
        bytes[ultima + 2] = bytes[ultima + 2] == '9' ? '8' : '9';
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    CarregaDe(caminho, Resposta::Sim);
    EXPECT_EQ(Perguntas(),
              QStringList{TextosRascunho::PerguntaRecuperacaoParcial(QDateTime::fromMSecsSinceEpoch(Instante()))});
    // Item 1 was recorded before the damaged line and comes back whole; only the brand of item 2
    // is lost.
    EXPECT_EQ(Item(1, ColItens::Valor), "12,0000");
    EXPECT_EQ(Item(1, ColItens::Marca), "Acme");
    EXPECT_EQ(Item(2, ColItens::Marca), "");
}

} // namespace
