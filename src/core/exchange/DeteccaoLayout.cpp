#include "core/exchange/DeteccaoLayout.h"

#include "core/exchange/CampoItem.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"
#include "core/common/Avisos.h"

namespace {

enum class Encaixe { Todos, SemMarcador, Falhou };

// Whether every record, read in the reader's layout, ends in the marker. Only the marker is
// looked at, except in the last record, which is kept whole for the caller. The pass stops
// at the first record without it: the other layout is tried from the start anyway.
Encaixe Encaixa(LeitorArquivoItens& leitor, RegistroItem* ultimoLido)
{
    const LayoutItem layout = leitor.Layout();
    const PosicaoCampo marcador = PosicaoDe(layout, CampoItem::Marcador);
    const qint64 total = leitor.TotRegistros();
    for (qint64 n = 1; n <= total; ++n) {
        const bool guarda = n == total && ultimoLido != nullptr;
        const QByteArrayView r = guarda ? leitor.Vista(n) : leitor.VistaDosCampos(n, {marcador});
        if (r.isEmpty()) {
            // The record before the failure is the last one read whole.
            if (ultimoLido != nullptr && n > 1) leitor.Le(n - 1, *ultimoLido);
            return Encaixe::Falhou;
        }
        if (r[marcador.inicio] != '#') return Encaixe::SemMarcador;
        if (guarda) {
            if (ultimoLido->Layout() != layout) *ultimoLido = RegistroItem(layout);
            ultimoLido->DefineDados(r);
        }
    }
    return Encaixe::Todos;
}

DeteccaoLayout Percorre(LeitorArquivoItens& leitor, RegistroItem* ultimoLido)
{
    DeteccaoLayout d;
    for (const LayoutItem layout : {LayoutItem::Atual, LayoutItem::Antigo}) {
        leitor.DefineLayout(layout);
        d.antigo = layout == LayoutItem::Antigo;
        switch (Encaixa(leitor, ultimoLido)) {
        case Encaixe::Todos: return d;
        case Encaixe::Falhou: d.falhou = true; return d;
        case Encaixe::SemMarcador: break;
        }
    }
    leitor.DefineLayout(LayoutItem::Atual);
    return DeteccaoLayout{false, true, false};
}

// The answer for a caller that speaks to the person: a failure shows the common error box.
DeteccaoLayout Avisando(const DeteccaoLayout& d, Interacao& interacao)
{
    if (d.falhou) AvisoDadosInconsistentes(interacao);
    return d;
}

DeteccaoLayout NaoAbriu(Interacao& interacao)
{
    AvisoDadosInconsistentes(interacao);
    return DeteccaoLayout{false, false, true};
}

} // namespace

DeteccaoLayout DetectaLayout(LeitorArquivoItens& leitor, RegistroItem* ultimoLido)
{
    if (!leitor.Aberto()) return DeteccaoLayout{false, false, true};
    return Percorre(leitor, ultimoLido);
}

DeteccaoLayout DetectaLayoutAntigo(const QString& caminho, Interacao& interacao, RegistroItem* ultimoLido)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(caminho, LayoutItem::Atual)) return NaoAbriu(interacao);
    return Avisando(Percorre(leitor, ultimoLido), interacao);
}

DeteccaoLayout DetectaLayoutAntigo(QIODevice& dispositivo, Interacao& interacao, RegistroItem* ultimoLido)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(&dispositivo, LayoutItem::Atual)) return NaoAbriu(interacao);
    return Avisando(Percorre(leitor, ultimoLido), interacao);
}

DeteccaoLayout DetectaLayoutAntigo(LeitorArquivoItens& leitor, Interacao& interacao, RegistroItem* ultimoLido)
{
    return Avisando(DetectaLayout(leitor, ultimoLido), interacao);
}
