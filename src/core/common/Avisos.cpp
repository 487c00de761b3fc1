#include "core/common/Avisos.h"

void AvisoDadosInconsistentes(Interacao& interacao, const QString& complemento)
{
    interacao.Mensagem(QString::fromUtf16(TextoDadosInconsistentes) + complemento,
                       QString::fromUtf16(TituloAtencao), Icone::Erro);
}
