/*
 * Loads a quotation file of fixed-length item records into text grids. CarregaCotacao detects the
 * layout, scans for lots that count up from 1, then reads the records again into `copia` when
 * there are lots or `itens` when there are none; CalculaValoresLotes then totals the lots.
 * CarregaItensLote fills `itens` with the rows of one lot. Both collect header data along the way,
 * and where a record's marker is checked and missing they stop and set versaoIncompativel.
 */
#include "CarregadorCotacao.h"

#include "ChaveItem.h"
#include "DeteccaoLayout.h"
#include "LeitorArquivoItens.h"
#include "RegistroItem.h"
#include "common/Avisos.h"
#include "common/CodigoPagina.h"
#include "common/NumeroTexto.h"
#include "proposal/ColunasProposta.h"
#include "proposal/TotaisGrade.h"

#include <QHash>
#include <vector>

namespace {

QByteArrayView CampoDe(QByteArrayView registro, LayoutItem layout, CampoItem campo)
{
    // A field the layout lacks (width 0, as Sequencia in the older one) or one that runs past a
    // short record gives an empty view. The result points into `registro` and lives only as long
    // as those bytes.
    const PosicaoCampo p = PosicaoDe(layout, campo);
    if (p.largura == 0 || p.inicio + p.largura > registro.size()) return {};
    return registro.sliced(p.inicio, p.largura);
}

// A blank key, or one that starts with a NUL, says nothing of the header.
bool ChaveInformada(QByteArrayView chave)
{
    const QByteArrayView aparada = AparaBrancos(chave);
    // The order matters: a key that is not empty after trimming has a first byte, so front() is
    // defined.
    return !aparada.isEmpty() && chave.front() != '\0';
}

// Called for record after record: one without a key leaves the earlier values alone, so the last
// informed key wins.
void LeCabecalho(const RegistroItem& r, CabecalhoCotacao& c)
{
    if (ChaveInformada(r.Bytes(CampoItem::Chave))) {
        const QString chave = CodigoPagina::Decodifica(r.Bytes(CampoItem::Chave));
        c.temChave = true;
        c.cnpjCliente = ChaveItem::FormataCnpjCliente(chave);
        c.processo = ChaveItem::FormataProcesso(chave);
    }
}

// Stops before the 25th character, which the lot reading takes as the person type.
QString Chave24(const RegistroItem& r) { return r.Texto(CampoItem::Chave).left(24); }

bool Marcado(const RegistroItem& r) { return AparaBrancos(r.Bytes(CampoItem::Marcador)) == QByteArrayView("#"); }

bool Vazio(const RegistroItem& r, CampoItem campo) { return AparaBrancos(r.Bytes(campo)).isEmpty(); }

bool AbreLeitor(LeitorArquivoItens& leitor, const QString& caminho, LayoutItem layout, Interacao& interacao)
{
    if (leitor.Abre(caminho, layout)) return true;
    AvisoDadosInconsistentes(interacao);
    return false;
}

} // namespace

// Works on `copia` too: unit values of the lots it reaches are rewritten to zero with three
// decimals when they are zero or not numeric. Rows of lots it never reaches keep their text.
void CalculaValoresLotes(TabelaTexto& copia, TabelaTexto& lotes)
{
    // Rows of each lot, gathered once, so each lot reached by the scan costs its own rows.
    QHash<qint64, std::vector<int>> linhasDoLote;
    for (int l = 1; l < copia.Linhas(); ++l)
        linhasDoLote[NumeroTexto::LeInteiroInicial(copia.Texto(l, ColCopia::Lote))].push_back(l);

    const QString zero = NumeroTexto::Formata(Dinheiro{}, 3);
    // Lot j is taken only from a row at or after the one that gave lot j-1, but its sum covers all
    // its rows. Lots 2, 1, 2 give lot 1 at row 2, then lot 2 at row 3 with rows 1 and 3 summed.
    // Lots 2, 1, 3 stop after lot 1.
    qint64 j = 1;
    for (int l = 1; l < copia.Linhas(); ++l) {
        if (NumeroTexto::LeInteiroInicial(copia.Texto(l, ColCopia::Lote)) != j) continue;
        Dinheiro soma;
        for (int k : linhasDoLote.value(j)) {
            const auto valor = NumeroTexto::Le(copia.Texto(k, ColCopia::Valor));
            if (!valor || valor->EhZero()) copia.DefineTexto(k, ColCopia::Valor, zero);
            const QString& total = copia.Texto(k, ColCopia::Total);
            if (!total.isEmpty()) soma.Soma(NumeroTexto::LeDinheiroOuZero(total));
        }
        // Lot j is written to row j of `lotes`; the guard skips lots past its last row, as when
        // CarregaCotacao has emptied the grid.
        if (j < lotes.Linhas()) lotes.DefineTexto(int(j), ColLotes::Valor, NumeroTexto::Formata(soma, 3));
        ++j;
    }
}

