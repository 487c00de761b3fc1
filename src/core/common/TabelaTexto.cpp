#include "core/common/TabelaTexto.h"

#include <algorithm>

namespace {
const QString kVazio;
const ColunaTabela kColunaVazia;
}

TabelaTexto::TabelaTexto(int colunas, QObject* parent) : QObject(parent)
{
    DefineColunas(colunas);
}

const QString& TabelaTexto::Texto(int linha, int coluna) const
{
    if (linha < 0 || linha >= m_linhas || coluna < 0 || coluna >= m_colunas) return kVazio;
    return m_celulas[size_t(linha) * size_t(m_colunas) + size_t(coluna)];
}

void TabelaTexto::DefineTexto(int linha, int coluna, const QString& texto)
{
    if (linha < 0 || linha >= m_linhas || coluna < 0 || coluna >= m_colunas) return;
    QString& c = m_celulas[size_t(linha) * size_t(m_colunas) + size_t(coluna)];
    if (c == texto) return;
    c = texto;
    Avisa(linha, coluna);
}

void TabelaTexto::DefineColunas(int colunas)
{
    colunas = std::max(colunas, 0);
    std::vector<QString> cabecalho(static_cast<size_t>(colunas));
    for (int c = 0; c < std::min(colunas, m_colunas); ++c) cabecalho[size_t(c)] = Texto(0, c);
    m_colunas = colunas;
    m_linhas = 1;
    m_celulas = std::move(cabecalho);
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
    m_celulas[size_t(coluna)] = cabecalho;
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
        m_celulas.push_back(size_t(c) < celulas.size() ? celulas[size_t(c)] : QString());
    return LinhaAcrescentada();
}

int TabelaTexto::AdicionaLinha(std::vector<QString>&& celulas)
{
    for (int c = 0; c < m_colunas; ++c)
        m_celulas.push_back(size_t(c) < celulas.size() ? std::move(celulas[size_t(c)]) : QString());
    return LinhaAcrescentada();
}

int TabelaTexto::LinhaAcrescentada()
{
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
    m_celulas.reserve(size_t(std::max(linhas, 0) + 1) * size_t(m_colunas));
}

void TabelaTexto::LimpaItens()
{
    if (m_linhas == 1 && m_linhaAtual == 0) return;
    m_celulas.resize(size_t(m_colunas));
    m_celulas.shrink_to_fit();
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
    m_celulas.erase(inicio, inicio + m_colunas);
    --m_linhas;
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
    emit celulaAtualMudou(linha, coluna);
}

void TabelaTexto::ComecaAlteracao() { ++m_alteracoes; }

void TabelaTexto::TerminaAlteracao()
{
    if (m_alteracoes == 0) return;
    if (--m_alteracoes == 0 && m_alterouDuranteLote) {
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
