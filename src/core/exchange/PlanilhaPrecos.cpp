#include "PlanilhaPrecos.h"

#include "PlanilhaCsv.h"
#include "PlanilhaTextos.h"

#include <array>

namespace {

struct Coluna {
    const QString& nome;
    QString LinhaPlanilha::*campo;
    bool numerica;     // holds a number: a negative one is not taken for a formula
    bool obrigatoria;  // on reading
};

const std::array<Coluna, 9>& Colunas()
{
    using namespace PlanilhaTextos;
    static const std::array<Coluna, 9> colunas{{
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

constexpr QChar Separador = u';';
constexpr QStringView FimDeLinha = u"\r\n";

// People and spreadsheets retype headers: "Valor unitario", "CODIGO", "Sequencia".
QString NomeSolto(QStringView nome)
{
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
            PlanilhaCsv::AcrescentaCampo(texto, PlanilhaCsv::ProtegeTexto(linha.*c.campo, c.numerica), Separador);
        }
        texto.append(FimDeLinha);
    }
    return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
}

ResultadoPlanilha LePlanilha(QByteArrayView bytes)
{
    ResultadoPlanilha r;
    if (bytes.size() > TamanhoMaximoPlanilha) {
        r.falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::GrandeDemais.arg(TamanhoMaximoPlanilha / (1024 * 1024))));
        return r;
    }
    const QString texto = PlanilhaCsv::Decodifica(bytes, r.falhas);
    if (!r.falhas.isEmpty()) return r;

    PlanilhaCsv::LeituraCsv csv = PlanilhaCsv::Divide(texto, PlanilhaCsv::DetectaSeparador(texto));
    r.falhas = std::move(csv.falhas);

    qsizetype k = 0;
    while (k < csv.linhas.size() && PlanilhaCsv::AntesDoCabecalho(csv.linhas[k])) ++k;
    if (k == csv.linhas.size()) {
        if (r.falhas.isEmpty()) r.falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::Vazia));
        return r;
    }
    const PlanilhaCsv::LinhaCsv& cabecalho = csv.linhas[k];
    if (!cabecalho.valida) return r; // its fault is already there; nothing can be told apart

    const auto& colunas = Colunas();
    std::array<qsizetype, 9> posicao;
    posicao.fill(-1);
    QList<FalhaPlanilha> falhasCabecalho;
    for (qsizetype campo = 0; campo < cabecalho.campos.size(); ++campo) {
        const int c = ColunaDoNome(cabecalho.campos[campo]);
        if (c < 0) continue;
        if (posicao[size_t(c)] >= 0) {
            falhasCabecalho.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::ColunaRepetida.arg(colunas[size_t(c)].nome)));
            continue;
        }
        posicao[size_t(c)] = campo;
    }
    for (size_t c = 0; c < colunas.size(); ++c)
        if (colunas[c].obrigatoria && posicao[c] < 0)
            falhasCabecalho.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::FaltaColuna.arg(colunas[c].nome)));
    if (!falhasCabecalho.isEmpty()) {
        // Without the columns the lines mean nothing; only the splitter's own faults stay.
        falhasCabecalho.append(r.falhas);
        r.falhas = std::move(falhasCabecalho);
        OrdenaFalhas(r.falhas);
        return r;
    }

    const qsizetype esperadas = cabecalho.campos.size();
    bool algumItem = false;
    for (++k; k < csv.linhas.size(); ++k) {
        const PlanilhaCsv::LinhaCsv& l = csv.linhas[k];
        if (!l.valida) {
            algumItem = true;
            continue;
        }
        if (EmBranco(l.campos)) continue;
        algumItem = true;
        if (l.campos.size() != esperadas) {
            const QString motivo = l.campos.size() == 1
                                       ? PlanilhaTextos::ColunasErradasUma.arg(esperadas)
                                       : PlanilhaTextos::ColunasErradas.arg(esperadas).arg(l.campos.size());
            r.falhas.append(FalhaPlanilha::NaLinha(l.linha, motivo));
            continue;
        }
        LinhaPlanilha item;
        item.linha = l.linha;
        for (size_t c = 0; c < colunas.size(); ++c)
            if (posicao[c] >= 0)
                item.*colunas[c].campo = PlanilhaCsv::DesprotegeTexto(l.campos[posicao[c]], colunas[c].numerica);
        r.linhas.append(std::move(item));
    }
    if (!algumItem && r.falhas.isEmpty()) r.falhas.append(FalhaPlanilha::DoArquivo(PlanilhaTextos::SemItens));
    OrdenaFalhas(r.falhas);
    return r;
}
