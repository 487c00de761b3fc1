/*
 * Generates proposal pages into a temporary folder and reads back the files, their bytes, the
 * grid, the totals and the messages. DivisaoPaginas settles how a row count is cut into pages; the
 * DocumentoItens tests then fill a grid with Preenche, run Gera, which prepares the grid before
 * generating, and inspect the folder. A scripted interaction takes the person's place and records
 * opened pages and message boxes, so a test that runs Gera more than once has to mind what earlier
 * runs recorded. The later tests call the lower-level entry points directly and look at the
 * notices they return.
 */
#include "AmostraProposta.h"
#include "InteracaoRoteirizada.h"
#include "LeituraPagina.h"

#include "core/common/GravacaoConjunta.h"
#include "core/common/NumeroTexto.h"
#include "core/document/FolhaEstilo.h"
#include "core/document/GeracaoDocumento.h"
#include "core/document/PaginaProposta.h"
#include "core/document/TextosImpressao.h"
#include "core/proposal/PreparoDocumento.h"
#include "core/proposal/PublicacaoDocumento.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Flattens the pages to name:first-last, each followed by a blank, so that a whole split compares
// as one string. That blank is why the expected texts below end in one.
std::string Nomes(const QList<PaginaProposta>& paginas)
{
    std::string s;
    for (const auto& p : paginas)
        s += p.nomePagina.toStdString() + ":" + std::to_string(p.linhaInicial) + "-" + std::to_string(p.linhaFinal)
            + " ";
    return s;
}

// A row count and the split expected of it, in the form Nomes writes. PaginasGravadas reuses the
// type with paginas left empty, since it asks DividePaginas for the ranges.
struct CasoDivisao {
    const char* nome;
    int linhas;
    const char* paginas;
};

class DivisaoPaginas : public testing::TestWithParam<CasoDivisao> { };

// Up to 300 rows stay on PROPOSTA.HTML. Past that the pages are numbered and cut at 200 rows, and
// the fourth takes all that remains.
TEST_P(DivisaoPaginas, CortaACada200DepoisDe300)
{
    EXPECT_EQ(Nomes(DividePaginas(GetParam().linhas)), GetParam().paginas);
}

// The counts sit on both sides of each cut: 300 and 301, 400 and 401, 600 and 601. With 1000 rows
// the fourth page runs from 601 to 1000 and there is no fifth. Zero rows still yield one entry,
// with the empty range 1-0. Each nome becomes part of a test name, so it has to be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, DivisaoPaginas,
    testing::Values(
        CasoDivisao{"Nenhuma", 0, "PROPOSTA.HTML:1-0 "}, CasoDivisao{"Uma", 1, "PROPOSTA.HTML:1-1 "},
        CasoDivisao{"Trezentas", 300, "PROPOSTA.HTML:1-300 "},
        CasoDivisao{"Trezentas1", 301, "PROPOSTA1.HTML:1-200 PROPOSTA2.HTML:201-301 "},
        CasoDivisao{"Quatrocentas", 400, "PROPOSTA1.HTML:1-200 PROPOSTA2.HTML:201-400 "},
        CasoDivisao{"Quatrocentas1", 401, "PROPOSTA1.HTML:1-200 PROPOSTA2.HTML:201-400 PROPOSTA3.HTML:401-401 "},
        CasoDivisao{"Seiscentas", 600, "PROPOSTA1.HTML:1-200 PROPOSTA2.HTML:201-400 PROPOSTA3.HTML:401-600 "},
        CasoDivisao{"Seiscentas1", 601,
                    "PROPOSTA1.HTML:1-200 PROPOSTA2.HTML:201-400 PROPOSTA3.HTML:401-600 "
                    "PROPOSTA4.HTML:601-601 "},
        CasoDivisao{"Mil", 1000,
                    "PROPOSTA1.HTML:1-200 PROPOSTA2.HTML:201-400 PROPOSTA3.HTML:401-600 "
                    "PROPOSTA4.HTML:601-1000 "}),
    [](const auto& info) { return std::string(info.param.nome); });

