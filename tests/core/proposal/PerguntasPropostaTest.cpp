/*
 * Checks when the proposal screen must ask before acting and when it must stay silent: before
 * typed values are thrown away, before a proposal without any price is generated, and when the
 * validity lies in the past. The tests load a small quotation, bring the screen to a given state,
 * queue an answer and run the command. They then look at the messages recorded, at the screen and
 * at whether the proposal file exists. A refused or declined command must leave the typed values
 * where they were.
 */
#include "TelaPropostaTeste.h"

#include <QDir>
#include <QFileInfo>

using namespace TextosProposta;

namespace {

const QString kArquivo = QStringLiteral("11222333000181" "2019" "000123" ".LCT");

class PerguntasPropostaTest : public TelaPropostaTeste {
protected:
    // The path generating writes to. Its existence is how the tests tell a generated proposal from
    // a refused one.
    QString Proposta() { return QDir(programa.filePath("Arquivos")).filePath(kArquivo); }

    // Both items belong to lot 1, and the lot is left open: callers can type prices at once, and
    // must go back themselves to reach the list.
    void CarregaLotes()
    {
        Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L1-b", .quantidade = "3", .lote = 1}});
        tela->AbreLote(1);
    }

    // Leaves plain notices out, so a message shown by a successful load does not count as a
    // question.
    QList<InteracaoRoteirizada::Registro> Perguntas() const
    {
        QList<InteracaoRoteirizada::Registro> r;
        for (const auto& m : pessoa.mensagens)
            if (m.pergunta) r.append(m);
        return r;
    }
};

// --- typed work is thrown away only after a question ---

enum class Antes { NadaDigitado, ValorDigitado, LoteConfirmado, PropostaGerada };
// OutroArquivo chooses a readable quotation in the file dialog; DialogoCancelado opens the same
// dialog and chooses nothing.
enum class Acao { Cancelar, OutroArquivo, DialogoCancelado };

struct CasoDescarte {
    const char* nome;
    Antes antes;
    Acao acao;
    // A pointer lets null mean "no question", and the text itself is read only when the test runs,
    // not while the case table is built.
    const QString* pergunta; // nullptr: nothing to lose, nothing asked
};

class DescarteTest : public PerguntasPropostaTest, public ::testing::WithParamInterface<CasoDescarte> {
protected:
    // Brings the screen to the state the action will meet. It returns void because the ASSERT_
    // macros require that.
    void Prepara(Antes antes)
    {
        switch (antes) {
        case Antes::NadaDigitado: Carrega({{.codigo = "A", .quantidade = "2"}}); break;
        case Antes::ValorDigitado:
            Carrega({{.codigo = "A", .quantidade = "2"}});
            Preenche(1, "3", "Acme");
            break;
        // The lot is worth 2 x 1 + 3 x 2 = 8. After the confirmation the screen is back on the
        // list, so the work at risk is in the confirmed lot and no longer in an open grid.
        case Antes::LoteConfirmado:
            CarregaLotes();
            Preenche(1, "1", "");
            Preenche(2, "2", "");
            pessoa.respostas = {Resposta::Sim};
            tela->ClicaCmd_Voltar();
            ASSERT_EQ(tela->Vista(), VistaProposta::ListaLotes);
            ASSERT_EQ(Lote(1, ColLotes::Valor), "8,0000");
            break;
        // Once generated, the typed price is in the file, so clearing the screen or opening
        // another file loses nothing.
        case Antes::PropostaGerada:
            Carrega({{.codigo = "A", .quantidade = "2"}});
            Preenche(1, "3", "Acme");
            tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
            tela->ClicaCmd_GerarArq();
            ASSERT_TRUE(QFileInfo::exists(Proposta()));
            break;
        }
    }

