#include "core/exchange/FormaCotacao.h"

#include "core/exchange/CampoItem.h"
#include "core/exchange/LeitorArquivoItens.h"

namespace FormaCotacao {

bool TemMarcadorDeRegistro(const QString& caminho)
{
    LeitorArquivoItens leitor;
    if (!leitor.Abre(caminho, LayoutItem::Atual)) return false;
    for (const LayoutItem layout : {LayoutItem::Atual, LayoutItem::Antigo}) {
        leitor.DefineLayout(layout);
        const int tamanho = leitor.TamRegistro();
        // Only whole records: the record the count rounds up to reads as blanks past the end.
        const qint64 inteiros = leitor.TamanhoArquivo() / tamanho;
        for (qint64 n = 1; n <= inteiros; ++n) {
            const QByteArrayView r = leitor.VistaDosCampos(n, {PosicaoCampo{tamanho - 1, 1}});
            if (r.isEmpty()) return false;
            if (r.back() == '#') return true;
        }
    }
    return false;
}

} // namespace FormaCotacao