// A proposal of n items, item i costing i reais, written into a fresh folder.
class DocumentoItens : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so nothing is written when the
    // folder could not be created.
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    // Item i is worth i reais, so the total of a page also tells which rows went into it. Clearing
    // first lets one test call this again with another count.
    void Preenche(int n)
    {
        itens->LimpaItens();
        for (int i = 1; i <= n; ++i) AmostraProposta::AcrescentaItem(*itens, i, QString::number(i) + u",0000"_s);
    }

    // As the screen makes it: the rows set as they print, then the pages.
    TotaisDocumento Gera()
    {
        // Has to come before the generation: it rewrites brands and totals in the grid itself, and
        // the page prints the cells it finds there.
        PreparoDocumento::Itens(*itens);
        return GeraDocumentoProposta(*itens, *oculta, false, dados, pasta.path(), interacao);
    }

    QString Caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
    // Sorted by name with capitals before small letters, the same order QStringList::sort gives,
    // so PROPOSTA1.HTML precedes proposta.min.css in the expected lists.
    QStringList Arquivos() const { return QDir(pasta.path()).entryList(QDir::Files, QDir::Name); }

    // GoogleTest builds a new fixture object for each test, so each one starts with its own
    // folder, which QTemporaryDir deletes at the end.
    QTemporaryDir pasta;
    std::unique_ptr<TabelaTexto> itens = AmostraProposta::GradeItens();
    std::unique_ptr<TabelaTexto> oculta = AmostraProposta::GradeOculta();
    DadosDocumentoProposta dados = AmostraProposta::Dados();
    InteracaoRoteirizada interacao;
};

// The sum of 1..n reais over a page's rows.
QString SomaFaixa(int de, int ate, int casas)
{
    qint64 soma = 0;
    for (int i = de; i <= ate; ++i) soma += i;
    // Amounts count in ten-thousandths, so one real is 10000. Rows 201 to 301 sum to 25351 reais,
    // written 25.351,000 when casas is 3.
    return NumeroTexto::Formata(Dinheiro::DeDecimos(soma * 10000), casas);
}

// DocumentoItens already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second testing::Test base.
class PaginasGravadas : public DocumentoItens, public testing::WithParamInterface<CasoDivisao> { };

TEST_P(PaginasGravadas, CadaPaginaComSuasLinhasESeuTotalAbertaLogoApos)
{
    Preenche(GetParam().linhas);
    const TotaisDocumento totais = Gera();

    // The expected ranges come from the function DivisaoPaginas checks; what is tested here is
    // that the files follow them.
    const QList<PaginaProposta> paginas = DividePaginas(GetParam().linhas);
    QStringList esperados{QString::fromUtf16(NomeFolhaEstilo)};
    QStringList abertas;
    for (const auto& p : paginas) {
        esperados.append(p.nomePagina);
        abertas.append(QDir(pasta.path()).absoluteFilePath(p.nomePagina));
    }
    // The folder listing is sorted, so the expected names must be too. abertas stays in page
    // order, which makes its comparison check the order of opening as well.
    esperados.sort();
    EXPECT_EQ(Std(Arquivos()), Std(esperados));
    EXPECT_EQ(Std(interacao.paginasAbertas), Std(abertas));
    EXPECT_TRUE(interacao.mensagens.isEmpty());

    for (const auto& p : paginas) {
        SCOPED_TRACE(p.nomePagina.toStdString());
        const QString texto = LeituraPagina::Texto(Caminho(p.nomePagina));
        ASSERT_FALSE(texto.isNull()) << "one line ended by CR LF";
        // The two blanks after td mark the sequence cell. The other centred cells have one, so
        // this captures one number per row.
        const QStringList seq = LeituraPagina::Capturas(texto, u"<td  align='center' valign='middle'>([^<]*)</td>"_s);
        // Fatal on a mismatch because first and last below need a list that is not empty. For 301
        // rows the second page has 301 - 201 + 1 = 101 rows.
        ASSERT_EQ(seq.size(), p.linhaFinal - p.linhaInicial + 1);
        EXPECT_EQ(Std(seq.first()), Std(QString::number(p.linhaInicial)));
        EXPECT_EQ(Std(seq.last()), Std(QString::number(p.linhaFinal)));
        // The page writes three decimals and the screen's label four. For 301 rows the pages show
        // 20.100,000 and 25.351,000, and the label shows their sum, 45.451,0000.
        EXPECT_EQ(Std(LeituraPagina::Capturas(texto, uR"(Valor Total: R\$</strong> ([^<]*)</h4>)"_s)),
                  Std(QStringList{SomaFaixa(p.linhaInicial, p.linhaFinal, 3)}));
    }
    ASSERT_TRUE(totais.Label_Total.has_value());
    // Each page totals its own rows; the screen's label the whole proposal.
    EXPECT_EQ(Std(*totais.Label_Total), Std(SomaFaixa(1, GetParam().linhas, 4)));
    // This total belongs to the lot page, so a run over the items leaves it empty.
    EXPECT_FALSE(totais.Label_Total_Gasparzinho.has_value());
}