    // Runs once with the answer "Não" and again with "Sim", so the file dialog's answer is set
    // anew on each call.
    void Faz(Acao acao)
    {
        switch (acao) {
        case Acao::Cancelar: tela->Cancelar(); break;
        case Acao::OutroArquivo:
            // Two items, starting with code B, cannot be mistaken for the single item A loaded
            // before.
            pessoa.arquivosAbrir = {GravaCotacao(CotacaoProposta::Monta({{.codigo = "B"}, {.codigo = "C"}}),
                                                 QStringLiteral("OUTRA.LCT"))};
            tela->ClicaCmd_LocalizarArq();
            break;
        case Acao::DialogoCancelado:
            pessoa.arquivosAbrir = {QString()};
            tela->ClicaCmd_LocalizarArq();
            break;
        }
    }

    // What the action does when it goes ahead.
    void ConfereFeito(Acao acao)
    {
        switch (acao) {
        case Acao::Cancelar:
            EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 0);
            EXPECT_EQ(tela->Grid_Atualizacao().LinhasItens(), 0);
            EXPECT_FALSE(tela->ValoresNaoGravados());
            break;
        case Acao::OutroArquivo:
            EXPECT_EQ(tela->CaminhoArquivo(), programa.filePath("OUTRA.LCT"));
            EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 2);
            EXPECT_EQ(Item(1, ColItens::Codigo), "B");
            EXPECT_FALSE(tela->ValoresNaoGravados());
            break;
        // Nothing to confirm here: for a closed dialog the case is about the absence of a
        // question.
        case Acao::DialogoCancelado: break;
        }
    }
};

// Each case that asks is run twice on the same screen: first declined, which must change nothing,
// then accepted. Cases with nothing to lose stop after the first run.
TEST_P(DescarteTest, PerguntaSoQuandoHaTrabalhoAPerder)
{
    const auto& c = GetParam();
    Prepara(c.antes);
    const QString caminho = tela->CaminhoArquivo();
    pessoa.Limpa();
    // "Não" is queued even where no question is expected: if one came up, the refusal would also
    // keep the action from going ahead.
    pessoa.respostas = {Resposta::Nao};
    Faz(c.acao);
    if (!c.pergunta) {
        EXPECT_TRUE(Perguntas().isEmpty());
        ConfereFeito(c.acao);
        return;
    }
    const auto perguntas = Perguntas();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].texto, *c.pergunta);
    EXPECT_EQ(perguntas[0].botoes, Botoes::SimNao);
    EXPECT_EQ(perguntas[0].titulo, Atencao);

    // "Não": everything typed stays where it was.
    EXPECT_EQ(tela->CaminhoArquivo(), caminho);
    // The work must still count as unsaved after "Não", or the second attempt would discard it
    // without asking.
    EXPECT_TRUE(tela->ValoresNaoGravados());
    // A confirmed lot is visible through its total in the list, while a value typed outside lots
    // is still in the item grid.
    if (c.antes == Antes::LoteConfirmado) {
        EXPECT_EQ(tela->Vista(), VistaProposta::ListaLotes);
        EXPECT_EQ(Lote(1, ColLotes::Valor), "8,0000");
    } else {
        EXPECT_EQ(Item(1, ColItens::Valor), "3,0000");
        EXPECT_EQ(Item(1, ColItens::Marca), "Acme");
    }

    // "Sim": the action goes ahead.
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};
    Faz(c.acao);
    EXPECT_EQ(Perguntas().size(), 1);
    ConfereFeito(c.acao);
}

