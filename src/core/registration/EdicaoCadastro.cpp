/*
 * Applies the rules for adding activities and owners directly to a DadosCadastro, with no screen
 * involved. Both functions trim what they receive and compare it with what is already listed; the
 * return value tells the caller which outcome occurred, so that a grid can be updated to match.
 */
#include "core/registration/EdicaoCadastro.h"

#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"

namespace T = TextosCadastro;

std::optional<QString> AdicionaAtividade(DadosCadastro& dados, const QString& texto)
{
    const QString atividade = texto.trimmed();
    // Blanks alone describe nothing: they are refused as an empty box is.
    if (atividade.isEmpty()) return T::AtividadeVazia;
    for (const QString& listada : dados.atividades)
        if (listada.trimmed() == atividade) return T::AtividadeRepetida;
    dados.atividades.append(atividade);
    return std::nullopt;
}

InsercaoSocio InsereSocio(DadosCadastro& dados, const DadosSocio& entrada)
{
    DadosSocio socio;
    // Relies on CampoCadastro declaring the owner fields in one unbroken run from DocSocio to
    // TipoParticipacao; a field outside that run would not be copied into the stored owner.
    for (int i = int(CampoCadastro::DocSocio); i <= int(CampoCadastro::TipoParticipacao); ++i)
        socio.Define(CampoCadastro(i), entrada.Campo(CampoCadastro(i)).trimmed());
    const QString& documento = socio.Campo(CampoCadastro::DocSocio);
    const QString participacao = socio.Campo(CampoCadastro::TipoParticipacao);

    InsercaoSocio insercao;
    // There is no break after a match: if the document and type are listed twice, both entries are
    // overwritten and both indices reported.
    for (qsizetype i = 0; i < dados.proprietarios.size(); ++i) {
        DadosSocio& listado = dados.proprietarios[i];
        const QString propria = listado.Campo(CampoCadastro::TipoParticipacao).trimmed();
        if (listado.Campo(CampoCadastro::DocSocio).trimmed().compare(documento, Qt::CaseInsensitive) == 0 &&
            propria.compare(participacao, Qt::CaseInsensitive) == 0) {
            listado = socio;
            // The assignment above also brought the entry's spelling of the type, which may differ
            // in letter case, so the listed one is put back.
            listado.Define(CampoCadastro::TipoParticipacao, propria);
            insercao.sobrescritos.push_back(i);
        }
    }
    if (!insercao.sobrescritos.empty()) return insercao;
    // Both roles at once are listed as the two of them.
    if (ListasCadastro::NumeroParticipacao(participacao) == 3)
        insercao.acrescentados = {ListasCadastro::RepresentanteLegal, ListasCadastro::MembroQuadro};
    else
        insercao.acrescentados = {participacao};
    for (const QString& tipo : insercao.acrescentados) {
        socio.Define(CampoCadastro::TipoParticipacao, tipo);
        dados.proprietarios.append(socio);
    }
    return insercao;
}
