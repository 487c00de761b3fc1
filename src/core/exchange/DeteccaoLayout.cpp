#include "core/exchange/DeteccaoLayout.h"

#include "core/exchange/CampoItem.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"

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

// The answer for a caller that speaks to the person: a failure carries the common error box.
DeteccaoLayout Avisando(DeteccaoLayout d)
{
    if (d.falhou) d.aviso = DadosInconsistentes();
    return d;
}

DeteccaoLayout NaoAbriu() { return Avisando(DeteccaoLayout{false, false, true}); }

} // namespace

DeteccaoLayout DetectaLayout(LeitorArquivoItens& leitor, RegistroItem* ultimoLido)
{
    if (!leitor.Aberto()) return DeteccaoLayout{false, false, true};
    return Percorre(leitor, ultimoLido);
}

DeteccaoLayout DetectaLayoutAntigo(const QString& caminho, RegistroItem* ultimoLido)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(caminho, LayoutItem::Atual)) return NaoAbriu();
    return Avisando(Percorre(leitor, ultimoLido));
}

DeteccaoLayout DetectaLayoutAntigo(QIODevice& dispositivo, RegistroItem* ultimoLido)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(&dispositivo, LayoutItem::Atual)) return NaoAbriu();
    return Avisando(Percorre(leitor, ultimoLido));
}

DeteccaoLayout DetectaLayoutAntigo(LeitorArquivoItens& leitor, RegistroItem* ultimoLido)
{
    return Avisando(DetectaLayout(leitor, ultimoLido));
}
