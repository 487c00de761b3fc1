/*
 * Collects prepared writers and pending deletions as parts, then carries them out in order. Before
 * Conclui a part is just a finished temporary file or a noted path, so dropping the list undoes
 * the preparation. The first error is kept, and after it the set takes no more parts and does not
 * conclude.
 */
#include "core/common/GravacaoConjunta.h"

#include "core/common/GravacaoSegura.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Makes two spellings of one path compare equal, such as "a/../b.txt" and "b.txt".
QString Normal(const QString& caminho) { return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath()); }

} // namespace

GravacaoConjunta::GravacaoConjunta() = default;

GravacaoConjunta::~GravacaoConjunta()
{
    Cancela();
}

bool GravacaoConjunta::Falha(const QString& erro)
{
    if (m_erro.isEmpty()) m_erro = erro;
    Cancela();
    return false;
}

bool GravacaoConjunta::Prepara(const QString& caminho, QByteArrayView bytes, int ordem, bool substituiSomenteLeitura)
{
    if (Falhou()) return false;
    auto arquivo = std::make_unique<GravacaoSegura>();
    if (!arquivo->Comeca(caminho, substituiSomenteLeitura) || !arquivo->Escreve(bytes) || !arquivo->Prepara())
        return Falha(arquivo->Erro());
    m_partes.push_back({std::move(arquivo), {}, ordem});
    return true;
}

bool GravacaoConjunta::Acolhe(std::unique_ptr<GravacaoSegura> arquivo, int ordem)
{
    if (Falhou()) return false;
    if (!arquivo || !arquivo->Preparada())
        return Falha(arquivo && !arquivo->Erro().isEmpty() ? arquivo->Erro()
                                                           : QStringLiteral("O arquivo não está pronto para gravação."));
    m_partes.push_back({std::move(arquivo), {}, ordem});
    return true;
}

void GravacaoConjunta::ApagaAoConcluir(const QString& caminho, int ordem)
{
    if (Falhou() || caminho.isEmpty()) return;
    m_partes.push_back({nullptr, caminho, ordem});
}

QStringList GravacaoConjunta::Caminhos() const
{
    QStringList caminhos;
    for (const Parte& p : m_partes)
        if (p.arquivo) caminhos << p.arquivo->Caminho();
    return caminhos;
}

bool GravacaoConjunta::Conclui()
{
    m_alterados.clear();
    if (Falhou()) return false;
    std::stable_sort(m_partes.begin(), m_partes.end(), [](const Parte& a, const Parte& b) { return a.ordem < b.ordem; });
    // Gathered before the loop, which releases each writer once its file is in place; a later
    // deletion of the same name must still find it here.
    QStringList gravados;
    for (const Parte& p : m_partes)
        if (p.arquivo) gravados << Normal(p.arquivo->Caminho());
    for (Parte& p : m_partes) {
        if (p.arquivo) {
            // Falha drops the parts not yet reached along with their temporary files; m_alterados
            // keeps what was already done.
            if (!p.arquivo->Substitui()) return Falha(p.arquivo->Erro());
            m_alterados << p.arquivo->Caminho();
            p.arquivo.reset();
            continue;
        }
        // A file of the set takes that name: it is replaced, not deleted.
        if (gravados.contains(Normal(p.apagar))) continue;
        // Apaga also gives true when there was nothing it could delete, so existence before and
        // after decides whether the path counts as changed.
        const bool existia = QFileInfo::exists(p.apagar);
        if (QString erro; !GravacaoSegura::Apaga(p.apagar, &erro)) return Falha(erro);
        if (existia && !QFileInfo::exists(p.apagar)) m_alterados << p.apagar;
    }
    m_partes.clear();
    return true;
}

void GravacaoConjunta::Cancela()
{
    // Each writer removes its temporary file as it goes.
    m_partes.clear();
}
