// The printed copy of the proposal, as the engine receives it: built from the pages on disk,
// which it never changes.
#include "AmostraProposta.h"
#include "InteracaoRoteirizada.h"
#include "LeituraPagina.h"

#include "common/CodigoPagina.h"
#include "document/DocumentoImpressao.h"
#include "document/DocumentoProposta.h"
#include "document/GeracaoDocumento.h"
#include "document/TextosImpressao.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The div that opens at `inicio`, up to its own closing tag.
QString Bloco(const QString& doc, qsizetype inicio)
{
    int abertos = 0;
    for (qsizetype i = inicio; i < doc.size(); ++i) {
        if (QStringView(doc).mid(i).startsWith(u"<div")) ++abertos;
        else if (QStringView(doc).mid(i).startsWith(u"</div>") && --abertos == 0) return doc.mid(inicio, i + 6 - inicio);
    }
    return QString();
}

// The kept block holds the whole declaration: both sentences, the signature and the observations.
void DeclaracaoInteira(const QString& bloco)
{
    EXPECT_TRUE(bloco.contains(u"Declaramos para todos"_s));
    EXPECT_TRUE(bloco.contains(u"Declaramos também"_s));
    EXPECT_TRUE(bloco.contains(u"Assinatura: "_s));
    EXPECT_TRUE(bloco.contains(u"Observações: "_s));
}

struct CasoNome {
    const char* nome;
    const char16_t* digitos;
    const char16_t* processo;
    const char16_t* arquivo;
};

class NomePdf : public testing::TestWithParam<CasoNome> { };