// These counts give one, two, three, four and four pages.
INSTANTIATE_TEST_SUITE_P(Casos, PaginasGravadas,
                         testing::Values(CasoDivisao{"Trezentas", 300, ""}, CasoDivisao{"Trezentas1", 301, ""},
                                         CasoDivisao{"Seiscentas", 600, ""}, CasoDivisao{"Seiscentas1", 601, ""},
                                         CasoDivisao{"Mil", 1000, ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DocumentoItens, PaginasNumeradasAntigasFicamEAPaginaUnicaSaiACadaExecucao)
{
    Preenche(700);
    Gera();
    Preenche(350);
    Gera();
    // 700 rows make four pages and 350 make two, 1-200 and 201-350. Pages 3 and 4 are therefore
    // still those of the first run.
    EXPECT_EQ(Std(Arquivos()),
              Std((QStringList{u"PROPOSTA1.HTML"_s, u"PROPOSTA2.HTML"_s, u"PROPOSTA3.HTML"_s, u"PROPOSTA4.HTML"_s,
                               u"proposta.min.css"_s})));
    // The second run's pages are the 350-row ones.
    EXPECT_EQ(Std(LeituraPagina::Capturas(LeituraPagina::Texto(Caminho(u"PROPOSTA2.HTML"_s)),
                                          u"<td  align='center' valign='middle'>([^<]*)</td>"_s)
                      .last()),
              Std(u"350"_s));

    Preenche(5);
    Gera();
    ASSERT_TRUE(QFile::exists(Caminho(u"PROPOSTA.HTML"_s)));
    // With no rows the single page of the previous run is removed and none replaces it, while the
    // stylesheet stays.
    Preenche(0);
    // The runs above opened pages too. Emptying the record makes the check below speak of this run
    // alone.
    interacao.Limpa();
    const TotaisDocumento totais = Gera();
    EXPECT_FALSE(QFile::exists(Caminho(u"PROPOSTA.HTML"_s)));
    EXPECT_TRUE(QFile::exists(Caminho(u"proposta.min.css"_s)));
    EXPECT_TRUE(interacao.paginasAbertas.isEmpty());
    EXPECT_FALSE(totais.Label_Total.has_value());
}

TEST_F(DocumentoItens, DeixaNaGradeMarcasComPontoETotaisInvalidosZerados)
{
    AmostraProposta::AcrescentaItem(*itens, 1, u"12,5"_s, u"   "_s);
    AmostraProposta::AcrescentaItem(*itens, 2, u""_s, u""_s);
    AmostraProposta::AcrescentaItem(*itens, 3, u"abc"_s, u" BIC "_s);
    AmostraProposta::AcrescentaItem(*itens, 4, u"1.000,25"_s);

    const TotaisDocumento totais = Gera();

    // Column 7 is the brand and column 8 the total. A blank brand becomes a point and a total that
    // is no number becomes 0,000, while BIC keeps its outer blanks and 12,5 its single decimal:
    // usable cells are left as typed.
    const QStringList marcas{itens->Texto(1, 7), itens->Texto(2, 7), itens->Texto(3, 7), itens->Texto(4, 7)};
    const QStringList valores{itens->Texto(1, 8), itens->Texto(2, 8), itens->Texto(3, 8), itens->Texto(4, 8)};
    EXPECT_EQ(Std(marcas), Std((QStringList{u"."_s, u"."_s, u" BIC "_s, u"ACME"_s})));
    EXPECT_EQ(Std(valores), Std((QStringList{u"12,5"_s, u"0,000"_s, u"0,000"_s, u"1.000,25"_s})));
    // 12,5 + 0 + 0 + 1.000,25 = 1.012,75, written with four decimals here and three on the page.
    EXPECT_EQ(Std(totais.Label_Total.value_or(u"-"_s)), Std(u"1.012,7500"_s));
    // The brand is read from this text by what follows it. The description cell opens with the
    // same tag, but the cell after it is the brand, not a centred one, so the end of the last
    // pattern rules it out.
    const QString texto = LeituraPagina::Texto(Caminho(u"PROPOSTA.HTML"_s));
    EXPECT_EQ(Std(LeituraPagina::Capturas(texto, uR"(Valor Total: R\$</strong> ([^<]*)</h4>)"_s)),
              Std(QStringList{u"1.012,750"_s}));
    // The printed cells are the changed ones.
    EXPECT_EQ(Std(LeituraPagina::Capturas(texto, u"<td valign='middle'>([^<]*)</td> *<td align='center'"_s)),
              Std((QStringList{u"."_s, u"."_s, u" BIC "_s, u"ACME"_s})));
}

TEST_F(DocumentoItens, PaginaEmWindows1252)
{
    // The euro sign tells the encodings apart: Windows-1252 has it at 0x80, while ISO-8859-1 has
    // no euro at all.
    AmostraProposta::AcrescentaItem(*itens, 1, u"1,0000"_s, u"Marca Ç€"_s);
    Gera();
    const QByteArray b = LeituraPagina::Bytes(Caminho(u"PROPOSTA.HTML"_s));
    // The escapes end where they should because neither < nor o is a hexadecimal digit. A letter
    // from a to f right after them would be taken into the number.
    EXPECT_TRUE(b.contains("Marca \xC7\x80</td>"));
    EXPECT_TRUE(b.contains("Proposta de Pre\xE7os"));
}

TEST_F(DocumentoItens, NavegadorQueNaoAbreAvisaACadaPaginaEOPassoSegue)
{
    Preenche(301);
    // Makes the opening of a page fail. The attempt is still recorded in paginasAbertas, hence the
    // two entries expected for the two pages of 301 rows.
    interacao.navegadorFunciona = false;

    const TotaisDocumento totais = Gera();

    EXPECT_EQ(interacao.paginasAbertas.size(), 2);
    ASSERT_EQ(interacao.mensagens.size(), 2);
    for (const auto& m : interacao.mensagens) {
        EXPECT_EQ(Std(m.texto), Std(u"Verifique se o seu navegador Internet Explorer, esta instalado corretamente."_s));
        EXPECT_EQ(Std(m.titulo), Std(u"Problemas com Navegador!"_s));
        EXPECT_EQ(m.icone, Icone::Erro);
        EXPECT_FALSE(m.pergunta);
    }
    // A browser that does not open costs neither the files nor the total.
    EXPECT_TRUE(QFile::exists(Caminho(u"PROPOSTA2.HTML"_s)));
    EXPECT_EQ(Std(totais.Label_Total.value_or(u"-"_s)), Std(SomaFaixa(1, 301, 4)));
}

TEST_F(DocumentoItens, PastaSemEscritaAvisaSemAbrirNada)
{
    // Running as root, permissions would not stop the write: a folder under a regular file does.
    QFile comum(Caminho(u"comum"_s));
    ASSERT_TRUE(comum.open(QIODevice::WriteOnly));
    comum.close();
    const QString impossivel = Caminho(u"comum/sub"_s);
    Preenche(301);

    EXPECT_FALSE(GravaFolhaEstilo(impossivel));
    // Called directly because Gera writes into pasta.
    const TotaisDocumento totais = GeraDocumentoProposta(*itens, *oculta, false, dados, impossivel, interacao);

    EXPECT_TRUE(interacao.paginasAbertas.isEmpty());
    EXPECT_TRUE(totais.paginas.isEmpty());
    // One message says what kept the first file (the stylesheet) from being written, and that
    // nothing changed; the browser is not blamed for a folder that cannot take a file.
    const QString motivo = u"A pasta \"%1\" não existe."_s.arg(QDir::toNativeSeparators(impossivel));
    EXPECT_EQ(Std(interacao.Textos()), Std(QStringList{TextosImpressao::FalhaPaginas.arg(motivo)}));
    for (const auto& m : interacao.mensagens) EXPECT_EQ(m.icone, Icone::Erro);
    // The total comes from the grid, so the label is filled even though no file could be written.
    EXPECT_EQ(Std(totais.Label_Total.value_or(u"-"_s)), Std(SomaFaixa(1, 301, 4)));
}

TEST_F(DocumentoItens, UmaPaginaSubstituiADeMesmoNome)
{
    QFile antiga(Caminho(u"PROPOSTA1.HTML"_s));
    ASSERT_TRUE(antiga.open(QIODevice::WriteOnly));
    antiga.write("antiga");
    antiga.close();
    Preenche(2);

    // First and last row are both 2, so the page holds the second item alone and the old content
    // must be gone. Printing returns a result, and MostraPagina does the opening from it.
    MostraPagina(imprimirPaginaHtml(*itens, dados.Txt_PrsLct, dados.Txt_Nome, u"PROPOSTA1.HTML"_s, 2, 2, dados,
                                    pasta.path()),
                 interacao);

    const QString texto = LeituraPagina::Texto(Caminho(u"PROPOSTA1.HTML"_s));
    EXPECT_EQ(Std(LeituraPagina::Capturas(texto, u"<td  align='center' valign='middle'>([^<]*)</td>"_s)),
              Std(QStringList{u"2"_s}));
    // Printing one page does not bring the stylesheet along, unlike a full run.
    EXPECT_EQ(Std(Arquivos()), Std(QStringList{u"PROPOSTA1.HTML"_s}));
}

TEST_F(DocumentoItens, NomeDePaginaComCaminhoERecusado)
{
    Preenche(1);
    // This name would climb out of the folder. It is refused with the browser-problem text, not
    // with one about the name.
    MostraPagina(
        imprimirPaginaHtml(*itens, dados.Txt_PrsLct, dados.Txt_Nome, u"../fora.html"_s, 1, 1, dados, pasta.path()),
        interacao);
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).absoluteFilePath(u"../fora.html"_s)));
    EXPECT_EQ(Std(interacao.Textos()), Std(QStringList{QString::fromUtf16(TextoProblemaNavegador)}));
}