ResultadoCarga CarregaCotacao(const QString& caminho, Interacao& interacao, TabelaTexto& itens, TabelaTexto& lotes,
                              TabelaTexto& copia)
{
    ResultadoCarga resultado;
    // Comes first, since every field position and the record length depend on the layout.
    const LayoutItem layout = LayoutPara(DetectaLayoutAntigo(caminho, interacao));
    resultado.tamRegistro = TamRegistro(layout);
    lotes.LimpaItens();
    copia.LimpaItens();

    LeitorArquivoItens leitor;
    // When the file does not open, `lotes` and `copia` are already cleared but `itens` still has
    // its former rows.
    if (!AbreLeitor(leitor, caminho, layout, interacao)) return resultado;

    // Which lots the quotation has: they must start at 1 and follow in order.
    qint64 esperado = 1;
    // Lots 1, 1, 2, 4 give lots 1 and 2: the repeated 1 and the 4 do not match the expected
    // number. An empty view ends this scan silently; warnings are left to the second reading.
    for (qint64 n = 1; n <= leitor.TotRegistros(); ++n) {
        const QByteArrayView r = leitor.Vista(n);
        if (r.isEmpty()) break;
        const qint64 lote = NumeroTexto::LeInteiroInicial(CampoDe(r, layout, CampoItem::NumLote));
        if (lote <= 0 || lote != esperado) continue;
        resultado.comLotes = true;
        esperado = lote + 1;
        if (ChaveInformada(CampoDe(r, layout, CampoItem::Chave))) {
            const QString chave = CodigoPagina::Decodifica(CampoDe(r, layout, CampoItem::Chave));
            resultado.cabecalho.temChave = true;
            resultado.cabecalho.cnpjCliente = ChaveItem::FormataCnpjCliente(chave);
            resultado.cabecalho.processo = ChaveItem::FormataProcesso(chave);
            lotes.AdicionaLinha({NumeroTexto::QuatroDigitos(lote), QStringLiteral("0,0000")});
        }
    }

    itens.LimpaItens();
    RegistroItem r(layout);
    const qint64 total = leitor.TotRegistros();
    if (resultado.comLotes) copia.ReservaLinhas(int(total));
    else itens.ReservaLinhas(int(total));

    for (qint64 n = 1; n <= total; ++n) {
        if (!leitor.Le(n, r)) {
            AvisoDadosInconsistentes(interacao);
            break;
        }
        // Only the last record read is kept; copying each one would double the reading.
        if (n == total) resultado.ultimoRegistro = r.Dados().toByteArray();
        // A blank unit value or quantity leaves the total empty rather than zero, and the lot sums
        // skip empty totals.
        const bool semValor = Vazio(r, CampoItem::ValorItem) || Vazio(r, CampoItem::Quantidade);
        if (resultado.comLotes) {
            // With lots, the total comes from the file and is only reformatted to three decimals,
            // with zero for one that cannot be reformatted. Without lots, it is calculated from
            // quantity and unit value.
            const QString valor = TotaisGrade::ValorExibido(CodigoPagina::Decodifica(r.BytesAparados(CampoItem::ValorItem)), 3);
            QString totalItem;
            if (!semValor)
                totalItem = NumeroTexto::Reformata(r.Texto(CampoItem::ValorTotal), 3).value_or(NumeroTexto::Formata(Dinheiro{}, 3));
            copia.AdicionaLinha({Chave24(r), r.Texto(CampoItem::CodItemLote), ChaveItem::FormataUnidade(r.Texto(CampoItem::Unidade)),
                                 r.Texto(CampoItem::Descricao), r.Texto(CampoItem::Quantidade), valor,
                                 r.Texto(CampoItem::MarcaItem), totalItem, r.Texto(CampoItem::NumLote),
                                 QString::number(NumeroTexto::LeInteiroInicial(r.BytesAparados(CampoItem::SeqRegistro)))});
            // Tested after the row was added, so the unmarked record remains as the last row of
            // `copia`, while the lot list is emptied.
            if (!Marcado(r)) {
                resultado.versaoIncompativel = true;
                lotes.LimpaItens();
                break;
            }
            const QByteArrayView chave = r.Bytes(CampoItem::Chave);
            // Byte 24 picks the document format: '1' for CNPJ, '0' for CPF. With other bytes, the
            // type and document found earlier stay.
            if (chave.size() >= 25 && (chave[24] == '0' || chave[24] == '1')) {
                const QString texto = CodigoPagina::Decodifica(chave);
                resultado.cabecalho.tipoPessoa = chave[24] == '1' ? 1 : 0;
                resultado.cabecalho.documentoFornecedor =
                    chave[24] == '1' ? ChaveItem::FormataCnpjFornecedor(texto) : ChaveItem::FormataCpfFornecedor(texto);
            }
            LeCabecalho(r, resultado.cabecalho);
        } else {
            const QString valor = TotaisGrade::ValorExibido(CodigoPagina::Decodifica(r.BytesAparados(CampoItem::ValorItem)), 4);
            const QString quantidade = r.Texto(CampoItem::Quantidade);
            QString totalItem;
            if (!semValor)
                totalItem = NumeroTexto::EhNumero(quantidade) && NumeroTexto::EhNumero(valor)
                                ? TotaisGrade::TotalDoItem(quantidade, valor)
                                : NumeroTexto::Formata(Dinheiro{}, 4);
            const QString numero = QString::number(n);
            // The older layout has no Sequencia, so the record number stands in: the third record
            // shows 3.
            itens.AdicionaLinha({Chave24(r), layout == LayoutItem::Antigo ? numero : r.Texto(CampoItem::Sequencia),
                                 r.Texto(CampoItem::CodItem), ChaveItem::FormataUnidade(r.Texto(CampoItem::Unidade)),
                                 r.Texto(CampoItem::Descricao), quantidade, valor, r.Texto(CampoItem::MarcaItem),
                                 totalItem, QString(), numero});
            // In a file without lots, only the current layout has its marker checked; the lot
            // branch checks both layouts.
            if (layout == LayoutItem::Atual && !Marcado(r)) {
                resultado.versaoIncompativel = true;
                break;
            }
            LeCabecalho(r, resultado.cabecalho);
            // Overwritten on each record, even by a blank name, so the last record read decides.
            resultado.cabecalho.temNome = true;
            resultado.cabecalho.nomeCliente = r.Texto(CampoItem::NomeCliente);
        }
    }
    // An early stop or a file without records leaves this empty; whatever `r` holds then takes its
    // place.
    if (resultado.ultimoRegistro.isEmpty()) resultado.ultimoRegistro = r.Dados().toByteArray();
    if (resultado.comLotes) CalculaValoresLotes(copia, lotes);
    return resultado;
}

