/*
 * Decides in two stages whether a file on disk still matches what was loaded. A matching
 * fingerprint settles it at once; otherwise one reader opens the file, the layout detection walks
 * its records, and the outcome is compared with the loaded layout and the item count. Each refusal
 * returns with its reason in motivo, and confere turns true just on the two accepting paths.
 */
#include "core/exchange/ConferenciaCotacao.h"

#include "core/exchange/DeteccaoLayout.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"

#include <QFileInfo>

ConferenciaCotacao ConfereCotacao(const QString& caminho, LayoutItem carregado, qint64 itensNaGrade,
                                  const ImpressaoCotacao* carga)
{
    ConferenciaCotacao c;
    // The record count is worked out from the length kept in the fingerprint, so it comes before
    // MesmaCotacao, which has to go to the disk.
    if (carga != nullptr && carga->layout == carregado
        && LeitorArquivoItens::ContaRegistros(carga->tamanho, TamRegistro(carregado)) >= itensNaGrade
        && MesmaCotacao(caminho, *carga, &c.ultimoRegistro)) {
        c.layout = carregado;
        c.confere = true;
        return c;
    }
    // MesmaCotacao can fill the last record and still answer false, when the digest differs, so it
    // is emptied before the slower check.
    c.ultimoRegistro.clear();
    const QFileInfo info(caminho);
    if (!info.exists()) {
        c.motivo = QStringLiteral("o arquivo não existe mais.");
        return c;
    }
    LeitorArquivoItens leitor;
    if (!leitor.Abre(caminho, LayoutItem::Atual)) {
        c.motivo = leitor.Erro();
        return c;
    }
    if (leitor.TamanhoArquivo() == 0) {
        c.motivo = QStringLiteral("o arquivo está vazio.");
        return c;
    }
    RegistroItem ultimo(LayoutItem::Atual);
    const DeteccaoLayout d = DetectaLayoutAntigo(leitor, &ultimo);
    c.layout = LayoutPara(d.antigo);
    c.aviso = d.aviso;
    // Tested before the layout is judged: after a failed read, d.antigo is just the layout being
    // tried, not a finding.
    if (!leitor.Erro().isEmpty()) {
        c.motivo = leitor.Erro();
        return c;
    }
    if (d.incompativel) {
        c.motivo = QStringLiteral("os registros já não terminam todos no marcador \"#\", nem lidos com %1 nem com %2 "
                                  "caracteres: o arquivo foi cortado ou alterado.")
                       .arg(TamRegistroAtual)
                       .arg(TamRegistroAntigo);
        return c;
    }
    if (c.layout != carregado) {
        c.motivo = QStringLiteral("os registros agora são lidos com %1 caracteres, e não com os %2 de quando foi aberto.")
                       .arg(TamRegistro(c.layout))
                       .arg(TamRegistro(carregado));
        return c;
    }
    leitor.DefineLayout(c.layout);
    if (leitor.TotRegistros() < itensNaGrade) {
        c.motivo = QStringLiteral("agora tem %1 registro(s), e a grade tem %2 item(ns).")
                       .arg(leitor.TotRegistros())
                       .arg(itensNaGrade);
        return c;
    }
    c.confere = true;
    c.ultimoRegistro = ultimo.Dados().toByteArray();
    return c;
}
