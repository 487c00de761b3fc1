#include "core/proposal/LotesProposta.h"

#include "core/proposal/CarregadorCotacao.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/ControlesProposta.h"
#include "core/proposal/TelaProposta.h"
#include "core/proposal/TextosProposta.h"
#include "core/common/Avisos.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/TotaisGrade.h"

using namespace TextosProposta;

namespace C = ControlesProposta;

namespace {

bool MesmoCabecalho(const CabecalhoCotacao& a, const CabecalhoCotacao& b)
{
    return a.temChave == b.temChave && a.cnpjCliente == b.cnpjCliente && a.processo == b.processo
           && a.temNome == b.temNome && a.nomeCliente == b.nomeCliente && a.tipoPessoa == b.tipoPessoa
           && a.documentoFornecedor == b.documentoFornecedor;
}

} // namespace

void LotesProposta::Abre(int linha)
{
    TelaProposta& t = m_tela;
    if (!MostraVistaLote(linha)) return;
    t.CarregaLote();
    // Typing goes where the supplier looks: the first item's unit value.
    if (t.m_itens.LinhasItens() > 0) t.m_itens.DefineCelulaAtual(1, ColItens::Valor);
    // The list that had the focus is gone: the lot's items are what the supplier types in.
    if (t.m_foco.isEmpty()) t.Pede(C::Grid_DadosArq);
}

bool LotesProposta::MostraVistaLote(int linha)
{
    TelaProposta& t = m_tela;
    if (t.m_lotes.LinhasItens() == 0 || linha < 1 || linha >= t.m_lotes.Linhas()) return false;
    t.m_ctl.DefineVisivel(C::Label28, true);
    t.m_ctl.DefineVisivel(C::Label29, true);
    t.m_loteSelecionado = int(NumeroTexto::LeInteiroInicial(t.m_lotes.Texto(linha, ColLotes::Numero)));
    t.m_linhaLote = linha;
    t.m_ctl.DefineTexto(C::Label29, t.m_lotes.Texto(linha, ColLotes::Numero));
    t.MostraVista(VistaProposta::LoteAberto);
    return true;
}

void LotesProposta::Carrega()
{
    TelaProposta& t = m_tela;
    t.m_ctl.DefineTexto(C::Msk_DatMovimento, t.m_hoje().toString(QStringLiteral("dd/MM/yyyy")));
    t.m_itens.ComecaAlteracao();
    const ResultadoCarga r = CarregaItensLote(t.m_caminhoArquivo, t.m_loteSelecionado, t.m_interacao, t.m_itens,
                                              t.m_impressaoCarga);
    t.m_itens.TerminaAlteracao();
    MostraLoteCarregado(r);
}

// What opening a lot does once its items are in the grid: the header its records gave,
// and the values confirmed earlier over the file's.
void LotesProposta::MostraLoteCarregado(const ResultadoCarga& r)
{
    TelaProposta& t = m_tela;
    t.m_tamRegistro = r.tamRegistro;
    if (!r.ultimoRegistro.isEmpty()) t.m_ultimoRegistro = r.ultimoRegistro;
    t.m_carga.AplicaCabecalho(r.cabecalho);
    if (r.versaoIncompativel) t.Mensagem(VersaoIncompativel, Importante, Icone::Informacao);

    if (const int l = LinhaDoLoteSelecionado(); l > 0) {
        if (!NumeroTexto::LeDinheiroOuZero(t.m_lotes.Texto(l, ColLotes::Valor)).EhZero()) {
            t.MostraOcupado(true);
            t.RestauraLote();
            t.MostraOcupado(false);
            t.m_itens.ComecaAlteracao();
            t.SomaTotal();
            t.m_itens.TerminaAlteracao();
        } else {
            t.m_ctl.DefineTexto(C::Label_Total, NumeroTexto::Formata(Dinheiro{}, 4));
        }
    }
}

// The lot list's numbers only grow from row to row (the loader's scan appends lot j + 1
// after lot j), so the row opened is the only one with its number: found without a scan,
// which thousands of lots opened one after another would pay for each.
int LotesProposta::LinhaDoLoteSelecionado() const
{
    const TelaProposta& t = m_tela;
    if (t.m_linhaLote > 0 && t.m_linhaLote < t.m_lotes.Linhas()
        && NumeroTexto::LeInteiroInicial(t.m_lotes.Texto(t.m_linhaLote, ColLotes::Numero)) == t.m_loteSelecionado)
        return t.m_linhaLote;
    for (int l = 1; l < t.m_lotes.Linhas(); ++l)
        if (NumeroTexto::LeInteiroInicial(t.m_lotes.Texto(l, ColLotes::Numero)) == t.m_loteSelecionado) return l;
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
    TelaProposta& t = m_tela;
    t.m_itens.ComecaAlteracao();
    PoeValoresConfirmados(t.m_itens, t.m_copia);
    t.m_itens.TerminaAlteracao();
}

void LotesProposta::Atualiza() { AtualizaCom(TotalDoLote()); }

void LotesProposta::AtualizaCom(const QString& total)
{
    TelaProposta& t = m_tela;
    t.m_copia.ComecaAlteracao();
    for (int l = 1; l < t.m_itens.Linhas(); ++l) {
        const int c = LinhaDaCopia(t.m_itens, l, t.m_copia);
        if (c == 0) continue;
        t.m_copia.DefineTexto(c, ColCopia::Valor, t.m_itens.Texto(l, ColItens::Valor));
        t.m_copia.DefineTexto(c, ColCopia::Marca, t.m_itens.Texto(l, ColItens::Marca));
        t.m_copia.DefineTexto(c, ColCopia::Total, t.m_itens.Texto(l, ColItens::Total));
    }
    t.m_copia.TerminaAlteracao();
    if (const int l = LinhaDoLoteSelecionado(); l > 0)
        t.m_lotes.DefineTexto(l, ColLotes::Valor, total);
}

