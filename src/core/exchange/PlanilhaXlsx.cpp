/*
 * Builds the price workbook in a temporary folder and hands back its bytes, or nullopt at the
 * first step that fails. EscrevePlanilhaXlsx walks the shared column table, asks TipoDa how each
 * field should be stored, and lets InteiroSimples, NumeroExato or LeDinheiro decide whether the
 * text becomes a number; what does not convert is written as text. The order of calls matters:
 * widths, then rows from top to bottom, then the close that completes the file.
 */
#include "PlanilhaXlsx.h"

#include "PlanilhaMontagem.h"
#include "common/NumeroTexto.h"

#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <algorithm>
#include <memory>

namespace {

enum class Tipo { Texto, Inteiro, Quantidade, Valor };

Tipo TipoDa(QString LinhaPlanilha::*campo)
{
    if (campo == &LinhaPlanilha::registro || campo == &LinhaPlanilha::sequencia) return Tipo::Inteiro;
    if (campo == &LinhaPlanilha::quantidade) return Tipo::Quantidade;
    if (campo == &LinhaPlanilha::valorUnitario) return Tipo::Valor;
    return Tipo::Texto;
}

// Plain digits without leading zeros: a number that reads back as the same text.
bool InteiroSimples(QStringView t)
{
    // At most 15 digits, the precision a spreadsheet number keeps. "0" and "120" pass; "007" does
    // not, as it would come back as 7.
    if (t.isEmpty() || t.size() > 15 || (t.size() > 1 && t[0] == u'0')) return false;
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The number of a Brazilian number text, when one at most 15 significant digits long (all
// a number cell keeps) — quantities and values as the grids write them.
std::optional<double> NumeroExato(QStringView t)
{
    const auto d = NumeroTexto::Le(t);
    if (!d) return std::nullopt;
    QByteArray fracao = d->fracao;
    while (fracao.endsWith('0')) fracao.chop(1);
    if (d->inteiros.size() + fracao.size() > 15) return std::nullopt;
    bool ok = false;
    const double v = (QByteArray(d->inteiros.isEmpty() ? "0" : d->inteiros) + '.' + fracao + '0').toDouble(&ok);
    if (!ok) return std::nullopt;
    return d->negativo ? -v : v;
}

struct FechaLivro {
    void operator()(lxw_workbook* livro) const
    {
        if (livro) workbook_close(livro);
    }
};

constexpr double LarguraMinima = 8;
constexpr double LarguraMaxima = 60;

} // namespace

bool PedeXlsx(const QString& nomeArquivo) { return nomeArquivo.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive); }

std::optional<QByteArray> EscrevePlanilhaXlsx(const QList<LinhaPlanilha>& linhas)
{
    const auto& colunas = ColunasPlanilha();
    // The header takes row 0, so one row fewer than the library's maximum is left for items.
    if (linhas.size() >= qsizetype(LXW_ROW_MAX)) return std::nullopt;
    // The library writes to a file only: one of our own, gone when this returns.
    QTemporaryDir pasta;
    if (!pasta.isValid()) return std::nullopt;
    const QByteArray caminho = QFile::encodeName(pasta.filePath(QStringLiteral("planilha.xlsx")));
    const QByteArray temporarios = QFile::encodeName(pasta.path());

    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE; // rows go to disk as they are written
    opcoes.tmpdir = const_cast<char*>(temporarios.constData());
    // Declared after pasta and the path bytes, so on an early return it is closed while the folder
    // and the tmpdir text still exist.
    std::unique_ptr<lxw_workbook, FechaLivro> livro(workbook_new_opt(caminho.constData(), &opcoes));
    if (!livro) return std::nullopt;
    lxw_worksheet* folha = workbook_add_worksheet(livro.get(), "Preços");
    lxw_format* cabecalho = workbook_add_format(livro.get());
    format_set_bold(cabecalho);
    lxw_format* texto = workbook_add_format(livro.get());
    format_set_num_format(texto, "@");
    lxw_format* valor = workbook_add_format(livro.get());
    format_set_num_format(valor, "#,##0.0000");
    lxw_format* quantidade = workbook_add_format(livro.get());
    format_set_num_format(quantidade, "#,##0.###");
    if (!folha || !cabecalho || !texto || !valor || !quantidade) return std::nullopt;

    // Widths first: the rows go to disk as they are written.
    bool ok = true;
    for (size_t c = 0; ok && c < colunas.size(); ++c) {
        // Counted in characters: "Lote" over short texts gives 4 + 2 = 6 and is raised to 8; a
        // description of 100 gives 102 and is cut to 60.
        double largura = std::max(LarguraMinima, double(colunas[c].nome.size()) + 2);
        for (const LinhaPlanilha& l : linhas) largura = std::max(largura, double((l.*colunas[c].campo).size()) + 2);
        const Tipo tipo = TipoDa(colunas[c].campo);
        lxw_format* formato = tipo == Tipo::Valor ? valor : tipo == Tipo::Texto ? texto : nullptr;
        ok = worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), std::min(largura, LarguraMaxima), formato) == LXW_NO_ERROR;
    }
    worksheet_freeze_panes(folha, 1, 0);
    for (size_t c = 0; ok && c < colunas.size(); ++c)
        ok = worksheet_write_string(folha, 0, lxw_col_t(c), colunas[c].nome.toUtf8().constData(), cabecalho) == LXW_NO_ERROR;
    for (qsizetype k = 0; ok && k < linhas.size(); ++k) {
        const lxw_row_t linha = lxw_row_t(k + 1);
        for (size_t c = 0; ok && c < colunas.size(); ++c) {
            const QString& t = linhas[k].*colunas[c].campo;
            const lxw_col_t col = lxw_col_t(c);
            std::optional<double> numero;
            lxw_format* formato = texto;
            switch (TipoDa(colunas[c].campo)) {
            case Tipo::Texto: break;
            case Tipo::Inteiro:
                if (InteiroSimples(t)) numero = t.toDouble();
                break;
            case Tipo::Quantidade:
                numero = NumeroExato(t);
                if (numero) formato = quantidade;
                break;
            case Tipo::Valor:
                formato = valor;
                // Counted in ten-thousandths, then divided once: 12,5 is 125000 and gives 12.5.
                // When the text is not a value, numero stays empty and the text itself is written.
                if (const auto d = NumeroTexto::LeDinheiro(t)) numero = double(d->DecimosMilesimos()) / 10000.0;
                break;
            }
            // Integers still carry the text format here and swap it for none, so the cell is not
            // formatted as text while holding a number. An empty text becomes a blank cell that
            // keeps its format.
            if (numero)
                ok = worksheet_write_number(folha, linha, col, *numero, formato == texto ? nullptr : formato) == LXW_NO_ERROR;
            else if (t.isEmpty())
                ok = worksheet_write_blank(folha, linha, col, formato) == LXW_NO_ERROR;
            else
                ok = worksheet_write_string(folha, linha, col, t.toUtf8().constData(), texto) == LXW_NO_ERROR;
        }
    }
    if (!ok) return std::nullopt;
    // release gives the workbook up first, so FechaLivro does not close it a second time. The file
    // is completed here, so a write failure may show only now.
    if (workbook_close(livro.release()) != LXW_NO_ERROR) return std::nullopt;

    // Declared after pasta, so the file is closed before the folder is removed.
    QFile f(QString::fromLocal8Bit(caminho));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}
