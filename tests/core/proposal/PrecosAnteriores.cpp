/*
 * Builds, under a folder the caller gives, a set of earlier proposals and decoy files for one
 * supplier, plus a new quotation beside that folder. Each answered proposal goes through the same
 * path: quotation bytes are written to disk, loaded by the real loader, priced in the grid,
 * written by the real proposal writer and then dated. The decoys are copied or written directly.
 * Failures are reported through gtest where they occur and gathered into one flag, so the final
 * path comes back empty if any step failed. The folder must exist and be fresh, because copying a
 * file and creating a subfolder both fail over existing ones.
 */
#include "PrecosAnteriores.h"

#include "CotacaoProposta.h"
#include "InteracaoRoteirizada.h"
#include "core/exchange/RegistroItem.h"
#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/GravadorProposta.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace PrecosAnteriores {

namespace {

// The first fourteen digits are the CNPJ 11.222.333/0001-81, which is what sets these items apart
// from those addressed to the current body.
const QString kOutroOrgao = QStringLiteral("112223330001810004562020");
const QString kFornecedor = QStringLiteral("11444777000161");

// Both are texts as a user would type them, with a decimal comma; an empty `valor` stands for an
// item left unpriced.
struct Preco {
    QString valor;
    QString marca;
};

// A short write counts as a failure too, so a truncated file is never taken for a good one.
bool Grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "could not write " << caminho.toStdString();
        return false;
    }
    return true;
}

// The file must be open for its time to be set. ReadWrite keeps the contents, whereas WriteOnly
// alone would truncate the proposal just written.
bool DefineData(const QString& caminho, const QDateTime& quando)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(quando, QFileDevice::FileModificationTime)) {
        ADD_FAILURE() << "could not date " << caminho.toStdString();
        return false;
    }
    return true;
}

// The quotation is loaded, priced row by row (in the working copy when it has lots) and
// answered with the writer, into `pasta` under `nome`.
bool Responde(const QByteArray& cotacao, const std::vector<Preco>& precos, const QString& pasta, const QString& nome,
              const QDateTime& quando)
{
    // The extra suffix gives, for example, mesmo-orgao.LCT.cotacao, so the source never shares a
    // path with the proposal written beside it.
    const QString origem = QDir(pasta).filePath(nome + QStringLiteral(".cotacao"));
    if (!Grava(origem, cotacao)) return false;
    InteracaoRoteirizada pessoa;
    TabelaTexto itens(ColItens::Quantas), lotes(ColLotes::Quantas), copia(ColCopia::Quantas);
    const ResultadoCarga carga = CarregaCotacao(origem, pessoa, itens, lotes, copia);
    // With lots, prices go to the working copy, and that same table must reach the lot writer
    // below; pricing `itens` instead would leave the proposal without them.
    TabelaTexto& grade = carga.comLotes ? copia : itens;
    // The row count must match the prices exactly, since they are paired by position alone.
    if (carga.recusado || carga.falhou || grade.LinhasItens() != int(precos.size())) {
        ADD_FAILURE() << "the quotation behind " << nome.toStdString() << " did not load";
        return false;
    }
    const int colValor = carga.comLotes ? int(ColCopia::Valor) : int(ColItens::Valor);
    const int colMarca = carga.comLotes ? int(ColCopia::Marca) : int(ColItens::Marca);
    for (size_t k = 0; k < precos.size(); ++k) {
        // Item rows count from 1, so price 0 goes to row 1.
        grade.DefineTexto(int(k) + 1, colValor, precos[k].valor);
        grade.DefineTexto(int(k) + 1, colMarca, precos[k].marca);
    }
    PedidoProposta pedido;
    // The record size and the last record come from the load, so the proposal is written in the
    // layout of its own quotation.
    pedido.tamRegistro = carga.tamRegistro;
    pedido.ultimoRegistro = carga.ultimoRegistro;
    pedido.digitosDocumento = kFornecedor;
    pedido.pastaDestino = pasta;
    pedido.nomeArquivo = nome;
    const ResultadoGravacao r = carga.comLotes ? GravaPropostaLotes(pedido, copia) : GravaPropostaItens(pedido, itens);
    // Removed before the result is looked at, so the source does not stay in the folder even when
    // the writer refuses.
    QFile::remove(origem);
    if (!r.ok) {
        ADD_FAILURE() << nome.toStdString() << ": " << r.erro.toStdString();
        return false;
    }
    // Dating comes last, because any later write would set the modification time to now.
    return DefineData(QDir(pasta).filePath(nome), quando);
}

using Item = CotacaoProposta::Item;

} // namespace

// March, June and September 2026: the three dates fix which proposal is older, whatever order the
// files are written in.
QDateTime DataMesmoOrgao() { return QDateTime(QDate(2026, 3, 2), QTime(9, 30)); }
QDateTime DataOutroOrgao() { return QDateTime(QDate(2026, 6, 15), QTime(14, 0)); }
QDateTime DataLotes() { return QDateTime(QDate(2026, 9, 1), QTime(8, 5)); }

// The macro must expand to a string literal, as it is joined to the rest of the path at compile
// time.
QString ListaCsv() { return QStringLiteral(MERO_DADOS_TESTE "/precos-anteriores/lista-precos.csv"); }

