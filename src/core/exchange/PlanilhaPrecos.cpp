/*
 * Writes the quotation's items as CSV bytes and reads such bytes back, through one column table
 * that the workbook writer shares. When reading, LePlanilha decodes the bytes, picks the separator
 * and hands each divided line to MontagemPlanilha, which also takes workbook rows through its
 * other Linha. The first usable row goes to Cabecalho, which records where each column sits; later
 * rows go to Item, which builds a LinhaPlanilha from those positions. Faults are gathered, and
 * m_parou, once set, makes Linha turn further rows away. Termina comes last, once, because it
 * moves the result out.
 */
#include "core/exchange/PlanilhaPrecos.h"

#include "core/exchange/PlanilhaConferencia.h"
#include "core/exchange/PlanilhaCsv.h"
#include "core/exchange/PlanilhaMontagem.h"
#include "core/exchange/PlanilhaTextos.h"

#include <array>

const std::array<ColunaPlanilha, 9>& ColunasPlanilha()
{
    using namespace PlanilhaTextos;
    // The order here is both the order written and the index into m_posicao. The first flag marks
    // fields treated as numeric when text is protected and unprotected, the second those the
    // header must name.
    static const std::array<ColunaPlanilha, 9> colunas{{
        {ColRegistro, &LinhaPlanilha::registro, true, true},
        {ColLote, &LinhaPlanilha::lote, true, false},
        {ColSequencia, &LinhaPlanilha::sequencia, false, false},
        {ColCodigo, &LinhaPlanilha::codigo, false, true},
        {ColUnidade, &LinhaPlanilha::unidade, false, false},
        {ColDescricao, &LinhaPlanilha::descricao, false, false},
        {ColQuantidade, &LinhaPlanilha::quantidade, true, false},
        {ColValorUnitario, &LinhaPlanilha::valorUnitario, true, true},
        {ColMarca, &LinhaPlanilha::marca, false, true},
    }};
    return colunas;
}

namespace {

using Coluna = ColunaPlanilha;
const std::array<ColunaPlanilha, 9>& Colunas() { return ColunasPlanilha(); }

constexpr QChar Separador = u';';
constexpr QStringView FimDeLinha = u"\r\n";

// People and spreadsheets retype headers: "Valor unitario", "CODIGO", "Sequencia".
QString NomeSolto(QStringView nome)
{
    // Decomposing splits "ç" into "c" and a combining mark, so dropping the marks turns
    // "Descrição" into "descricao"; without it the accented letter would be one character and
    // stay.
    const QString decomposto = nome.toString().simplified().normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(decomposto.size());
    for (QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing) r.append(c);
    return r.toCaseFolded();
}

bool EmBranco(const QStringList& campos)
{
    for (const QString& c : campos)
        if (!QStringView(c).trimmed().isEmpty()) return false;
    return true;
}

// Column of the header field, or -1.
int ColunaDoNome(const QString& nome)
{
    const auto& colunas = Colunas();
    const QStringView aparado = QStringView(nome).trimmed();
    // Exact names win over loose ones: all columns are tried exactly before any is tried with case
    // and accents dropped.
    for (size_t k = 0; k < colunas.size(); ++k)
        if (aparado == colunas[k].nome) return int(k);
    const QString solto = NomeSolto(aparado);
    for (size_t k = 0; k < colunas.size(); ++k)
        if (solto == NomeSolto(colunas[k].nome)) return int(k);
    return -1;
}

} // namespace

