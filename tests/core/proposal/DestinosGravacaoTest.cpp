// Every file the proposal screen writes, against every way its target can go wrong: a name
// taken by a symbolic link, a folder or a FIFO, and a full disk. Whatever happens, what was
// there stays as it was, the person reads what happened and which file, no temporary file
// is left beside the target, and no success is claimed. A proposal file that fails takes
// its pages with it: none is written.
#include "DiscoCheio.h"
#include "TelaPropostaTeste.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using namespace TextosProposta;

namespace {

enum class Gravador { Proposta, Pagina, FolhaEstilo, Planilha };
enum class Falha { LinkSimbolico, Pasta, Fifo, DiscoCheio };

const char* Nome(Gravador g)
{
    switch (g) {
    case Gravador::Proposta: return "Proposta";
    case Gravador::Pagina: return "Pagina";
    case Gravador::FolhaEstilo: return "FolhaEstilo";
    case Gravador::Planilha: return "Planilha";
    }
    return "?";
}

const char* Nome(Falha f)
{
    switch (f) {
    case Falha::LinkSimbolico: return "LinkSimbolico";
    case Falha::Pasta: return "Pasta";
    case Falha::Fifo: return "Fifo";
    case Falha::DiscoCheio: return "DiscoCheio";
    }
    return "?";
}

class DestinosGravacaoTest : public TelaPropostaTeste,
                             public ::testing::WithParamInterface<std::tuple<Gravador, Falha>> {
protected:
    Gravador gravador() const { return std::get<0>(GetParam()); }
    Falha falha() const { return std::get<1>(GetParam()); }

    QString Pasta() { return programa.filePath("alvo"); }
    QString Alvo()
    {
        switch (gravador()) {
        case Gravador::Proposta: return QDir(Pasta()).filePath("11222333000181" "2019" "000123" ".LCT");
        case Gravador::Pagina: return QDir(Pasta()).filePath("PROPOSTA.HTML");
        case Gravador::FolhaEstilo: return QDir(Pasta()).filePath("proposta.min.css");
        case Gravador::Planilha: return QDir(Pasta()).filePath("precos.csv");
        }
        return {};
    }
    QString Fora() { return programa.filePath("fora.txt"); }

    void SetUp() override
    {
        TelaPropostaTeste::SetUp();
        Carrega({{.codigo = "A-1", .quantidade = "3"}, {.codigo = "A-2", .quantidade = "2"}});
        Preenche(1, "12,5", "Acme");
        Preenche(2, "4", "Zeta");
        tela->LostFocusGrid_DadosArq();
        tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
        QDir().mkpath(Pasta());
        QDir().mkpath(programa.filePath("docs"));
        const bool documentos = gravador() == Gravador::Pagina || gravador() == Gravador::FolhaEstilo;
        tela->DefinePastaDestino(gravador() == Gravador::Proposta ? Pasta() : programa.filePath("Arquivos"));
        tela->DefinePastaDocumentos(documentos ? Pasta() : programa.filePath("docs"));
    }

    // What stood at the target's name before the command.
    void Prepara()
    {
        switch (falha()) {
        case Falha::LinkSimbolico: {
            QFile f(Fora());
            f.open(QIODevice::WriteOnly);
            f.write("intocado");
            f.close();
            QFile::link(Fora(), Alvo());
            break;
        }
        case Falha::Pasta: QDir().mkpath(Alvo()); break;
        case Falha::Fifo: mkfifo(QFile::encodeName(Alvo()).constData(), 0644); break;
        case Falha::DiscoCheio: {
            QFile f(Alvo());
            f.open(QIODevice::WriteOnly);
            f.write("anterior");
            break;
        }
        }
    }

    void Executa()
    {
        pessoa.Limpa();
        switch (gravador()) {
        case Gravador::Proposta: tela->ClicaCmd_GerarArq(); break;
        case Gravador::Pagina:
        case Gravador::FolhaEstilo: tela->Imprimir(); break;
        case Gravador::Planilha:
            pessoa.arquivosSalvar = {Alvo()};
            tela->ExportarPlanilha();
            break;
        }
    }

    // The checks, as one text: empty when all hold. Run here or in the child of a full disk.
    QString Confere()
    {
        QStringList falhas;
        // On a full disk the stylesheet, written before the page, is the file that fails.
        const QString nome = QDir::toNativeSeparators(gravador() == Gravador::Pagina && falha() == Falha::DiscoCheio
                                                          ? QDir(Pasta()).filePath("proposta.min.css")
                                                          : Alvo());
        bool contou = false;
        // The proposal file, its pages and their stylesheet change together: any of them
        // failing leaves all as they were, and the person reads that.
        const bool conjunto = gravador() != Gravador::Planilha;
        if (conjunto && !pessoa.Textos().join('\n').contains(NadaAlterado))
            falhas << "does not say that nothing changed: " + pessoa.Textos().join(" | ");
        for (const auto& m : pessoa.mensagens) {
            if (m.texto.startsWith(Gerado) || m.texto.startsWith(PlanilhaGravada.section(u'\n', 0, 0)))
                falhas << "claims success: " + m.texto;
            const bool diz = falha() != Falha::DiscoCheio || m.texto.contains(u"o disco está cheio");
            if (m.icone == Icone::Erro && m.texto.contains(nome) && diz) contou = true;
        }
        if (!contou) falhas << "no error message naming " + nome + " and what happened: " + pessoa.Textos().join(" | ");
        if (pessoa.paginasAbertas.contains(Alvo())) falhas << "the target was opened in the browser";

        const QFileInfo info(Alvo());
        switch (falha()) {
        case Falha::LinkSimbolico: {
            QFile f(Fora());
            f.open(QIODevice::ReadOnly);
            if (!info.isSymLink()) falhas << "the link was replaced";
            if (f.readAll() != "intocado") falhas << "the link's target was written";
            break;
        }
        case Falha::Pasta:
            if (!info.isDir()) falhas << "the folder was replaced";
            break;
        case Falha::Fifo: {
            struct stat st {};
            if (lstat(QFile::encodeName(Alvo()).constData(), &st) != 0 || !S_ISFIFO(st.st_mode))
                falhas << "the FIFO was replaced";
            break;
        }
        case Falha::DiscoCheio: {
            QFile f(Alvo());
            f.open(QIODevice::ReadOnly);
            // The single page of the last run too: it goes only when new pages take its place.
            if (f.readAll() != "anterior") falhas << "the old file was lost";
            break;
        }
        }
        // Nor were the pages written beside a proposal file that failed.
        if (gravador() == Gravador::Proposta)
            for (const QString& entrada : QDir(programa.filePath("docs")).entryList(QDir::Files | QDir::Hidden))
                falhas << "a page was written without its proposal file: " + entrada;
        for (const QString& entrada : QDir(Pasta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (entrada.contains(u".tmp")) falhas << "a temporary file was left: " + entrada;
        return falhas.join('\n');
    }
};

TEST_P(DestinosGravacaoTest, NadaGravadoPorCimaEAPessoaSabeOQueHouve)
{
    if (falha() != Falha::DiscoCheio) {
        Prepara();
        Executa();
        EXPECT_EQ(Confere().toStdString(), "");
        return;
    }
    const auto resultado = NumDiscoCheio(Pasta(), [&] { Prepara(); }, [&] {
        Executa();
        return Confere();
    });
    if (!resultado) GTEST_SKIP() << "this machine lets no test process mount a small file system";
    EXPECT_EQ(resultado->toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DestinosGravacaoTest,
    ::testing::Combine(::testing::Values(Gravador::Proposta, Gravador::Pagina, Gravador::FolhaEstilo, Gravador::Planilha),
                       ::testing::Values(Falha::LinkSimbolico, Falha::Pasta, Falha::Fifo, Falha::DiscoCheio)),
    [](const auto& info) {
        return std::string(Nome(std::get<0>(info.param))) + "_" + Nome(std::get<1>(info.param));
    });

} // namespace