TEST_F(DocumentoItens, TotalForaDoAlcanceNaoVaiParaAPagina)
{
    // In ten-thousandths one of these is 9 followed by 18 zeros, just under the qint64 limit of
    // about 9.22 times 10 to the 18th. Each value fits alone; the sum, twice that, does not.
    AmostraProposta::AcrescentaItem(*itens, 1, u"900.000.000.000.000,0000"_s);
    AmostraProposta::AcrescentaItem(*itens, 2, u"900.000.000.000.000,0000"_s);

    const TotaisDocumento totais = Gera();

    EXPECT_FALSE(QFile::exists(Caminho(u"PROPOSTA.HTML"_s)));
    EXPECT_TRUE(interacao.paginasAbertas.isEmpty());
    EXPECT_EQ(Std(interacao.Textos()),
              Std(QStringList{u"Foram encontrados dados inconsistentes. Valor maior do que o suportado!"_s}));
    EXPECT_FALSE(totais.Label_Total.has_value());
}

TEST_F(DocumentoItens, ComAListaDeLotesVisivelImprimeOsLotesNumaSoPagina)
{
    // These three items must not count: with the lot list visible, Label_Total stays empty and the
    // other total is filled.
    Preenche(3);
    // Integer division puts rows 1 to 99 in lot 1, rows 100 to 199 in lot 2 and so on, until row
    // 700 stands alone in lot 8. At 2,0000 each, the 700 rows make 1.400,000.
    for (int i = 1; i <= 700; ++i)
        AmostraProposta::AcrescentaItemLote(*oculta, u"C"_s + QString::number(i), QString::number(1 + i / 100),
                                            u"1,0000"_s, u"2,0000"_s);

    const TotaisDocumento totais = GeraDocumentoProposta(*itens, *oculta, true, dados, pasta.path(), interacao);

    // As items, 700 rows would be four pages; lots are not cut.
    EXPECT_EQ(Std(Arquivos()), Std((QStringList{u"PROPOSTA.HTML"_s, u"proposta.min.css"_s})));
    EXPECT_EQ(Std(interacao.paginasAbertas), Std(QStringList{QDir(pasta.path()).absoluteFilePath(u"PROPOSTA.HTML"_s)}));
    EXPECT_EQ(Std(totais.Label_Total_Gasparzinho.value_or(u"-"_s)), Std(u"1.400,000"_s));
    EXPECT_FALSE(totais.Label_Total.has_value());
    EXPECT_EQ(
        LeituraPagina::Capturas(LeituraPagina::Texto(Caminho(u"PROPOSTA.HTML"_s)), u"<strong>Lote: ([^<]*)</strong>"_s)
            .size(),
        8);
}