QByteArray EscrevePlanilha(const QList<LinhaPlanilha>& linhas)
{
    const auto& colunas = Colunas();
    QString texto;
    // Only a guess to avoid regrowing: 128 for the header, then three per field for a separator
    // and a pair of quotes.
    qsizetype tamanho = 128;
    for (const LinhaPlanilha& linha : linhas)
        for (const Coluna& c : colunas) tamanho += (linha.*c.campo).size() + 3;
    texto.reserve(tamanho);
    for (size_t k = 0; k < colunas.size(); ++k) {
        if (k > 0) texto.append(Separador);
        texto.append(colunas[k].nome);
    }
    texto.append(FimDeLinha);
    for (const LinhaPlanilha& linha : linhas) {
        for (size_t k = 0; k < colunas.size(); ++k) {
            if (k > 0) texto.append(Separador);
            const Coluna& c = colunas[k];
            // Protection comes before quoting, so the quoting sees the apostrophe that may have
            // been put in front.
            PlanilhaCsv::AcrescentaCampo(texto, PlanilhaCsv::ProtegeTexto(linha.*c.campo, c.numerica), Separador);
        }
        texto.append(FimDeLinha);
    }
    return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
}

bool MontagemPlanilha::Cabecalho(int, const QStringList& nomes)
{
    m_temCabecalho = true;
    const auto& colunas = Colunas();
    // Maps column to field: for the header "Marca;Código", m_posicao[8] is 0, m_posicao[3] is 1
    // and the rest stay -1.
    m_posicao.fill(-1);
    m_camposCabecalho = nomes.size();
    QList<FalhaPlanilha> falhas;
    for (qsizetype campo = 0; campo < nomes.size(); ++campo) {
        const int c = ColunaDoNome(nomes[campo]);
        if (c < 0) continue;
        // The first field with the name keeps the column; the spreadsheet is refused anyway, but
        // the loop goes on so that further faults are listed too.
        if (m_posicao[size_t(c)] >= 0) {
            falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::ColunaRepetida.arg(colunas[size_t(c)].nome)));
            continue;
        }
        m_posicao[size_t(c)] = campo;
    }
    for (size_t c = 0; c < colunas.size(); ++c)
        if (colunas[c].obrigatoria && m_posicao[c] < 0
            && !(colunas[c].campo == &LinhaPlanilha::registro && m_registro == ColunaRegistro::Opcional))
            falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::FaltaColuna.arg(colunas[c].nome)));
    // Without the columns the lines mean nothing: nothing after the header is read.
    m_r.falhas.append(falhas);
    m_parou = !falhas.isEmpty();
    return !m_parou;
}

// A data row past the limit ends the reading: it is refused as a whole before anything
// else is held.
bool MontagemPlanilha::Item(int numero, qsizetype campos, const auto& celula)
{
    m_algumItem = true;
    // The count includes malformed lines. With a maximum of 2, the third line brings m_itens to 3,
    // and Termina later uses that same excess to recognise this refusal.
    if (++m_itens > m_maximo) {
        m_r.linhas.clear();
        m_r.falhas = {FalhaPlanilha::DoArquivo(PlanilhaTextos::LinhasDemais.arg(m_maximo))};
        m_parou = true;
        return false;
    }
    // Only CSV rows must match the header's width; a workbook row may be shorter, and its absent
    // cells come back null below and leave the field empty.
    if (m_origem == Origem::Csv && campos != m_camposCabecalho) {
        const QString motivo = campos == 1 ? PlanilhaTextos::ColunasErradasUma.arg(m_camposCabecalho)
                                           : PlanilhaTextos::ColunasErradas.arg(m_camposCabecalho).arg(campos);
        m_r.falhas.append(FalhaPlanilha::NaLinha(numero, motivo));
        return true;
    }
    const auto& colunas = Colunas();
    LinhaPlanilha item;
    item.linha = numero;
    for (size_t c = 0; c < colunas.size(); ++c) {
        if (m_posicao[c] < 0) continue;
        const CelulaPlanilha* cel = celula(m_posicao[c]);
        if (!cel) continue;
        if (cel->data && colunas[c].campo == &LinhaPlanilha::valorUnitario) {
            m_r.falhas.append(FalhaPlanilha::NaLinha(numero, PlanilhaTextos::ValorData.arg(CitaTexto(cel->texto))));
            continue;
        }
        // The shown form is preferred to the stored one, and the line is noted so the brand can be
        // checked; a blank text falls through to the plain copy.
        if (cel->numero && colunas[c].campo == &LinhaPlanilha::marca && !QStringView(cel->texto).trimmed().isEmpty()) {
            item.marca = cel->exibido.isEmpty() ? cel->texto : cel->exibido;
            m_r.marcasNumericas.append(numero);
            continue;
        }
        item.*colunas[c].campo =
            m_origem == Origem::Csv ? PlanilhaCsv::DesprotegeTexto(cel->texto, colunas[c].numerica) : cel->texto;
    }
    m_r.linhas.append(std::move(item));
    return true;
}

