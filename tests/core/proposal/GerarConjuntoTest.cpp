// "Gerar arquivo para enviar" and Salvar write the printed pages, their stylesheet and the
// proposal file together: a full disk at any of them, a refusal, a quotation changed
// underfoot or a kill at any step never leaves new pages beside the old proposal file.
#include "DiscoCheio.h"
#include "SondaGravacao.h"
#include "TelaPropostaTeste.h"

#include "core/document/TextosImpressao.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <climits>
#include <set>
#if defined(Q_OS_UNIX)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace TextosProposta;

namespace {

using Passo = GravacaoSegura::Passo;

enum class Forma { UmaPagina, PaginasNumeradas, Lotes };

const char* NomeForma(Forma f)
{
    switch (f) {
    case Forma::UmaPagina: return "UmaPagina";
    case Forma::PaginasNumeradas: return "PaginasNumeradas";
    case Forma::Lotes: return "Lotes";
    }
    return "?";
}

const QByteArray Ausente = "(ausente)";
// A name a person may give a file, close to our temporary files; it is never touched.
const QString Parecido = QStringLiteral("PROPOSTA.HTML.tmp-0123abcd");

class GerarConjunto : public TelaPropostaTeste {
protected:
    QString Docs() { return programa.filePath("docs"); }
    QString Destino() { return programa.filePath("Arquivos"); }
    QString Proposta() { return QDir(Destino()).filePath("11222333000181" "2019" "000123" ".LCT"); }
    QString Doc(const QString& nome) { return QDir(Docs()).filePath(nome); }

    // A quotation priced and ready to be written, in the given form.
    void Monta(Forma forma)
    {
        m_forma = forma;
        if (forma == Forma::Lotes) {
            Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1},
                     {.codigo = "L2-a", .quantidade = "5", .lote = 2},
                     {.codigo = "L1-b", .quantidade = "3", .lote = 1}});
            tela->AbreLote(1);
            Preenche(1, "10", "Acme");
            Preenche(2, "2", "Bravo");
            pessoa.respostas = {Resposta::Sim};
            tela->ConfirmaLote();
        } else {
            std::vector<CotacaoProposta::Item> itens;
            const int quantos = forma == Forma::UmaPagina ? 2 : 301;
            for (int i = 1; i <= quantos; ++i) itens.push_back({.codigo = "C-" + QString::number(i), .quantidade = "3"});
            Carrega(itens);
            Preenche(1, "12,5", "Acme");
            Preenche(2, "4", "Zeta");
            tela->LostFocusGrid_DadosArq();
        }
        tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
        ASSERT_TRUE(QDir().mkpath(Docs()));
        ASSERT_TRUE(QDir().mkpath(Destino()));
        tela->DefinePastaDestino(Destino());
        tela->DefinePastaDocumentos(Docs());
        for (const QString& pasta : {Docs(), Destino()}) Grava(QDir(pasta).filePath(Parecido), "do usuário");
        PoeAntigos();
    }

    // The files the command changes, in the order it puts them in place: the proposal file,
    // then (numbered pages) the last run's single page, which goes, the stylesheet, the pages.
    QStringList Ordem()
    {
        QStringList ordem{Proposta()};
        if (m_forma == Forma::PaginasNumeradas)
            return ordem << Doc("PROPOSTA.HTML") << Doc("proposta.min.css") << Doc("PROPOSTA1.HTML") << Doc("PROPOSTA2.HTML");
        return ordem << Doc("proposta.min.css") << Doc("PROPOSTA.HTML");
    }

    static void Grava(const QString& caminho, const QByteArray& bytes)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
        f.write(bytes);
    }
    static QByteArray Le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : Ausente;
    }
    static QByteArray Antigo(const QString& caminho) { return "antigo " + QFileInfo(caminho).fileName().toUtf8(); }

    void PoeAntigos()
    {
        for (const QString& c : Ordem()) Grava(c, Antigo(c));
    }
    QMap<QString, QByteArray> Estado()
    {
        QMap<QString, QByteArray> e;
        for (const QString& c : Ordem()) e[c] = Le(c);
        return e;
    }
    QMap<QString, QByteArray> Antigos()
    {
        QMap<QString, QByteArray> e;
        for (const QString& c : Ordem()) e[c] = Antigo(c);
        return e;
    }
    // What is left in both folders besides the files of the command and the look-alike.
    QStringList Sobras()
    {
        QStringList sobras;
        for (const QString& pasta : {Docs(), Destino()})
            for (const QString& nome : QDir(pasta).entryList(QDir::Files | QDir::Hidden))
                if (!Ordem().contains(QDir(pasta).filePath(nome)) && nome != Parecido) sobras << nome;
        return sobras;
    }
    bool ParecidosIntactos()
    {
        return Le(QDir(Docs()).filePath(Parecido)) == "do usuário" && Le(QDir(Destino()).filePath(Parecido)) == "do usuário";
    }

    Forma m_forma = Forma::UmaPagina;
};