// The question depends on the action as well as on the state: clearing and opening another file
// each have their own text. Both are tried in all four states; the closed dialog only over a typed
// value.
INSTANTIATE_TEST_SUITE_P(
    Casos, DescarteTest,
    ::testing::Values(CasoDescarte{"F4SemNadaDigitado", Antes::NadaDigitado, Acao::Cancelar, nullptr},
                      CasoDescarte{"F4SobreValorDigitado", Antes::ValorDigitado, Acao::Cancelar, &LimparValoresNaoGravados},
                      CasoDescarte{"F4SobreLoteConfirmado", Antes::LoteConfirmado, Acao::Cancelar,
                                   &LimparValoresNaoGravados},
                      CasoDescarte{"F4DepoisDeGerar", Antes::PropostaGerada, Acao::Cancelar, nullptr},
                      CasoDescarte{"OutroArquivoSemNadaDigitado", Antes::NadaDigitado, Acao::OutroArquivo, nullptr},
                      CasoDescarte{"OutroArquivoSobreValorDigitado", Antes::ValorDigitado, Acao::OutroArquivo,
                                   &AbrirSobreValoresNaoGravados},
                      CasoDescarte{"OutroArquivoSobreLoteConfirmado", Antes::LoteConfirmado, Acao::OutroArquivo,
                                   &AbrirSobreValoresNaoGravados},
                      CasoDescarte{"OutroArquivoDepoisDeGerar", Antes::PropostaGerada, Acao::OutroArquivo, nullptr},
                      CasoDescarte{"DialogoCanceladoNaoPergunta", Antes::ValorDigitado, Acao::DialogoCancelado,
                                   nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

// A file that cannot be a quotation loses nothing either: it is refused before any question.
TEST_F(PerguntasPropostaTest, ArquivoIlegivelNaoPergunta)
{
    // The price typed here would bring a question if the file were readable. The one message
    // expected is therefore the refusal, and no answer is queued.
    Carrega({{.codigo = "A", .quantidade = "2"}});
    Preenche(1, "3", "Acme");
    pessoa.Limpa();
    pessoa.arquivosAbrir = {programa.filePath("NAO-EXISTE.LCT")};
    tela->ClicaCmd_LocalizarArq();
    EXPECT_TRUE(Perguntas().isEmpty());
    EXPECT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(Item(1, ColItens::Marca), "Acme");
}

// --- a proposal with no item priced ---

enum class Grava { Gerar, Salvar };

// Crosses the two commands that write the proposal with no price, a typed zero and a real price.
struct CasoSemValores {
    const char* nome;
    Grava comando;
    const char* valor; // typed in the first of two items; "" types nothing
    bool pergunta;
};

class SemValoresTest : public PerguntasPropostaTest, public ::testing::WithParamInterface<CasoSemValores> {
protected:
    // With no lot open, Salvar must behave as Gerar does, so both go through the same
    // expectations.
    ResultadoComando Executa(Grava comando) { return comando == Grava::Gerar ? tela->ClicaCmd_GerarArq() : tela->Salvar(); }
};

TEST_P(SemValoresTest, PerguntaAntesDeGerarSemNenhumValor)
{
    const auto& c = GetParam();
    Carrega({{.codigo = "A", .quantidade = "2"}, {.codigo = "B", .quantidade = "3"}});
    // Looks at the first character: "" skips the typing, while "0" is typed and must still count
    // as no value.
    if (*c.valor) Preenche(1, QString::fromUtf8(c.valor), "");
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Nao};
    Executa(c.comando);
    // One priced item out of two is enough to generate unasked; the other stays without a value.
    if (!c.pergunta) {
        EXPECT_TRUE(Perguntas().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(Proposta()));
        return;
    }
    // The question must be the only message. Declining it writes no file and keeps both items on
    // the screen.
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_TRUE(pessoa.mensagens[0].pergunta);
    EXPECT_EQ(pessoa.mensagens[0].texto, PropostaSemValores);
    EXPECT_EQ(pessoa.mensagens[0].botoes, Botoes::SimNao);
    EXPECT_FALSE(QFileInfo::exists(Proposta()));
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 2);

    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};
    // Same command, same screen, only the answer changed: now the command must report itself as
    // done and the file must exist.
    const ResultadoComando r = Executa(c.comando);
    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Feito);
    EXPECT_TRUE(QFileInfo::exists(Proposta()));
}