// The pages never speak to the person: each page whose total does not fit leaves its own
// box, in page order, and nothing of that page goes into the set.
TEST_F(DocumentoItens, CadaPaginaSemTotalDeixaSeuAvisoSemFalarComAPessoa)
{
    // 301 rows make a page of 200 and one of 101, both past the limit, so two equal notices come
    // back.
    for (int i = 1; i <= 301; ++i) AmostraProposta::AcrescentaItem(*itens, i, u"900.000.000.000.000,0000"_s);
    PreparoDocumento::Itens(*itens);
    GravacaoConjunta conjunto;

    // This entry point gets the write set and no interaction. What there is to tell the person
    // returns in avisos, for the caller to show.
    const TotaisDocumento totais = PreparaDocumentoProposta(*itens, *oculta, false, dados, pasta.path(), conjunto);

    const Aviso esperado{u"Foram encontrados dados inconsistentes. Valor maior do que o suportado!"_s, u"Atenção"_s,
                         Icone::Erro};
    EXPECT_EQ(totais.avisos, (QList<Aviso>{esperado, esperado}));
    EXPECT_TRUE(totais.paginas.isEmpty());
    EXPECT_FALSE(totais.Label_Total.has_value());
    EXPECT_TRUE(interacao.mensagens.isEmpty());
    EXPECT_TRUE(interacao.paginasAbertas.isEmpty());
}

