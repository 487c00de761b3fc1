/*
 * Matches the current items against earlier proposals and a price list by text keys held in hash
 * indexes, then words the outcome as messages. ReaproveitaPrecos indexes the sources first, then
 * tries each open item on the proposals in the order given and on the list last. The two text
 * functions read its result, which refers to proposals by position, so they need the same
 * `fontes`, in the same order, that the matching had.
 */
#include "core/proposal/ReaproveitaPrecos.h"

#include "core/common/NumeroTexto.h"
#include "core/exchange/ChaveItem.h"
#include "core/proposal/TextosReaproveitamento.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

namespace {

// Punctuation is dropped, so "12.345.678/0001-90" becomes "12345678000190".
QString SoDigitos(QStringView texto)
{
    QString r;
    for (QChar c : texto)
        if (c.isDigit()) r.append(c);
    return r;
}

// Code and unit as the proposal file keeps them; the unit separated by a character no code
// or unit field holds.
QString ChaveCodigo(QStringView codigo, QStringView unidade)
{
    return codigo.trimmed().toString() + u'\x1f' + ChaveItem::FormataUnidade(unidade);
}

// Both sides of a comparison pass through here: "  Papel   A4 " and "papel a4" give the same key.
QString DescricaoSolta(QStringView descricao) { return descricao.toString().simplified().toCaseFolded(); }

// Each proposal indexed once, so every item costs a look-up per proposal, not a scan.
struct Indice {
    QHash<QString, int> mesmoOrgao;   // code and unit -> first item to the current body
    QHash<QString, int> outroOrgao;   // code, unit and description -> first item to another
};

Indice Indexa(const std::vector<PrecoAnterior>& itens, const QString& cnpj)
{
    Indice ind;
    for (int k = 0; k < int(itens.size()); ++k) {
        const PrecoAnterior& i = itens[size_t(k)];
        const QString chave = ChaveCodigo(i.codigo, i.unidade);
        // With no current CNPJ every record goes to `outroOrgao`, so a match then needs the
        // description too; without the emptiness test, two blank CNPJs would count as the same
        // body. The record's CNPJ is compared as stored, so only one held as bare digits can
        // match.
        QHash<QString, int>& h = !cnpj.isEmpty() && i.cnpjCliente == cnpj ? ind.mesmoOrgao : ind.outroOrgao;
        const QString k2 = &h == &ind.mesmoOrgao ? chave : chave + u'\x1f' + DescricaoSolta(i.descricao);
        // QHash::insert replaces an existing value, so the test is what keeps the earliest record
        // of a repeated key.
        if (!h.contains(k2)) h.insert(k2, k);
    }
    return ind;
}

// Text that cannot be read as money counts as no value, just as blank or zero does.
bool TemValor(const ItemCotacao& i)
{
    const auto v = NumeroTexto::LeDinheiro(QStringView(i.valor).trimmed());
    return v && !v->EhZero();
}

} // namespace

ResultadoReaproveitamento ReaproveitaPrecos(const std::vector<ItemCotacao>& itens, const QString& cnpjCliente,
                                            const FontesPrecos& fontes, bool substitui)
{
    const QString cnpj = SoDigitos(cnpjCliente);
    std::vector<Indice> indices;
    indices.reserve(fontes.propostas.size());
    // Position in `indices` equals position in `fontes.propostas`; `porProposta` and
    // `PrecoReaproveitado::proposta` rely on that.
    for (const PropostaAnterior& p : fontes.propostas) indices.push_back(Indexa(p.itens, cnpj));
    QHash<QString, int> lista;
    if (fontes.lista)
        for (int k = 0; k < int(fontes.lista->itens.size()); ++k) {
            const PrecoAnterior& i = fontes.lista->itens[size_t(k)];
            const QString chave = ChaveCodigo(i.codigo, i.unidade);
            if (!lista.contains(chave)) lista.insert(chave, k);
        }

    ResultadoReaproveitamento r;
    r.itens.resize(itens.size());
    r.porProposta.assign(fontes.propostas.size(), 0);
    for (size_t n = 0; n < itens.size(); ++n) {
        const ItemCotacao& item = itens[n];
        PrecoReaproveitado& preco = r.itens[n];
        const bool digitado = TemValor(item) || !item.marca.trimmed().isEmpty();
        if (digitado && !substitui) {
            preco.mantido = true;
            ++r.mantidos;
            // The post-increment both counts the item and detects the first one. A kept item with
            // only a brand lands in `mantidos` and in `semValor`.
            if (!TemValor(item) && r.semValor++ == 0) r.primeiroSemValor = int(n);
            continue;
        }
        const QString chave = ChaveCodigo(item.codigo, item.unidade);
        QString chaveDescricao;
        // The order of proposals outranks the kind of match: a description match in proposal 0
        // wins over a same-body match in proposal 1, because the loop ends at the first find.
        for (size_t p = 0; p < indices.size() && preco.forma == FormaAchado::Nenhuma; ++p) {
            int k = indices[p].mesmoOrgao.value(chave, -1);
            FormaAchado forma = FormaAchado::CodigoEOrgao;
            if (k < 0) {
                // Built at most once per item, and only when some proposal lacks a same-body
                // match; the separators in it mean a built key is never empty.
                if (chaveDescricao.isEmpty()) chaveDescricao = chave + u'\x1f' + DescricaoSolta(item.descricao);
                k = indices[p].outroOrgao.value(chaveDescricao, -1);
                forma = FormaAchado::Descricao;
            }
            if (k < 0) continue;
            const PrecoAnterior& achado = fontes.propostas[p].itens[size_t(k)];
            preco = {.forma = forma, .mantido = false, .valor = achado.valor, .marca = achado.marca, .proposta = int(p)};
            ++r.porProposta[p];
            // The conditional yields the counter itself, so each filled item adds to exactly one
            // way of matching.
            ++(forma == FormaAchado::CodigoEOrgao ? r.porCodigoEOrgao : r.porDescricao);
        }
        if (preco.forma == FormaAchado::Nenhuma && fontes.lista) {
            if (const int k = lista.value(chave, -1); k >= 0) {
                const PrecoAnterior& achado = fontes.lista->itens[size_t(k)];
                preco = {.forma = FormaAchado::ListaPrecos, .mantido = false, .valor = achado.valor,
                         .marca = achado.marca, .proposta = -1};
                ++r.daLista;
            }
        }
        // Replacing was allowed, yet nothing was found: the item keeps what it had.
        if (preco.forma == FormaAchado::Nenhuma && digitado) {
            preco.mantido = true;
            ++r.mantidos;
        }
        // Reached by items not kept earlier. With `substitui`, an item holding only a brand and
        // matching nothing is counted both as kept and as without a value.
        if (preco.forma == FormaAchado::Nenhuma && !TemValor(item) && r.semValor++ == 0) r.primeiroSemValor = int(n);
    }
    return r;
}

