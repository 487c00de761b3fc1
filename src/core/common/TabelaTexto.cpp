/*
 * Keeps a table of text whose cells are numbers, each the place of a text in the deposit, laid row
 * after row in one vector. With 3 columns, cell (2, 1) is entry 2 * 3 + 1 = 7, so a row must hold
 * exactly m_colunas entries. A cell that drops a text has to release its place. Content and
 * structure changes emit their signal at once or, inside a batch, set a flag that the outermost
 * TerminaAlteracao turns into one estruturaMudou.
 */
#include "core/common/TabelaTexto.h"

#include <algorithm>

namespace {
// Both are given out by reference for out-of-range reads, so they have to outlive the call.
const QString kVazio;
const ColunaTabela kColunaVazia;
}

TabelaTexto::TabelaTexto(int colunas, QObject* parent) : QObject(parent)
{
    DefineColunas(colunas);
}

const QString& TabelaTexto::TextoForaDaTabela() { return kVazio; }

void TabelaTexto::DefineTexto(int linha, int coluna, const QString& texto)
{
    if (linha < 0 || linha >= m_linhas || coluna < 0 || coluna >= m_colunas) return;
    quint32& lugar = m_celulas[size_t(linha) * size_t(m_colunas) + size_t(coluna)];
    if (m_textos.Texto(lugar) == texto) return;
    // A place that other cells share must keep its text, so this cell moves to another. The new
    // text is stored before the old place is released, since `texto` may itself be a reference
    // from Texto().
    if (m_textos.Compartilhado(lugar)) {
        const quint32 novo = m_textos.Guarda(texto);
        m_textos.Solta(lugar);
        lugar = novo;
    } else {
        lugar = m_textos.Troca(lugar, texto);
    }
    Avisa(linha, coluna);
}

void TabelaTexto::DefineColunas(int colunas)
{
    colunas = std::max(colunas, 0);
    std::vector<QString> cabecalho(static_cast<size_t>(colunas));
    // Texto() reads by the old column count, so the header is copied out before m_colunas changes.
    // Going from 3 to 5 columns keeps three texts and leaves two empty; the item rows all go.
    for (int c = 0; c < std::min(colunas, m_colunas); ++c) cabecalho[size_t(c)] = Texto(0, c);
    m_colunas = colunas;
    m_linhas = 1;
    m_celulas.clear();
    m_celulas.shrink_to_fit();
    m_textos.Limpa();
    for (QString& texto : cabecalho) m_celulas.push_back(m_textos.Guarda(std::move(texto)));
    // Widths fall back to 0, which hides the columns until DefineColuna sets them again.
    m_infoColunas.assign(size_t(colunas), ColunaTabela{});
    m_linhaAtual = 0;
    m_colunaAtual = std::min(m_colunaAtual, std::max(colunas - 1, 0));
    if (m_alteracoes > 0)
        m_alterouDuranteLote = true;
    else
        emit estruturaMudou();
}

void TabelaTexto::DefineColuna(int coluna, const QString& cabecalho, int largura, Alinhamento alinhamento)
{
    if (coluna < 0 || coluna >= m_colunas) return;
    m_infoColunas[size_t(coluna)] = ColunaTabela{largura, alinhamento};
    quint32& lugar = m_celulas[size_t(coluna)];
    const quint32 novo = m_textos.Guarda(cabecalho);
    m_textos.Solta(lugar);
    lugar = novo;
    if (m_alteracoes > 0)
        m_alterouDuranteLote = true;
    else
        emit estruturaMudou();
}

const ColunaTabela& TabelaTexto::Coluna(int coluna) const
{
    if (coluna < 0 || coluna >= m_colunas) return kColunaVazia;
    return m_infoColunas[size_t(coluna)];
}