ResultadoCarga CarregaItensLote(const QString& caminho, qint64 lote, Interacao& interacao, TabelaTexto& itens)
{
    ResultadoCarga resultado;
    const LayoutItem layout = LayoutPara(DetectaLayoutAntigo(caminho, interacao));
    resultado.tamRegistro = TamRegistro(layout);
    itens.LimpaItens();
    LeitorArquivoItens leitor;
    if (!AbreLeitor(leitor, caminho, layout, interacao)) return resultado;

    RegistroItem r(layout);
    for (qint64 n = 1; n <= leitor.TotRegistros(); ++n) {
        const QByteArrayView vista = leitor.Vista(n);
        if (vista.isEmpty()) {
            AvisoDadosInconsistentes(interacao);
            break;
        }
        // Stands before the lot filter because the last record of the file is kept whichever lot
        // it belongs to. If reading stops earlier, it stays empty.
        if (n == leitor.TotRegistros()) resultado.ultimoRegistro = vista.toByteArray();
        // The lot is compared on the raw view, so records of other lots are passed over without
        // filling `r` or having their marker checked.
        if (NumeroTexto::LeInteiroInicial(CampoDe(vista, layout, CampoItem::NumLote)) != lote) continue;
        r.DefineDados(vista);
        // A record without the marker ends the reading before it becomes a row: half a row
        // would go to the proposal file as an item with no code or description.
        if (!Marcado(r)) {
            resultado.versaoIncompativel = true;
            break;
        }
        const bool semValor = Vazio(r, CampoItem::ValorItem) || Vazio(r, CampoItem::Quantidade);
        // Counts records in the file, not rows of the lot: items at records 4 and 7 get 4 and 7.
        const QString numero = QString::number(n);
        itens.AdicionaLinha({Chave24(r), layout == LayoutItem::Antigo ? numero : r.Texto(CampoItem::Sequencia),
                             r.Texto(CampoItem::CodItemLote), ChaveItem::FormataUnidade(r.Texto(CampoItem::Unidade)),
                             r.Texto(CampoItem::Descricao), r.Texto(CampoItem::Quantidade),
                             TotaisGrade::ValorExibido(CodigoPagina::Decodifica(r.BytesAparados(CampoItem::ValorItem)), 4),
                             r.Texto(CampoItem::MarcaItem), semValor ? QString() : QStringLiteral("0.0000"),
                             CodigoPagina::Decodifica(r.Bytes(CampoItem::NumLote)), numero});
        LeCabecalho(r, resultado.cabecalho);
        resultado.cabecalho.temNome = true;
        resultado.cabecalho.nomeCliente = r.Texto(CampoItem::NomeCliente);
    }
    return resultado;
}