TEST_P(NomePdf, SoComProcessoEDocumentoEmDigitos)
{
    const CasoNome& c = GetParam();
    EXPECT_EQ(Std(DocumentoImpressao::NomePdf(QStringView(c.digitos), QStringView(c.processo))),
              Std(QString::fromUtf16(c.arquivo)));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NomePdf,
    testing::Values(CasoNome{"Cnpj", u"11222333000181", u"000457/2026", u"Proposta_11222333000181_2026_000457.pdf"},
                    CasoNome{"Cpf", u"52998224725", u"000031/2025", u"Proposta_52998224725_2025_000031.pdf"},
                    CasoNome{"ProcessoVazio", u"11222333000181", u"", u"Proposta.pdf"},
                    CasoNome{"ProcessoComBarraAMais", u"11222333000181", u"000457/2026/..", u"Proposta.pdf"},
                    CasoNome{"ProcessoComLetras", u"11222333000181", u"00045A/2026", u"Proposta.pdf"},
                    CasoNome{"DocumentoVazio", u"", u"000457/2026", u"Proposta.pdf"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A proposal of n items written by the document step into a folder of its own.
class DocumentoImpresso : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    TotaisDocumento GeraItens(int n)
    {
        for (int i = 1; i <= n; ++i) AmostraProposta::AcrescentaItem(*itens, i, QString::number(i) + u",5000"_s);
        return GeraDocumentoProposta(*itens, *oculta, false, dados, pasta.path(), interacao, false);
    }

    QString Documento(const TotaisDocumento& t)
    {
        QString erro;
        const auto bytes = DocumentoImpressao::MontaDeArquivos({t.paginas, t.totalGeral, {}, {}}, erro);
        EXPECT_TRUE(bytes.has_value()) << erro.toStdString();
        return bytes ? CodigoPaginaTexto(*bytes) : QString();
    }

    static QString CodigoPaginaTexto(const QByteArray& b) { return CodigoPagina::Decodifica(b); }

    QTemporaryDir pasta;
    std::unique_ptr<TabelaTexto> itens = AmostraProposta::GradeItens();
    std::unique_ptr<TabelaTexto> oculta = AmostraProposta::GradeOculta();
    DadosDocumentoProposta dados = AmostraProposta::Dados();
    InteracaoRoteirizada interacao;
};

TEST_F(DocumentoImpresso, PropostaCortadaViraUmDocumentoComTodasAsPaginasEOTotalGeral)
{
    const TotaisDocumento t = GeraItens(450);
    ASSERT_EQ(t.paginas.size(), 3);
    // Without the browser: the pages are written, none is opened.
    EXPECT_TRUE(interacao.paginasAbertas.isEmpty());
    // 1,5 + 2,5 + ... + 450,5 = 450 × 451 / 2 + 225.
    ASSERT_TRUE(t.totalGeral.has_value());
    EXPECT_EQ(Std(*t.totalGeral), "101.700,000");
    QList<QByteArray> antes;
    for (const QString& p : t.paginas) antes.append(LeituraPagina::Bytes(p));

    const QString doc = Documento(t);

    // Every item once, in order, and every page's head and declaration.
    const QStringList codigos = LeituraPagina::Capturas(doc, u"<td align='center' valign='middle'>(IT\\d+)</td>"_s);
    ASSERT_EQ(codigos.size(), 450);
    for (int i = 0; i < 450; ++i) ASSERT_EQ(Std(codigos[i]), "IT" + std::to_string(i + 1));
    EXPECT_EQ(doc.count(u"Proposta de Preços"_s), 3);
    EXPECT_EQ(doc.count(u"Assinatura: "_s), 3);
    EXPECT_EQ(doc.count(u"class='mero-folha'"_s), 3);
    // Each table's header row is its head now; no body starts with it any more.
    EXPECT_EQ(doc.count(u"<thead>"_s), 3);
    EXPECT_FALSE(doc.contains(QRegularExpression(u"<tbody>\\s*<tr class='info text-center'>"_s)));
    // The grand total once, after the last item and the last page's total, before its declaration.
    const qsizetype geral = doc.indexOf(TextosImpressao::RotuloTotalGeral + u"101.700,000"_s);
    ASSERT_GE(geral, 0);
    EXPECT_EQ(doc.count(TextosImpressao::RotuloTotalGeral), 1);
    EXPECT_GT(geral, doc.indexOf(u">IT450<"_s));
    EXPECT_GT(geral, doc.lastIndexOf(u"Valor Total: R$"_s));
    EXPECT_LT(geral, doc.lastIndexOf(u"Declaramos para todos"_s));
    // The last two rows, the totals and the declaration travel as one last row of the table,
    // which the engine keeps whole and heads with the table's head on a new sheet.
    const qsizetype fim = doc.lastIndexOf(u"<tr class='mero-fim'>"_s);
    ASSERT_GE(fim, 0);
    EXPECT_LT(fim, doc.indexOf(u">IT449<"_s));
    EXPECT_GT(fim, doc.indexOf(u">IT448<"_s));
    EXPECT_LT(doc.indexOf(u"</tbody>"_s, fim), doc.indexOf(u"</table>"_s, doc.indexOf(u"Observações: "_s, fim)));
    const QString bloco = Bloco(doc, doc.indexOf(u"<div class='mero-fecho"_s, fim));
    EXPECT_TRUE(bloco.contains(u">IT449<"_s) && bloco.contains(u">IT450<"_s));
    EXPECT_TRUE(bloco.contains(TextosImpressao::RotuloTotalGeral));
    DeclaracaoInteira(bloco);
    EXPECT_EQ(doc.count(u"<tr class='mero-fim'>"_s), 3);
    // Our rules and the way to the pages' stylesheet are in the head.
    // The base before the pages' link, or the link would look for the stylesheet elsewhere.
    const qsizetype base = doc.indexOf(u"<base href='"_s + QUrl::fromLocalFile(pasta.path() + u'/').toString() + u"'>"_s);
    ASSERT_GE(base, 0) << Std(doc.left(3000));
    EXPECT_LT(base, doc.indexOf(u"href='proposta.min.css'"_s));
    EXPECT_TRUE(doc.contains(u"size: A4 portrait"_s));
    EXPECT_TRUE(doc.contains(u"href='proposta.min.css'"_s));

    // The pages on disk are as the document step wrote them.
    for (qsizetype i = 0; i < t.paginas.size(); ++i) EXPECT_EQ(LeituraPagina::Bytes(t.paginas[i]), antes[i]);
}

TEST_F(DocumentoImpresso, PaginaUnicaSemTotalGeral)
{
    const TotaisDocumento t = GeraItens(2);
    ASSERT_EQ(t.paginas.size(), 1);
    EXPECT_FALSE(t.totalGeral.has_value());
    const QString doc = Documento(t);
    EXPECT_FALSE(doc.contains(TextosImpressao::RotuloTotalGeral));
    // A table of two rows goes whole with the declaration, its head with it.
    const qsizetype fecho = doc.indexOf(u"<div class='mero-fecho"_s);
    ASSERT_GE(fecho, 0);
    EXPECT_LT(fecho, doc.indexOf(u"<thead>"_s));
    DeclaracaoInteira(Bloco(doc, fecho));
    EXPECT_LT(doc.indexOf(u"Assinatura: "_s), doc.indexOf(u"</body>"_s));
    EXPECT_EQ(doc.count(u"<thead>"_s), 1);
}

TEST_F(DocumentoImpresso, LotesComCabecalhoDeLoteNaCabecaDaTabela)
{
    AmostraProposta::AcrescentaItemLote(*oculta, u"P1"_s, u"0001"_s, u"1,0000"_s, u"2,0000"_s);
    AmostraProposta::AcrescentaItemLote(*oculta, u"P2"_s, u"0001"_s, u"1,0000"_s, u"2,0000"_s);
    AmostraProposta::AcrescentaItemLote(*oculta, u"P3"_s, u"0001"_s, u"1,0000"_s, u"2,0000"_s);
    AmostraProposta::AcrescentaItemLote(*oculta, u"Q1"_s, u"0002"_s, u"2,0000"_s, u"4,0000"_s);
    const TotaisDocumento t = GeraDocumentoProposta(*itens, *oculta, true, dados, pasta.path(), interacao, false);
    ASSERT_EQ(t.paginas.size(), 1);
    EXPECT_FALSE(t.totalGeral.has_value()) << "the lot page carries its own grand total";
    const QString doc = Documento(t);
    // Both rows of each lot's head: its number and total, then the column names.
    const QStringList cabecas = LeituraPagina::Capturas(doc, u"<thead>(.*?)</thead>"_s);
    ASSERT_EQ(cabecas.size(), 2);
    for (const QString& c : cabecas) {
        EXPECT_TRUE(c.contains(u"<strong>Lote: "_s));
        EXPECT_TRUE(c.contains(u"<strong>Código</strong>"_s));
    }
    // Lot 2 has one row: its whole table goes with the declaration.
    const qsizetype fecho = doc.indexOf(u"<div class='mero-fecho"_s);
    ASSERT_GE(fecho, 0);
    EXPECT_LT(fecho, doc.indexOf(u">Q1<"_s));
    DeclaracaoInteira(Bloco(doc, fecho));
    EXPECT_TRUE(Bloco(doc, fecho).contains(u"Valor Total dos Lotes"_s));
    EXPECT_GT(fecho, doc.indexOf(u">P3<"_s));
    EXPECT_LT(doc.indexOf(u"Valor Total dos Lotes"_s), doc.indexOf(u"Declaramos para todos"_s));
}

TEST_F(DocumentoImpresso, PaginaQueFaltaOuNaoEhNossaEhDita)
{
    const TotaisDocumento t = GeraItens(1);
    ASSERT_TRUE(QFile::remove(t.paginas.first()));
    QString erro;
    EXPECT_FALSE(DocumentoImpressao::MontaDeArquivos({t.paginas, {}, {}, {}}, erro).has_value());
    EXPECT_EQ(Std(erro), Std(TextosImpressao::PaginaIlegivel.arg(QDir::toNativeSeparators(t.paginas.first()))));

    QFile outra(t.paginas.first());
    ASSERT_TRUE(outra.open(QIODevice::WriteOnly));
    outra.write("isto nao e uma pagina");
    outra.close();
    EXPECT_FALSE(DocumentoImpressao::MontaDeArquivos({t.paginas, {}, {}, {}}, erro).has_value());
    EXPECT_EQ(Std(erro), Std(TextosImpressao::FalhaPreparo));

    EXPECT_FALSE(DocumentoImpressao::MontaDeArquivos({}, erro).has_value());
    EXPECT_EQ(Std(erro), Std(TextosImpressao::SemProposta));
}

// A masked box left empty prints empty; everything else of the page stays byte for byte.
struct CasoMascara {
    const char* nome;
    QString DadosDocumentoProposta::*campo;
    const char16_t* vazio;
    const char16_t* parcial;
    const char16_t* rotulo;
};

class MascaraVazia : public testing::TestWithParam<CasoMascara> { };

TEST_P(MascaraVazia, ImprimeVaziaEORestoDaPaginaNaoMuda)
{
    const CasoMascara& c = GetParam();
    DadosDocumentoProposta comMascara = AmostraProposta::Dados();
    comMascara.*c.campo = QString::fromUtf16(c.vazio);
    DadosDocumentoProposta semNada = comMascara;
    semNada.*c.campo = QString();
    DadosDocumentoProposta parcial = comMascara;
    parcial.*c.campo = QString::fromUtf16(c.parcial);

    const auto cabecalho = [](const DadosDocumentoProposta& d) {
        return MontaCabecalhoProposta(d.Txt_Nome, d.Txt_PrsLct, u"CNPJ12.345.678/0001-95"_s, d);
    };
    const QString pagina = cabecalho(comMascara);
    EXPECT_EQ(Std(pagina), Std(cabecalho(semNada)));
    EXPECT_FALSE(pagina.contains(QString::fromUtf16(c.vazio)));
    // The label is right before the (now empty) value.
    const QString rotulo = QString::fromUtf16(c.rotulo);
    ASSERT_GE(pagina.indexOf(rotulo), 0);
    EXPECT_TRUE(pagina.mid(pagina.indexOf(rotulo) + rotulo.size()).trimmed().startsWith(u"</p>"))
        << Std(pagina.mid(pagina.indexOf(rotulo), 80));
    // A box typed only in part prints as it shows: it is no longer empty.
    EXPECT_TRUE(cabecalho(parcial).contains(parcial.*c.campo));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MascaraVazia,
    testing::Values(CasoMascara{"Telefone", &DadosDocumentoProposta::Msk_TelFrn, u"(__) ____-____", u"(19) ____-____",
                                u"Telefone:</strong>"},
                    CasoMascara{"Fax", &DadosDocumentoProposta::Msk_FaxFrn, u"(__) ____-____", u"(19) 3232-____",
                                u"Fax: </strong>"},
                    CasoMascara{"CelularVazio", &DadosDocumentoProposta::Msk_TelFrn, u"(__) _____-____",
                                u"(11) 9____-____", u"Telefone:</strong>"},
                    CasoMascara{"CpfRepresentante", &DadosDocumentoProposta::Msk_CpfRep, u"___.___.___-__",
                                u"123.___.___-__", u"CPF:</strong>"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