int TabelaTexto::AdicionaLinha(const std::vector<QString>& celulas)
{
    for (int c = 0; c < m_colunas; ++c)
        m_celulas.push_back(size_t(c) < celulas.size() ? m_textos.Guarda(celulas[size_t(c)]) : DepositoTextos::Nulo);
    return LinhaAcrescentada();
}

int TabelaTexto::AdicionaLinha(std::vector<QString>&& celulas)
{
    for (int c = 0; c < m_colunas; ++c)
        m_celulas.push_back(size_t(c) < celulas.size() ? m_textos.Guarda(std::move(celulas[size_t(c)]))
                                                       : DepositoTextos::Nulo);
    return LinhaAcrescentada();
}

int TabelaTexto::LinhaAcrescentada()
{
    // The row's cells must be in m_celulas already. The first item row gets index 1.
    const int linha = m_linhas++;
    if (m_alteracoes > 0)
        m_alterouDuranteLote = true;
    else
        emit linhasAdicionadas(linha, linha);
    return linha;
}

int TabelaTexto::AdicionaLinha() { return AdicionaLinha(std::vector<QString>{}); }

void TabelaTexto::ReservaLinhas(int linhas)
{
    // One row more for the header: 10 items in 8 columns reserve 88 cells.
    m_celulas.reserve(size_t(std::max(linhas, 0) + 1) * size_t(m_colunas));
}

void TabelaTexto::LimpaItens()
{
    if (m_linhas == 1 && m_linhaAtual == 0) return;
    // The header's texts go into a fresh deposit, so the items' places return their memory.
    std::vector<QString> cabecalho;
    for (int c = 0; c < m_colunas; ++c) cabecalho.push_back(Texto(0, c));
    m_celulas.clear();
    m_celulas.shrink_to_fit();
    m_textos.Limpa();
    for (QString& texto : cabecalho) m_celulas.push_back(m_textos.Guarda(std::move(texto)));
    m_linhas = 1;
    m_linhaAtual = 0;
    if (m_alteracoes > 0)
        m_alterouDuranteLote = true;
    else
        emit estruturaMudou();
}

void TabelaTexto::RemoveLinha(int linha)
{
    if (linha < 1 || linha >= m_linhas) return;
    const auto inicio = m_celulas.begin() + std::ptrdiff_t(size_t(linha) * size_t(m_colunas));
    // Released before the erase, which would lose the place numbers.
    for (auto c = inicio; c != inicio + m_colunas; ++c) m_textos.Solta(*c);
    m_celulas.erase(inicio, inicio + m_colunas);
    --m_linhas;
    // With 5 rows and row 4 current, removing any item makes it 3; celulaAtualMudou is not emitted
    // for this.
    m_linhaAtual = std::min(m_linhaAtual, m_linhas - 1);
    if (m_alteracoes > 0)
        m_alterouDuranteLote = true;
    else
        emit estruturaMudou();
}

void TabelaTexto::DefineCelulaAtual(int linha, int coluna)
{
    linha = std::clamp(linha, 0, std::max(m_linhas - 1, 0));
    coluna = std::clamp(coluna, 0, std::max(m_colunas - 1, 0));
    if (linha == m_linhaAtual && coluna == m_colunaAtual) return;
    m_linhaAtual = linha;
    m_colunaAtual = coluna;
    // Sent at once, even inside a batch.
    emit celulaAtualMudou(linha, coluna);
}

void TabelaTexto::ComecaAlteracao() { ++m_alteracoes; }

void TabelaTexto::TerminaAlteracao()
{
    if (m_alteracoes == 0) return;
    if (--m_alteracoes == 0 && m_alterouDuranteLote) {
        // Cleared before the signal, so that a slot opening its own batch starts with the flag
        // down.
        m_alterouDuranteLote = false;
        emit estruturaMudou();
    }
}

void TabelaTexto::Avisa(int linha, int coluna)
{
    if (m_alteracoes > 0)
        m_alterouDuranteLote = true;
    else
        emit celulaMudou(linha, coluna);
}
