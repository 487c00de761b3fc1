/*
 * Hands a warning's text, title and icon to Interacao, which shows the box.
 */
#include "core/common/Avisos.h"

void AvisoDadosInconsistentes(Interacao& interacao, const QString& complemento)
{
    Mostra(interacao, DadosInconsistentes(complemento));
}

void Mostra(Interacao& interacao, const Aviso& aviso) { interacao.Mensagem(aviso.texto, aviso.titulo, aviso.icone); }