bool MontagemPlanilha::Linha(const PlanilhaCsv::LinhaCsv& l)
{
    if (m_parou) return false;
    if (!m_temCabecalho) {
        if (PlanilhaCsv::AntesDoCabecalho(l)) return true;
        if (!l.valida) {
            // Its fault is already there; nothing can be told apart.
            m_temCabecalho = true;
            m_parou = true;
            return false;
        }
        return Cabecalho(l.linha, l.campos);
    }
    // Item raises the count itself, so past the limit it is called before m_itens changes; it then
    // returns without using the cell function, which is why one giving null will do.
    if (!l.valida) {
        // Its fault is already there; it still counts against the limit.
        if (m_itens + 1 > m_maximo) return Item(l.linha, 0, [](qsizetype) -> const CelulaPlanilha* { return nullptr; });
        ++m_itens;
        m_algumItem = true;
        return true;
    }
    if (EmBranco(l.campos)) return true;
    // One cell is reused for every field: Item is done with a pointer before asking for the next.
    // The width check in Item keeps k within l.campos.
    CelulaPlanilha celula;
    return Item(l.linha, l.campos.size(), [&](qsizetype k) -> const CelulaPlanilha* {
        celula.texto = l.campos[k];
        return &celula;
    });
}

bool MontagemPlanilha::Linha(int numero, const QList<CelulaPlanilha>& celulas)
{
    if (m_parou) return false;
    bool branco = true;
    for (const CelulaPlanilha& c : celulas)
        if (!QStringView(c.texto).trimmed().isEmpty()) branco = false;
    if (branco) return true;
    if (!m_temCabecalho) {
        QStringList nomes;
        for (const CelulaPlanilha& c : celulas) nomes.append(c.texto);
        return Cabecalho(numero, nomes);
    }
    return Item(numero, celulas.size(), [&](qsizetype k) -> const CelulaPlanilha* {
        return k < celulas.size() ? &celulas[k] : nullptr;
    });
}

ResultadoPlanilha MontagemPlanilha::Termina(QList<FalhaPlanilha> falhasDoLeitor)
{
    ResultadoPlanilha r = std::move(m_r);
    // Past the limit, the refusal by count stands alone, so the reader's own faults are dropped;
    // otherwise they go in front of those found here.
    if (!falhasDoLeitor.isEmpty() && !(m_itens > m_maximo)) {
        falhasDoLeitor.append(r.falhas);
        r.falhas = std::move(falhasDoLeitor);
    }
    if (r.falhas.isEmpty()) {
        if (!m_temCabecalho) r.falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::Vazia));
        else if (!m_algumItem) r.falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::SemItens));
    }
    OrdenaFalhas(r.falhas);
    return r;
}

ResultadoPlanilha LePlanilha(QByteArrayView bytes, qsizetype maximoItens, ColunaRegistro registro)
{
    ResultadoPlanilha r;
    if (bytes.size() > TamanhoMaximoPlanilha) {
        r.falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::GrandeDemais.arg(TamanhoMaximoPlanilha / (1024 * 1024))));
        return r;
    }
    const QString texto = PlanilhaCsv::Decodifica(bytes, r.falhas);
    if (!r.falhas.isEmpty()) return r;

    PlanilhaCsv::DivisorCsv divisor(texto, PlanilhaCsv::DetectaSeparador(texto));
    MontagemPlanilha montagem(MontagemPlanilha::Origem::Csv, maximoItens, registro);
    PlanilhaCsv::LinhaCsv linha;
    while (divisor.Proxima(linha))
        if (!montagem.Linha(linha)) break;
    return montagem.Termina(std::move(divisor.Falhas()));
}