// --- a full disk at each file, through the writer's seam ---

struct CasoDisco {
    const char* nome;
    Forma forma;
    const char* arquivo; // the file that meets the full disk ("*" for the proposal file)
    Passo passo;
    bool salvar = false; // Salvar instead of the button
};

void PrintTo(const CasoDisco& c, std::ostream* os) { *os << c.nome; }

class DiscoCheioNoGerar : public GerarConjunto, public ::testing::WithParamInterface<CasoDisco> {};

TEST_P(DiscoCheioNoGerar, NenhumArquivoMudaEAPessoaSabe)
{
    const CasoDisco& caso = GetParam();
    Monta(caso.forma);
    const QString arquivo = QString::fromUtf8(caso.arquivo) == "*" ? QFileInfo(Proposta()).fileName()
                                                                    : QString::fromUtf8(caso.arquivo);
    const QString pasta = QString::fromUtf8(caso.arquivo) == "*" ? Destino() : Docs();
    pessoa.Limpa();
    ResultadoComando r;
    {
        SondaGravacao sonda(SondaGravacao::FalhaEm(caso.passo, arquivo, ENOSPC));
        r = caso.salvar ? tela->Salvar() : tela->ClicaCmd_GerarArq();
    }

    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Falhou);
    EXPECT_EQ(Estado(), Antigos());
    EXPECT_EQ(Sobras(), QStringList());
    EXPECT_TRUE(ParecidosIntactos());
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join(" | ").toStdString();
    const auto& m = pessoa.mensagens[0];
    EXPECT_EQ(m.icone, Icone::Erro);
    EXPECT_TRUE(m.texto.endsWith(NadaAlterado)) << m.texto.toStdString();
    EXPECT_TRUE(m.texto.contains(QStringLiteral("Não foi possível gravar o arquivo \"%1\": o disco está cheio.")
                                     .arg(QDir::toNativeSeparators(QDir(pasta).filePath(arquivo)))))
        << m.texto.toStdString();
    // The typed work is still there to be written again.
    EXPECT_EQ((caso.forma == Forma::Lotes ? tela->Gasparzinho() : tela->Grid_DadosArq()).LinhasItens(),
              caso.forma == Forma::PaginasNumeradas ? 301 : caso.forma == Forma::Lotes ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DiscoCheioNoGerar,
    ::testing::Values(CasoDisco{"FolhaDeEstilo", Forma::UmaPagina, "proposta.min.css", Passo::Escreve},
                      CasoDisco{"PaginaAoCriar", Forma::UmaPagina, "PROPOSTA.HTML", Passo::Cria},
                      CasoDisco{"Pagina", Forma::UmaPagina, "PROPOSTA.HTML", Passo::Escreve},
                      CasoDisco{"SegundaPaginaNumerada", Forma::PaginasNumeradas, "PROPOSTA2.HTML", Passo::Escreve},
                      CasoDisco{"ArquivoDaProposta", Forma::UmaPagina, "*", Passo::Escreve},
                      CasoDisco{"ArquivoDaPropostaPeloSalvar", Forma::UmaPagina, "*", Passo::Escreve, true},
                      CasoDisco{"ArquivoDaPropostaAoSincronizar", Forma::UmaPagina, "*", Passo::Sincroniza},
                      CasoDisco{"ArquivoComPaginasNumeradas", Forma::PaginasNumeradas, "*", Passo::Escreve},
                      CasoDisco{"ArquivoDeLotes", Forma::Lotes, "*", Passo::Escreve},
                      CasoDisco{"PaginaDeLotes", Forma::Lotes, "PROPOSTA.HTML", Passo::Escreve}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- a full disk for real: room for the pages, none for the proposal file ---

TEST_F(GerarConjunto, DiscoQueEncheNoArquivoDepoisDasPaginas)
{
    // Pages and file in one small file system: the stylesheet and the page fit in the room
    // freed at the start, the 150 records of the proposal file do not.
    std::vector<CotacaoProposta::Item> itens;
    for (int i = 1; i <= 150; ++i) itens.push_back({.codigo = "C-" + QString::number(i), .quantidade = "3"});
    Carrega(itens);
    Preenche(1, "12,5", "Acme");
    tela->LostFocusGrid_DadosArq();
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    const QString pasta = programa.filePath("disco");
    tela->DefinePastaDestino(pasta);
    tela->DefinePastaDocumentos(pasta);
    const QStringList arquivos{QDir(pasta).filePath("11222333000181" "2019" "000123" ".LCT"),
                               QDir(pasta).filePath("PROPOSTA.HTML"), QDir(pasta).filePath("proposta.min.css")};
    const QString reserva = QDir(pasta).filePath("reserva");

    const auto resultado = NumDiscoCheio(
        pasta,
        [&] {
            for (const QString& c : arquivos) Grava(c, Antigo(c));
            Grava(reserva, QByteArray(600 * 1024, 'r'));
        },
        [&] {
            QFile::remove(reserva);
            pessoa.Limpa();
            const ResultadoComando r = tela->ClicaCmd_GerarArq();
            QStringList falhas;
            if (r.desfecho != ResultadoComando::Desfecho::Falhou) falhas << "not a failure";
            for (const QString& c : arquivos)
                if (Le(c) != Antigo(c)) falhas << "changed: " + c;
            for (const QString& nome : QDir(pasta).entryList(QDir::Files | QDir::Hidden))
                if (GravacaoSegura::EhTemporario(nome)) falhas << "temporary file left: " + nome;
            const QString textos = pessoa.Textos().join(" | ");
            if (!textos.contains(u"o disco está cheio") || !textos.endsWith(NadaAlterado) || textos.contains(Gerado))
                falhas << "messages: " + textos;
            return falhas.join('\n');
        },
        "size=1m");
    if (!resultado) GTEST_SKIP() << "this machine lets no test process mount a small file system";
    EXPECT_EQ(resultado->toStdString(), "");
}

// --- a replace that fails after others went in place ---

class SubstituicaoFalhaNoGerar : public GerarConjunto, public ::testing::WithParamInterface<int> {};

TEST_P(SubstituicaoFalhaNoGerar, NuncaPaginasNovasComOArquivoAntigo)
{
    Monta(Forma::UmaPagina);
    const QString falha = Ordem()[GetParam()];
    pessoa.Limpa();
    ResultadoComando r;
    {
        SondaGravacao sonda(SondaGravacao::FalhaEm(Passo::Substitui, QFileInfo(falha).fileName(), EIO));
        r = tela->ClicaCmd_GerarArq();
    }

    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Falhou);
    const auto estado = Estado();
    const QStringList ordem = Ordem();
    for (int i = 0; i < ordem.size(); ++i) {
        const QString& c = ordem[i];
        if (i < GetParam())
            EXPECT_NE(estado[c], Antigo(c)) << c.toStdString();
        else
            EXPECT_EQ(estado[c], Antigo(c)) << c.toStdString();
    }
    EXPECT_EQ(Sobras(), QStringList());
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join(" | ").toStdString();
    const QString& texto = pessoa.mensagens[0].texto;
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(falha))) << texto.toStdString();
    if (GetParam() == 0) {
        EXPECT_TRUE(texto.endsWith(NadaAlterado)) << texto.toStdString();
        EXPECT_FALSE(r.arquivos.contains(Proposta()));
    } else {
        // The file went; the pages did not all: no claim that nothing changed, and no success.
        EXPECT_TRUE(texto.startsWith(PaginasNaoSubstituidas.section(u'\n', 0, 0))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(NadaAlterado));
        EXPECT_TRUE(r.arquivos.contains(Proposta()));
    }
}

