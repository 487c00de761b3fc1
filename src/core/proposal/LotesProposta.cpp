#include "core/proposal/LotesProposta.h"

#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/PropostaCotacao.h"
#include "core/proposal/TextosProposta.h"
#include "core/common/Avisos.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/TotaisGrade.h"
#include "core/proposal/ValidacaoProposta.h"

using namespace TextosProposta;

namespace {

bool MesmoCabecalho(const CabecalhoCotacao& a, const CabecalhoCotacao& b)
{
    return a.temChave == b.temChave && a.cnpjCliente == b.cnpjCliente && a.processo == b.processo
           && a.temNome == b.temNome && a.nomeCliente == b.nomeCliente && a.tipoPessoa == b.tipoPessoa
           && a.documentoFornecedor == b.documentoFornecedor;
}

} // namespace

bool LotesProposta::Abre(int linha)
{
    PropostaCotacao& p = m_proposta;
    if (!MostraVistaLote(linha)) return false;
    Carrega();
    // Typing goes where the supplier looks: the first item's unit value.
    if (p.itens.LinhasItens() > 0) p.itens.DefineCelulaAtual(1, ColItens::Valor);
    return true;
}

bool LotesProposta::MostraVistaLote(int linha)
{
    PropostaCotacao& p = m_proposta;
    if (p.lotes.LinhasItens() == 0 || linha < 1 || linha >= p.lotes.Linhas()) return false;
    p.loteSelecionado = int(NumeroTexto::LeInteiroInicial(p.lotes.Texto(linha, ColLotes::Numero)));
    p.linhaLote = linha;
    p.numeroLote = p.lotes.Texto(linha, ColLotes::Numero);
    p.vista = VistaProposta::LoteAberto;
    return true;
}

void LotesProposta::Carrega()
{
    PropostaCotacao& p = m_proposta;
    p.dataMovimento = p.hoje().toString(QStringLiteral("dd/MM/yyyy"));
    p.itens.ComecaAlteracao();
    const ResultadoCarga r = CarregaItensLote(p.caminhoArquivo, p.loteSelecionado, m_pessoa, p.itens,
                                              p.impressaoCarga);
    p.itens.TerminaAlteracao();
    MostraLoteCarregado(r);
}

// What opening a lot does once its items are in the grid: the header its records gave,
// and the values confirmed earlier over the file's.
void LotesProposta::MostraLoteCarregado(const ResultadoCarga& r)
{
    PropostaCotacao& p = m_proposta;
    p.tamRegistro = r.tamRegistro;
    if (!r.ultimoRegistro.isEmpty()) p.ultimoRegistro = r.ultimoRegistro;
    p.AplicaCabecalho(r.cabecalho, m_pessoa);
    if (r.versaoIncompativel) m_pessoa.Mensagem(VersaoIncompativel, Importante, Icone::Informacao);

    if (const int l = LinhaDoLoteSelecionado(); l > 0) {
        if (!NumeroTexto::LeDinheiroOuZero(p.lotes.Texto(l, ColLotes::Valor)).EhZero()) {
            Ocupado(true);
            Restaura();
            Ocupado(false);
            p.itens.ComecaAlteracao();
            p.SomaTotal(m_pessoa);
            p.itens.TerminaAlteracao();
        } else {
            p.total = NumeroTexto::Formata(Dinheiro{}, 4);
        }
    }
}

// The lot list's numbers only grow from row to row (the loader's scan appends lot j + 1
// after lot j), so the row opened is the only one with its number: found without a scan,
// which thousands of lots opened one after another would pay for each.
int LotesProposta::LinhaDoLoteSelecionado() const
{
    const PropostaCotacao& p = m_proposta;
    if (p.linhaLote > 0 && p.linhaLote < p.lotes.Linhas()
        && NumeroTexto::LeInteiroInicial(p.lotes.Texto(p.linhaLote, ColLotes::Numero)) == p.loteSelecionado)
        return p.linhaLote;
    for (int l = 1; l < p.lotes.Linhas(); ++l)
        if (NumeroTexto::LeInteiroInicial(p.lotes.Texto(l, ColLotes::Numero)) == p.loteSelecionado) return l;
    return 0;
}

int LinhaDaCopia(const TabelaTexto& itens, int linhaItem, const TabelaTexto& copia)
{
    const qint64 n = NumeroTexto::LeInteiroInicial(itens.Texto(linhaItem, ColItens::Seq));
    if (n < 1 || n >= copia.Linhas()) return 0;
    if (NumeroTexto::LeInteiroInicial(copia.Texto(int(n), ColCopia::Lote))
        != NumeroTexto::LeInteiroInicial(itens.Texto(linhaItem, ColItens::Lote)))
        return 0;
    return int(n);
}

void PoeValoresConfirmados(TabelaTexto& itens, const TabelaTexto& copia, int primeira, int fim)
{
    if (fim < 0) fim = itens.Linhas();
    for (int l = primeira; l < fim; ++l) {
        const int c = LinhaDaCopia(itens, l, copia);
        if (c == 0) continue;
        const QString& valor = copia.Texto(c, ColCopia::Valor);
        itens.DefineTexto(l, ColItens::Valor, NumeroTexto::Reformata(valor, 4).value_or(valor));
        itens.DefineTexto(l, ColItens::Marca, copia.Texto(c, ColCopia::Marca));
        itens.DefineTexto(l, ColItens::Total, copia.Texto(c, ColCopia::Total));
    }
}

void LotesProposta::Restaura()
{
    PropostaCotacao& p = m_proposta;
    p.itens.ComecaAlteracao();
    PoeValoresConfirmados(p.itens, p.copia);
    p.itens.TerminaAlteracao();
}