QString Monta(const QString& pasta)
{
    // `&=` does not short-circuit, so the later steps still run after a failure and each reports
    // its own.
    bool ok = true;
    // Same body, without lots. C6 was never priced: its zero carries nothing over.
    ok &= Responde(CotacaoProposta::Monta({{.codigo = "C1", .unidade = "UNIDADE", .descricao = "Caneta azul"},
                                           {.codigo = "C2", .unidade = "CAIXA", .descricao = "Papel A4"},
                                           {.codigo = "C3", .unidade = "UNIDADE", .descricao = "Lápis preto"},
                                           {.codigo = "C6", .unidade = "UNIDADE", .descricao = "Borracha"}}),
                   {{"1,5", "Marca Um"}, {"20", "Marca Dois"}, {"0,8", "Marca Três"}, {"", ""}}, pasta,
                   QStringLiteral("mesmo-orgao.LCT"), DataMesmoOrgao());
    // Another body: C4's description matches the current one but for case and blanks, C5's
    // does not; its C1 has another unit.
    ok &= Responde(CotacaoProposta::Monta({{.codigo = "C4", .unidade = "UNIDADE", .descricao = "GRAMPEADOR   de mesa ", .chave = kOutroOrgao},
                                           {.codigo = "C5", .unidade = "UNIDADE", .descricao = "Tesoura sem ponta", .chave = kOutroOrgao},
                                           {.codigo = "C1", .unidade = "PACOTE", .descricao = "Caneta azul", .chave = kOutroOrgao}}),
                   {{"30", "Marca Quatro"}, {"7", "Marca Cinco"}, {"9,99", "Marca Pacote"}}, pasta,
                   QStringLiteral("outro-orgao.LCT"), DataOutroOrgao());
    // Same body, in lots, the newest: its C3 replaces the older price, its value carried
    // with three decimals (3,4567 typed is written 3,457).
    QByteArray lotes = CotacaoProposta::Monta({{.codigo = "C3", .unidade = "UNIDADE", .descricao = "Lápis preto", .lote = 1},
                                               {.codigo = "L1", .unidade = "UNIDADE", .descricao = "Cola branca", .lote = 1},
                                               {.codigo = "L2", .unidade = "UNIDADE", .descricao = "Clipes", .lote = 2}});
    {
        // Only the last record is changed: its 9640 bytes are copied out, given the new CodItem
        // and put back at the same place with the same length, so the records before it keep their
        // offsets.
        RegistroItem ultimo(LayoutItem::Atual);
        ultimo.DefineDados(QByteArrayView(lotes).last(9640));
        ultimo.Define(CampoItem::CodItem, u"C9");
        lotes.replace(lotes.size() - 9640, 9640, ultimo.Dados().toByteArray());
    }
    ok &= Responde(lotes, {{"0,95", "Marca Nova"}, {"3,4567", "Marca Cola"}, {"2,125", "."}}, pasta,
                   QStringLiteral("lotes.LCT"), DataLotes());

    ok &= QFile::copy(QStringLiteral(MERO_DADOS_TESTE "/cadastros/Cadastro_Fornecedor_CNPJ_11222333000181.LCT"),
                      QDir(pasta).filePath(QStringLiteral("cadastro.LCT")));
    // The price 4 for C6 sits in a file that went through no writer and carries no supplier, so it
    // is not an earlier proposal.
    ok &= Grava(QDir(pasta).filePath(QStringLiteral("sem-fornecedor.LCT")),
                CotacaoProposta::Monta({{.codigo = "C6", .unidade = "UNIDADE", .descricao = "Borracha", .valor = "4"}}));
    ok &= Grava(QDir(pasta).filePath(QStringLiteral("anotacoes.LCT")), QByteArray("precos de 2025: C6 a 4 reais\n"));
    // The subfolder must exist before the next step writes into it.
    ok &= QDir(pasta).mkdir(QStringLiteral("antigas"));
    // Dated one day after the lots, this is the newest proposal of all, and the only one to price
    // C6 or C8. Either price turning up in the new quotation would show that the subfolder had
    // been read.
    ok &= Responde(CotacaoProposta::Monta({{.codigo = "C6", .unidade = "UNIDADE", .descricao = "Borracha"},
                                           {.codigo = "C8", .unidade = "UNIDADE", .descricao = "Régua"}}),
                   {{"1", "Velha"}, {"1", "Velha"}}, QDir(pasta).filePath(QStringLiteral("antigas")),
                   QStringLiteral("velha.LCT"), DataLotes().addDays(1));

    // The new quotation, to the first body: C1 to C9, and L1 priced by hand already.
    const QString atual = QDir(pasta).filePath(QStringLiteral("../atual.LCT"));
    // C7 appears in none of the earlier files. L1 already holds 2 and "Digitada" although
    // lotes.LCT prices it too, which lets a test see whether typed work is kept.
    ok &= Grava(atual, CotacaoProposta::Monta({{.codigo = "C1", .unidade = "UNIDADE", .descricao = "Caneta azul"},
                                               {.codigo = "C2", .unidade = "CAIXA", .descricao = "Papel A4"},
                                               {.codigo = "C3", .unidade = "UNIDADE", .descricao = "Lápis preto"},
                                               {.codigo = "C4", .unidade = "UNIDADE", .descricao = "Grampeador de mesa"},
                                               {.codigo = "C5", .unidade = "UNIDADE", .descricao = "Tesoura escolar"},
                                               {.codigo = "C6", .unidade = "UNIDADE", .descricao = "Borracha"},
                                               {.codigo = "C7", .unidade = "UNIDADE", .descricao = "Grampos"},
                                               {.codigo = "C8", .unidade = "UNIDADE", .descricao = "Régua"},
                                               {.codigo = "C9", .unidade = "UNIDADE", .descricao = "Pasta"},
                                               {.codigo = "L1", .unidade = "UNIDADE", .descricao = "Cola branca",
                                                .valor = "2", .marca = "Digitada"}}));
    // cleanPath resolves the "..", so a folder /x/pasta gives /x/atual.LCT.
    return ok ? QDir::cleanPath(atual) : QString();
}

} // namespace PrecosAnteriores