INSTANTIATE_TEST_SUITE_P(NaOrdem, SubstituicaoFalhaNoGerar, ::testing::Values(0, 1, 2),
                         [](const auto& info) {
                             return std::string(info.param == 0 ? "ArquivoDaProposta"
                                                : info.param == 1 ? "FolhaDeEstilo"
                                                                  : "Pagina");
                         });

// --- refusals after the document step ---

struct CasoRecusa {
    const char* nome;
    Forma forma;
    void (*prepara)(GerarConjunto& teste, TelaProposta& tela);
    const char* inicio; // the start of the message shown
    bool dizNadaAlterado = false;
};

void PrintTo(const CasoRecusa& c, std::ostream* os) { *os << c.nome; }

class RecusaDepoisDasPaginas : public GerarConjunto, public ::testing::WithParamInterface<CasoRecusa> {};

// The pages are made before the writer's own checks, but they replace nothing unless the
// proposal file goes with them.
TEST_P(RecusaDepoisDasPaginas, AsPaginasAntigasFicam)
{
    const CasoRecusa& caso = GetParam();
    Monta(caso.forma);
    caso.prepara(*this, *tela);
    pessoa.Limpa();
    const ResultadoComando r = tela->ClicaCmd_GerarArq();

    EXPECT_NE(r.desfecho, ResultadoComando::Desfecho::Feito);
    EXPECT_EQ(Estado(), Antigos());
    EXPECT_EQ(Sobras(), QStringList());
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join(" | ").toStdString();
    const QString& texto = pessoa.mensagens[0].texto;
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8(caso.inicio))) << texto.toStdString();
    EXPECT_EQ(texto.endsWith(NadaAlterado), caso.dizNadaAlterado) << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDepoisDasPaginas,
    ::testing::Values(
        CasoRecusa{"CnpjInvalido", Forma::UmaPagina,
                   [](GerarConjunto&, TelaProposta& t) { t.DefineTextoCampo(ControleProposta::Msk_CnpjFrn, "11.222.333/0001-82"); },
                   "CNPJ inválido, favor informar um CNPJ válido."},
        CasoRecusa{"CotacaoPerdeuUmRegistro", Forma::UmaPagina,
                   [](GerarConjunto&, TelaProposta& t) {
                       QFile f(t.CaminhoArquivo());
                       f.resize(f.size() - 9640);
                   },
                   "O arquivo de cotação foi alterado no disco depois de ser aberto:", true},
        CasoRecusa{"CotacaoCortadaComPaginasNumeradas", Forma::PaginasNumeradas,
                   [](GerarConjunto&, TelaProposta& t) {
                       QFile f(t.CaminhoArquivo());
                       f.resize(f.size() - 2 * 9640);
                   },
                   "O arquivo de cotação foi alterado no disco depois de ser aberto:", true},
        CasoRecusa{"CotacaoComLotesTrocada", Forma::Lotes,
                   [](GerarConjunto&, TelaProposta& t) {
                       QFile f(t.CaminhoArquivo());
                       f.resize(f.size() - 1);
                   },
                   "O arquivo de cotação foi alterado no disco depois de ser aberto:", true}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- Imprimir writes only pages, and also all or none ---

TEST_F(GerarConjunto, ImprimirQueFalhaNaSegundaPaginaNaoSubstituiAPrimeira)
{
    Monta(Forma::PaginasNumeradas);
    pessoa.Limpa();
    ResultadoComando r;
    {
        SondaGravacao sonda(SondaGravacao::FalhaEm(Passo::Escreve, "PROPOSTA2.HTML", ENOSPC));
        r = tela->Imprimir();
    }
    EXPECT_EQ(r.desfecho, ResultadoComando::Desfecho::Falhou);
    EXPECT_EQ(Estado(), Antigos());
    EXPECT_EQ(Sobras(), QStringList());
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    EXPECT_EQ(pessoa.Textos(),
              QStringList{TextosImpressao::FalhaPaginas.arg(QStringLiteral("Não foi possível gravar o arquivo \"%1\": o disco está cheio.")
                                                                 .arg(QDir::toNativeSeparators(Doc("PROPOSTA2.HTML"))))});

    // Once the disk has room, the same command replaces them all.
    pessoa.Limpa();
    EXPECT_EQ(tela->Imprimir().desfecho, ResultadoComando::Desfecho::Feito);
    EXPECT_FALSE(QFile::exists(Doc("PROPOSTA.HTML")));
    for (const char* nome : {"PROPOSTA1.HTML", "PROPOSTA2.HTML", "proposta.min.css"})
        EXPECT_NE(Le(Doc(nome)), Antigo(Doc(nome))) << nome;
    EXPECT_EQ(Le(Proposta()), Antigo(Proposta()));
    EXPECT_EQ(pessoa.paginasAbertas, (QStringList{Doc("PROPOSTA1.HTML"), Doc("PROPOSTA2.HTML")}));
}

// --- killed at every step (a child forked and killed: POSIX) ---
#if defined(Q_OS_UNIX)

class MortoNoGerar : public GerarConjunto, public ::testing::WithParamInterface<Forma> {
protected:
    // The command in a child process, killed (SIGKILL, no chance to clean up) just before
    // its step number `passo`, counting every step of every file; or run to its end when it
    // has fewer. True when the child was killed.
    bool GeraNoFilho(int passo)
    {
        const pid_t filho = fork();
        if (filho == 0) {
            int contados = 0;
            GravacaoSegura::DefineSonda([&](Passo, const QString&) {
                if (contados++ == passo) ::kill(::getpid(), SIGKILL);
                return 0;
            });
            const ResultadoComando r = tela->ClicaCmd_GerarArq();
            _exit(r.desfecho == ResultadoComando::Desfecho::Feito ? 0 : 3);
        }
        int estado = 0;
        waitpid(filho, &estado, 0);
        if (WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) return true;
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "child ended with " << estado;
        return false;
    }
};

TEST_P(MortoNoGerar, NuncaPaginasNovasComOArquivoAntigo)
{
    Monta(GetParam());
    ASSERT_FALSE(GeraNoFilho(INT_MAX));
    const QMap<QString, QByteArray> novos = Estado();
    for (const QString& c : Ordem()) ASSERT_NE(novos[c], Antigo(c)) << c.toStdString();
    if (GetParam() == Forma::PaginasNumeradas) {
        EXPECT_EQ(novos[Doc("PROPOSTA.HTML")], Ausente);
    }

    std::set<int> alteradosVistos;
    bool sobrouTemporario = false;
    int passo = 0;
    for (; passo < 200; ++passo) {
        PoeAntigos();
        if (!GeraNoFilho(passo)) break;
        const auto estado = Estado();
        // Each file whole, old or new, and the new ones a prefix of the order.
        int alterados = 0;
        for (const QString& c : Ordem()) {
            const bool antigo = estado[c] == Antigo(c);
            ASSERT_TRUE(antigo || estado[c] == novos[c]) << "step " << passo << ": " << c.toStdString() << " is neither";
            if (antigo) continue;
            ASSERT_EQ(alterados, Ordem().indexOf(c)) << "step " << passo << ": " << c.toStdString()
                                                     << " is new while a file before it is old";
            ++alterados;
        }
        alteradosVistos.insert(alterados);
        for (const QString& sobra : Sobras()) {
            ASSERT_TRUE(GravacaoSegura::EhTemporario(sobra)) << "step " << passo << ": " << sobra.toStdString();
            sobrouTemporario = true;
        }
    }
    ASSERT_LT(passo, 200);
    // Killed before anything went in place, and between every two replaces.
    std::set<int> esperados;
    for (int i = 0; i < Ordem().size(); ++i) esperados.insert(i);
    EXPECT_EQ(alteradosVistos, esperados);
    // The run that went to its end also removed what the killed ones had left.
    ASSERT_TRUE(sobrouTemporario);
    EXPECT_EQ(Estado(), novos);
    EXPECT_EQ(Sobras(), QStringList());
    EXPECT_TRUE(ParecidosIntactos());
}

INSTANTIATE_TEST_SUITE_P(Formas, MortoNoGerar,
                         ::testing::Values(Forma::UmaPagina, Forma::PaginasNumeradas, Forma::Lotes),
                         [](const auto& info) { return std::string(NomeForma(info.param)); });
#endif

} // namespace