QString LotesProposta::TotalDoLote() const
{
    const auto soma = TotaisGrade::SomaDosTotais(m_tela.m_itens, ColItens::Total);
    return soma ? NumeroTexto::Formata(*soma, 4) : QString();
}

void LotesProposta::VistaListaLotes()
{
    TelaProposta& t = m_tela;
    t.MostraVista(VistaProposta::ListaLotes);
    t.m_ctl.DefineVisivel(C::Label28, false);
    t.m_ctl.DefineVisivel(C::Label29, false);
}

void LotesProposta::Confirma()
{
    TelaProposta& t = m_tela;
    // A lot whose total cannot be held is neither kept nor dropped: it stays open to be mended.
    if (!t.m_validacao.TotaisNoLimite(false)) return;
    // The items' totals decide, as the last totalling left them: the label only shows them.
    const QString total = TotalDoLote();
    if (!NumeroTexto::LeDinheiroOuZero(total).EhZero()) {
        const Resposta r = t.m_interacao.Pergunta(ConfirmaValorLote + total, AtencaoExclamacao, Botoes::SimNaoCancelar,
                                                  Icone::Pergunta);
        if (r == Resposta::Cancelar) return;
        if (r == Resposta::Sim) {
            GuardaEVoltaCom(total);
            return;
        }
    }
    VistaListaLotes();
    t.m_itens.LimpaItens();
}

void LotesProposta::GuardaEVolta() { GuardaEVoltaCom(TotalDoLote()); }

void LotesProposta::GuardaEVoltaCom(const QString& total)
{
    TelaProposta& t = m_tela;
    t.MostraOcupado(true);
    AtualizaCom(total);
    t.MostraOcupado(false);
    VistaListaLotes();
    t.m_ctl.DefineTexto(C::Label_Total, QString());
    t.m_itens.LimpaItens();
}

void LotesProposta::GuardaImportados(const std::vector<LoteImportado>& lotes, const ResultadoLotes& leitura)
{
    TelaProposta& t = m_tela;
    if (lotes.empty()) return;
    t.MostraOcupado(true);
    t.m_copia.ComecaAlteracao();
    t.m_lotes.ComecaAlteracao();
    const CabecalhoCotacao* anterior = nullptr;
    for (const LoteImportado& lote : lotes) {
        // What opening each lot says, in the order it says it.
        if (!leitura.aberto || leitura.falhou) AvisoDadosInconsistentes(t.m_interacao);
        // The lots of a quotation mostly repeat one header; one that names no supplier only
        // sets fields, so setting it again after itself changes nothing.
        const CabecalhoCotacao& cabecalho = lote.lido->cabecalho;
        if (!(anterior && cabecalho.tipoPessoa < 0 && MesmoCabecalho(*anterior, cabecalho)))
            t.m_carga.AplicaCabecalho(cabecalho);
        anterior = &cabecalho;
        if (lote.lido->versaoIncompativel) t.Mensagem(VersaoIncompativel, Importante, Icone::Informacao);
        if (lote.somaAoAbrirFalhou) AvisoDadosInconsistentes(t.m_interacao);
        // A lot of total zero keeps what it had, as going back from it does.
        if (!lote.guardado) continue;
        for (const LoteImportado::Linha& l : lote.linhas) {
            t.m_copia.DefineTexto(l.copia, ColCopia::Valor, l.valor);
            t.m_copia.DefineTexto(l.copia, ColCopia::Marca, l.marca);
            t.m_copia.DefineTexto(l.copia, ColCopia::Total, l.total);
        }
        t.m_lotes.DefineTexto(lote.linhaLista, ColLotes::Valor, lote.total);
    }
    t.m_lotes.TerminaAlteracao();
    t.m_copia.TerminaAlteracao();

    // The screen as the last lot, confirmed or left, leaves it: the list shows, that lot is
    // the one selected, its total stays in the working copy's label.
    const LoteImportado& ultimo = lotes.back();
    t.m_tamRegistro = leitura.tamRegistro;
    if (!leitura.ultimoRegistro.isEmpty()) t.m_ultimoRegistro = leitura.ultimoRegistro;
    const QString& numero = t.m_lotes.Texto(ultimo.linhaLista, ColLotes::Numero);
    t.m_loteSelecionado = int(NumeroTexto::LeInteiroInicial(numero));
    t.m_linhaLote = ultimo.linhaLista;
    t.m_ctl.DefineTexto(C::Label29, numero);
    t.m_ctl.DefineTexto(C::Msk_DatMovimento, t.HojeTexto());
    t.m_ctl.DefineTexto(C::Label_Total_Gasparzinho, ultimo.total);
    t.m_ctl.DefineTexto(C::Label_Total, ultimo.guardado ? QString() : ultimo.total);
    VistaListaLotes();
    t.m_itens.LimpaItens();
    t.MostraOcupado(false);
    if (t.m_foco.isEmpty()) t.Pede(C::Grid_DadosArq);
}

bool LotesProposta::ExisteValor() const
{
    const TelaProposta& t = m_tela;
    for (int l = 1; l < t.m_lotes.Linhas(); ++l)
        if (!NumeroTexto::LeDinheiroOuZero(t.m_lotes.Texto(l, ColLotes::Valor)).EhZero()) return true;
    return false;
}