// A page written at once is left for the caller to open; one that could not be written says
// why, in the words the person was always given.
TEST_F(DocumentoItens, PaginaGravadaNaHoraDevolveOCaminhoOuOAviso)
{
    Preenche(1);
    PreparoDocumento::Itens(*itens);
    // Folder and page name are what varies; the page always holds the first row.
    auto imprime = [&](const QString& pastaPagina, const QString& nome) {
        return imprimirPaginaHtml(*itens, dados.Txt_PrsLct, dados.Txt_Nome, nome, 1, 1, dados, pastaPagina);
    };

    const PaginaImpressa boa = imprime(pasta.path(), u"PROPOSTA.HTML"_s);
    EXPECT_EQ(Std(boa.escrita), Std(QDir(pasta.path()).absoluteFilePath(u"PROPOSTA.HTML"_s)));
    EXPECT_FALSE(boa.aviso.has_value());
    EXPECT_EQ(Std(boa.total.value_or(u"-"_s)), Std(u"1,0000"_s));

    const PaginaImpressa foraDaPasta = imprime(pasta.path(), u"../fora.html"_s);
    EXPECT_TRUE(foraDaPasta.escrita.isEmpty());
    ASSERT_TRUE(foraDaPasta.aviso.has_value());
    EXPECT_EQ(*foraDaPasta.aviso, PaginaHtml::ProblemaNavegador());
    EXPECT_EQ(Std(foraDaPasta.aviso->titulo), Std(u"Problemas com Navegador!"_s));

    QFile comum(Caminho(u"comum"_s));
    ASSERT_TRUE(comum.open(QIODevice::WriteOnly));
    comum.close();
    const QString impossivel = Caminho(u"comum/sub"_s);
    const PaginaImpressa semPasta = imprime(impossivel, u"PROPOSTA.HTML"_s);
    EXPECT_TRUE(semPasta.escrita.isEmpty());
    ASSERT_TRUE(semPasta.aviso.has_value());
    // A folder that does not exist is reported with its own reason, where the refused name above
    // gets the browser notice.
    EXPECT_EQ(*semPasta.aviso, (Aviso{u"A pasta \"%1\" não existe."_s.arg(QDir::toNativeSeparators(impossivel)),
                                      u"Atenção"_s, Icone::Erro}));
    EXPECT_TRUE(interacao.mensagens.isEmpty());
}

} // namespace