QString ResumoReaproveitamento(const ResultadoReaproveitamento& r, const FontesPrecos& fontes)
{
    using namespace TextosReaproveitamento;
    const auto nome = [](const QString& caminho) { return QFileInfo(caminho).fileName(); };
    QStringList linhas;
    linhas << Preenchidos.arg(r.Preenchidos());
    // A folder of a year's proposals would make a list longer than the screen: the ones that
    // gave nothing are told only by their number.
    int semPreco = 0;
    for (size_t p = 0; p < fontes.propostas.size(); ++p) {
        // A result with fewer counts than there are proposals reads as zero for the rest.
        const int n = p < r.porProposta.size() ? r.porProposta[p] : 0;
        if (n == 0) {
            ++semPreco;
            continue;
        }
        linhas << DaProposta.arg(nome(fontes.propostas[p].caminho), fontes.propostas[p].modificado.toString(FormatoData))
                      .arg(n);
    }
    if (semPreco > 0) linhas << PropostasSemPreco.arg(semPreco);
    // Unlike a proposal, the list is named even when it filled nothing.
    if (fontes.lista) linhas << DaLista.arg(nome(fontes.lista->caminho)).arg(r.daLista);
    linhas << Formas.arg(r.porCodigoEOrgao).arg(r.porDescricao).arg(r.daLista);
    if (r.mantidos > 0) linhas << Mantidos.arg(r.mantidos);
    linhas << (r.semValor > 0 ? SemValor.arg(r.semValor) : NenhumSemValor);

    QStringList motivos;
    if (const int n = fontes.Descartados(MotivoDescarte::Cadastro)) motivos << DescartadoCadastro.arg(n);
    if (const int n = fontes.Descartados(MotivoDescarte::SemFornecedor)) motivos << DescartadoSemFornecedor.arg(n);
    if (const int n = fontes.Descartados(MotivoDescarte::Recusado)) motivos << DescartadoRecusado.arg(n);
    if (!motivos.isEmpty()) linhas << Descartados.arg(motivos.join(QStringLiteral(", ")));
    // Independent of `fontes.lista`: the refused path comes first, then one line per fault.
    if (!fontes.caminhoListaRecusada.isEmpty()) {
        linhas << ListaRecusada.arg(QDir::toNativeSeparators(fontes.caminhoListaRecusada));
        for (const FalhaPlanilha& f : fontes.falhasLista) linhas << f.mensagem;
    }
    return linhas.join(u'\n');
}

QString OrigemDosItens(const std::vector<ItemCotacao>& itens, const ResultadoReaproveitamento& r,
                       const FontesPrecos& fontes)
{
    using namespace TextosReaproveitamento;
    const auto nome = [](const QString& caminho) { return QFileInfo(caminho).fileName(); };
    QStringList linhas;
    // Items and results are paired by index, and the shorter of the two ends the walk.
    for (size_t k = 0; k < itens.size() && k < r.itens.size(); ++k) {
        const PrecoReaproveitado& preco = r.itens[k];
        QString origem;
        switch (preco.forma) {
        case FormaAchado::Nenhuma:
            // Inside the switch, `continue` moves on to the next item, so an unfilled one gives no
            // line.
            continue;
        case FormaAchado::CodigoEOrgao:
        case FormaAchado::Descricao: {
            // An index that does not fit these sources drops the line instead of reading past the
            // vector.
            if (preco.proposta < 0 || size_t(preco.proposta) >= fontes.propostas.size()) continue;
            const PropostaAnterior& de = fontes.propostas[size_t(preco.proposta)];
            origem = (preco.forma == FormaAchado::CodigoEOrgao ? OrigemCodigoEOrgao : OrigemDescricao)
                         .arg(nome(de.caminho), de.modificado.toString(FormatoData));
            break;
        }
        case FormaAchado::ListaPrecos:
            origem = OrigemLista.arg(fontes.lista ? nome(fontes.lista->caminho) : QString());
            break;
        }
        // The number is the 1-based row, so index 0 shows as 1. It goes in first and the three
        // texts together in one pass, so a "%1" inside a code or file name is not taken for a
        // marker.
        linhas << OrigemItem.arg(int(k) + 1).arg(itens[k].codigo.trimmed(), itens[k].unidade.trimmed(), origem);
    }
    // Tested before the title is added, so a title never stands alone.
    if (linhas.isEmpty()) return {};
    linhas.prepend(OrigemTitulo);
    return linhas.join(u'\n');
}

