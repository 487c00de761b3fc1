/*
 * Compares byte for byte what InfoJsonCotacao::Escreve writes for a quotation with what Qt's own
 * JSON writer gives for the same values. Each case fills one Descricao and its item table from a
 * short text and a few sizes. That one description then goes both to ComoOQtEscreve, the
 * reference, and to the writer under test. Since the comparison is on bytes, key order,
 * indentation, number format and escaping all count, not just the parsed content.
 */
#include "core/app/InfoJsonCotacao.h"
#include "core/app/TextoTerminal.h"
#include "core/common/TabelaTexto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The document as Qt writes it from the same values, with DEL and the C1 controls escaped
// after it: what `info --json` printed before it wrote the text itself, and what scripts
// reading it were written against.
QByteArray ComoOQtEscreve(const InfoJsonCotacao::Descricao& d)
{
    QJsonObject json;
    // The order of these assignments does not reach the output: QJsonObject keeps its keys sorted,
    // so the writer under test has to give them in that sorted order.
    json["tipo"] = "cotacao";
    json["tamanhoRegistro"] = d.tamanhoRegistro;
    // A double holds whole numbers exactly up to 2^53, so the largest count used here,
    // 123456789012, is not rounded.
    json["registros"] = double(d.registros);
    json["cnpjCliente"] = d.cnpjCliente;
    json["processo"] = d.processo;
    json["cliente"] = d.cliente;
    json["nomeCliente"] = d.nomeCliente;
    // An empty tipoPessoa leaves out both supplier keys, the document included, instead of writing
    // them as empty strings.
    if (!d.tipoPessoa.isEmpty()) {
        json["tipoPessoa"] = d.tipoPessoa;
        json["documentoFornecedor"] = d.documentoFornecedor;
    }
    QJsonArray lotes;
    for (const InfoJsonCotacao::Lote& l : d.lotes)
        lotes.append(QJsonObject{{"lote", l.lote}, {"valor", l.valor}, {"itens", l.itens}});
    json["lotes"] = lotes;
    QJsonArray linhas;
    // Rows are taken from 1, so row 0 of the table never appears in the array.
    for (int l = 1; l < d.itens->Linhas(); ++l) {
        QJsonArray celulas;
        for (int c = 0; c < d.itens->Colunas(); ++c) celulas.append(d.itens->Texto(l, c));
        linhas.append(celulas);
    }
    json["itens"] = linhas;
    return TextoTerminal::JsonEscapado(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

struct CasoJson {
    const char* nome;
    QString texto; // goes into every text of the description and every cell
    int linhas = 2;
    int colunas = 12;
    int lotes = 0;
    bool fornecedor = false;
    qint64 registros = 2;
};

void PrintTo(const CasoJson& c, std::ostream* os) { *os << c.nome; }

class InfoJsonCotacaoTest : public ::testing::TestWithParam<CasoJson> {};

TEST_P(InfoJsonCotacaoTest, OsMesmosBytesQueODocumentoDoQt)
{
    const CasoJson& caso = GetParam();
    TabelaTexto itens(caso.colunas);
    for (int l = 1; l <= caso.linhas; ++l) {
        // With fewer than 100 columns the numbers cannot clash: row 2, column 3 gives 203 after
        // the case's text.
        std::vector<QString> celulas;
        // Each cell differs from the others, so a cell out of place or missing shows.
        for (int c = 0; c < caso.colunas; ++c) celulas.push_back(caso.texto + QString::number(l * 100 + c));
        celulas[1] = caso.texto; // and one holds the text alone
        itens.AdicionaLinha(std::move(celulas));
    }
    InfoJsonCotacao::Descricao d;
    d.tamanhoRegistro = 9640;
    d.registros = caso.registros;
    d.cnpjCliente = QStringLiteral("12.345.678/0001-95") + caso.texto;
    d.processo = caso.texto + QStringLiteral("000123/2019");
    d.cliente = caso.texto;
    d.nomeCliente = QStringLiteral("PREFEITURA ") + caso.texto;
    if (caso.fornecedor) {
        d.tipoPessoa = QStringLiteral("juridica");
        d.documentoFornecedor = QStringLiteral("11.222.333/0001-81");
    }
    // For k = 2 the lot is "0002" followed by the case's text, with 6 items.
    for (int k = 1; k <= caso.lotes; ++k)
        d.lotes.push_back({QStringLiteral("%1").arg(k, 4, 10, QChar(u'0')) + caso.texto, QStringLiteral("1.234,500"), k * 3});
    // The description only points to the table, so itens has to outlive both calls below.
    d.itens = &itens;

    const QByteArray esperado = ComoOQtEscreve(d);
    const QByteArray escrito = InfoJsonCotacao::Escreve(d);
    EXPECT_EQ(escrito, esperado) << "\nwritten:\n" << escrito.toStdString() << "\nQt:\n" << esperado.toStdString();
}

// Three surrogate halves that form no pair: a high one before "a", a low one before "b", and a
// high one at the very end, where a writer looking ahead for its partner has nothing to read.
const QString Substitutos = QString(QChar(0xD83D)) + QStringLiteral("a") + QChar(0xDE00) + QStringLiteral("b") + QChar(0xD83D);

INSTANTIATE_TEST_SUITE_P(
    Casos, InfoJsonCotacaoTest,
    ::testing::Values(
        CasoJson{"TextoComum", QStringLiteral("PAPEL A4 75g")},
        CasoJson{"Vazio", QString()},
        CasoJson{"SemItensNemLotes", QStringLiteral("x"), 0, 12, 0},
        CasoJson{"ComLotesEFornecedor", QStringLiteral("lote"), 3, 11, 2, true},
        CasoJson{"UmLoteSemItens", QStringLiteral("y"), 0, 11, 1},
        CasoJson{"Acentos", QStringLiteral("CÂMARA DE SÃO JOSÉ ç ü ¿ € ☃")},
        CasoJson{"AspasEBarra", QStringLiteral("\"a\\b\" \\\\ /")},
        CasoJson{"ControlesDeEscapeCurto", QStringLiteral("a\bb\fc\nd\re\tf")},
        CasoJson{"OutrosControles", QString(QChar(0)) + QStringLiteral("\x01\x1b[2J\x1f")},
        CasoJson{"DelEC1", QStringLiteral("a\x7f") + QChar(0x80) + QChar(0x85) + QChar(0x9B) + QChar(0x9F) + QChar(0xA0)},
        CasoJson{"ForaDoPlanoBasico", QStringLiteral("\U0001F600 \U00010348")},
        CasoJson{"SubstitutosSemPar", Substitutos},
        CasoJson{"MuitosRegistros", QStringLiteral("z"), 1, 12, 0, false, 123456789012}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