INSTANTIATE_TEST_SUITE_P(Casos, SemValoresTest,
                         ::testing::Values(CasoSemValores{"GerarSemValor", Grava::Gerar, "", true},
                                           CasoSemValores{"SalvarSemValor", Grava::Salvar, "", true},
                                           CasoSemValores{"GerarComZeroDigitado", Grava::Gerar, "0", true},
                                           CasoSemValores{"GerarComUmValor", Grava::Gerar, "1,5", false},
                                           CasoSemValores{"SalvarComUmValor", Grava::Salvar, "1,5", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Printing makes pages only, nothing is sent: a blank proposal to fill by hand is printed
// without a question.
TEST_F(PerguntasPropostaTest, ImprimirSemValoresNaoPergunta)
{
    // The item has no price, the same state that makes generating ask; here pages must open
    // straight away.
    Carrega({{.codigo = "A", .quantidade = "2"}});
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    tela->Imprimir();
    EXPECT_TRUE(Perguntas().isEmpty());
    EXPECT_FALSE(pessoa.paginasAbertas.isEmpty());
}

// An open lot's Salvar confirms the lot: it asks the lot's question, not this one.
TEST_F(PerguntasPropostaTest, SalvarNoLoteAbertoNaoPerguntaSemValores)
{
    // The lot is worth 2 x 1 + 3 x 2 = 8, so going through the lot's confirmation has something to
    // ask about.
    CarregaLotes();
    Preenche(1, "1", "");
    Preenche(2, "2", "");
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    pessoa.respostas = {Resposta::Sim};
    tela->Salvar();
    ASSERT_EQ(Perguntas().size(), 1);
    // Only the start is compared, because the lot's total follows the fixed text.
    EXPECT_TRUE(Perguntas()[0].texto.startsWith(ConfirmaValorLote));
}

// --- the validity ---

struct CasoValidade {
    const char* nome;
    // The day the screen takes for today, which keeps the cases independent of the day the tests
    // run.
    QDate hoje;
    const char* validade;
    bool aceita;
};

class ValidadeTest : public PerguntasPropostaTest, public ::testing::WithParamInterface<CasoValidade> {};

// The day of validity itself is accepted; only an earlier one is refused. A refusal puts the focus
// on the validity field, writes no file, keeps the typed price and leaves no valid date behind.
TEST_P(ValidadeTest, ValidadeAnteriorAHojeERecusada)
{
    const auto& c = GetParam();
    const QDate hoje = c.hoje;
    // The lambda captures its own copy of the date, so the clock does not depend on the test's
    // parameter.
    tela->DefineRelogio([hoje] { return hoje; });
    Carrega({{.codigo = "A", .quantidade = "2"}});
    Preenche(1, "3", "Acme");
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, QString::fromUtf8(c.validade));
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    if (c.aceita) {
        EXPECT_FALSE(pessoa.Textos().contains(ValidadeVencida));
        EXPECT_TRUE(QFileInfo::exists(Proposta()));
        // Day, month and year must all come through as typed, not merely be accepted.
        EXPECT_EQ(tela->DataValidade(), QDate::fromString(QString::fromUtf8(c.validade), "dd/MM/yyyy"));
        return;
    }
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, ValidadeVencida);
    EXPECT_EQ(pessoa.mensagens[0].titulo, TituloData);
    EXPECT_EQ(tela->Foco(), ControleProposta::Msk_VldProp);
    EXPECT_FALSE(QFileInfo::exists(Proposta()));
    EXPECT_EQ(Item(1, ColItens::Valor), "3,0000");
    EXPECT_FALSE(tela->DataValidade().isValid());
}

// "AnoPassado" has today's day and month, so only the year can refuse it. In the last case the
// clock stands at 01/02/2027: as text "31/01/2027" would sort after it, as a date it is one day
// earlier.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidadeTest,
    ::testing::Values(CasoValidade{"Ontem", QDate(2026, 12, 21), "20/12/2026", false},
                      CasoValidade{"AnoPassado", QDate(2026, 12, 21), "21/12/2025", false},
                      CasoValidade{"Hoje", QDate(2026, 12, 21), "21/12/2026", true},
                      CasoValidade{"Amanha", QDate(2026, 12, 21), "22/12/2026", true},
                      CasoValidade{"OMesmoDiaDepoisDoRelogioAndar", QDate(2027, 2, 1), "31/01/2027", false}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