void LotesProposta::Atualiza() { AtualizaCom(TotalDoLote()); }

void LotesProposta::AtualizaCom(const QString& total)
{
    PropostaCotacao& p = m_proposta;
    p.copia.ComecaAlteracao();
    for (int l = 1; l < p.itens.Linhas(); ++l) {
        const int c = LinhaDaCopia(p.itens, l, p.copia);
        if (c == 0) continue;
        p.copia.DefineTexto(c, ColCopia::Valor, p.itens.Texto(l, ColItens::Valor));
        p.copia.DefineTexto(c, ColCopia::Marca, p.itens.Texto(l, ColItens::Marca));
        p.copia.DefineTexto(c, ColCopia::Total, p.itens.Texto(l, ColItens::Total));
    }
    p.copia.TerminaAlteracao();
    if (const int l = LinhaDoLoteSelecionado(); l > 0)
        p.lotes.DefineTexto(l, ColLotes::Valor, total);
}

QString LotesProposta::TotalDoLote() const
{
    const auto soma = TotaisGrade::SomaDosTotais(m_proposta.itens, ColItens::Total);
    return soma ? NumeroTexto::Formata(*soma, 4) : QString();
}

void LotesProposta::VistaListaLotes()
{
    PropostaCotacao& p = m_proposta;
    p.vista = VistaProposta::ListaLotes;
}

void LotesProposta::Confirma()
{
    PropostaCotacao& p = m_proposta;
    // A lot whose total cannot be held is neither kept nor dropped: it stays open to be mended.
    if (!m_validacao.TotaisNoLimite(false)) return;
    // The items' totals decide, as the last totalling left them: the label only shows them.
    const QString total = TotalDoLote();
    if (!NumeroTexto::LeDinheiroOuZero(total).EhZero()) {
        const Resposta r = m_pessoa.Pergunta(ConfirmaValorLote + total, AtencaoExclamacao, Botoes::SimNaoCancelar,
                                                  Icone::Pergunta);
        if (r == Resposta::Cancelar) return;
        if (r == Resposta::Sim) {
            GuardaEVoltaCom(total);
            return;
        }
    }
    if (aoSair) aoSair(false);
    VistaListaLotes();
    p.itens.LimpaItens();
}

void LotesProposta::GuardaEVolta() { GuardaEVoltaCom(TotalDoLote()); }

void LotesProposta::GuardaEVoltaCom(const QString& total)
{
    PropostaCotacao& p = m_proposta;
    Ocupado(true);
    AtualizaCom(total);
    Ocupado(false);
    if (aoSair) aoSair(true);
    VistaListaLotes();
    p.total.clear();
    p.itens.LimpaItens();
}

void LotesProposta::GuardaImportados(const std::vector<LoteImportado>& lotes, const ResultadoLotes& leitura)
{
    PropostaCotacao& p = m_proposta;
    if (lotes.empty()) return;
    Ocupado(true);
    p.copia.ComecaAlteracao();
    p.lotes.ComecaAlteracao();
    const CabecalhoCotacao* anterior = nullptr;
    for (const LoteImportado& lote : lotes) {
        // What opening each lot says, in the order it says it.
        if (!leitura.aberto || leitura.falhou) AvisoDadosInconsistentes(m_pessoa);
        // The lots of a quotation mostly repeat one header; one that names no supplier only
        // sets fields, so setting it again after itself changes nothing.
        const CabecalhoCotacao& cabecalho = lote.lido->cabecalho;
        if (!(anterior && cabecalho.tipoPessoa < 0 && MesmoCabecalho(*anterior, cabecalho)))
            p.AplicaCabecalho(cabecalho, m_pessoa);
        anterior = &cabecalho;
        if (lote.lido->versaoIncompativel) m_pessoa.Mensagem(VersaoIncompativel, Importante, Icone::Informacao);
        if (lote.somaAoAbrirFalhou) AvisoDadosInconsistentes(m_pessoa);
        // A lot of total zero keeps what it had, as going back from it does.
        if (!lote.guardado) continue;
        for (const LoteImportado::Linha& l : lote.linhas) {
            p.copia.DefineTexto(l.copia, ColCopia::Valor, l.valor);
            p.copia.DefineTexto(l.copia, ColCopia::Marca, l.marca);
            p.copia.DefineTexto(l.copia, ColCopia::Total, l.total);
        }
        p.lotes.DefineTexto(lote.linhaLista, ColLotes::Valor, lote.total);
    }
    p.lotes.TerminaAlteracao();
    p.copia.TerminaAlteracao();

    // The screen as the last lot, confirmed or left, leaves it: the list shows, that lot is
    // the one selected, its total stays in the working copy's label.
    const LoteImportado& ultimo = lotes.back();
    p.tamRegistro = leitura.tamRegistro;
    if (!leitura.ultimoRegistro.isEmpty()) p.ultimoRegistro = leitura.ultimoRegistro;
    const QString& numero = p.lotes.Texto(ultimo.linhaLista, ColLotes::Numero);
    p.loteSelecionado = int(NumeroTexto::LeInteiroInicial(numero));
    p.linhaLote = ultimo.linhaLista;
    p.numeroLote = numero;
    p.dataMovimento = p.HojeTexto();
    p.totalLote = ultimo.total;
    p.total = ultimo.guardado ? QString() : ultimo.total;
    VistaListaLotes();
    p.itens.LimpaItens();
    Ocupado(false);
    if (!p.campoPedido) p.campoPedido = CampoProposta::GradeItens;
}
